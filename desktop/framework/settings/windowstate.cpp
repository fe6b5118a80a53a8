#include "desktop/framework/settings/windowstate.h"

#include "platform/core/text.h"

#include <QWidget>

#include <algorithm>
#include <array>
#include <charconv>

namespace {

/// The numbers that open a line. Those for flags and for the minimised and maximised positions are written
/// as 0 and not read: the main window decides where such windows go.
enum Field {
    Owner,
    Flags,
    Show,
    Kind,
    MinX,
    MinY,
    MaxX,
    MaxY,
    Left,
    Top,
    Right,
    Bottom,
    NameLength,
    FieldCount
};
using Fields = std::array<int, FieldCount>;

bool IsCoordinate(int value)
{
    return value >= -QWIDGETSIZE_MAX && value <= QWIDGETSIZE_MAX;
}

} // namespace

KSWindowPlacement KSWindowPlacement::Of(const QWidget& window)
{
    if (window.isMinimized())
        return {Show::Minimized, {}};
    if (window.isMaximized())
        return {Show::Maximized, {}};
    return {Show::Normal, window.geometry()};
}

void KSWindowPlacement::ApplyTo(QWidget& window, const QRect& area) const
{
    if (QRect rect = Normal; !rect.isEmpty()) {
        FitRectInto(area, rect);
        window.setGeometry(rect);
    }
    if (State == Show::Minimized)
        window.showMinimized();
    else if (State == Show::Maximized)
        window.showMaximized();
    else
        window.showNormal();
}

const KSWindowState* KSWindowStateArray::Find(std::string_view name, int kinds) const
{
    const auto found = std::find_if(begin(), end(), [&](const KSWindowState& state) {
        return (state.Kind & kinds) && state.HasName(name);
    });
    return found != end() ? &*found : nullptr;
}

std::string KSWindowStateToText(const KSWindowState& state)
{
    const QRect& rect = state.Placement.Normal;
    Fields fields{};
    fields[Owner] = static_cast<int>(state.Owner);
    fields[Show] = static_cast<int>(state.Placement.State);
    fields[Kind] = state.Kind;
    fields[Left] = rect.x();
    fields[Top] = rect.y();
    fields[Right] = rect.x() + rect.width();
    fields[Bottom] = rect.y() + rect.height();
    fields[NameLength] = static_cast<int>(core::CountCharacters(state.Name));

    std::string text;
    for (const int field : fields)
        text += std::to_string(field) + ',';
    return text + state.Name;
}

std::optional<KSWindowState> KSWindowStateFromText(std::string_view text)
{
    Fields fields{};
    for (int& field : fields) {
        const auto [end, error] = std::from_chars(text.begin(), text.end(), field);
        if (error != std::errc() || end == text.end() || *end != ',')
            return std::nullopt;
        text = {end + 1, text.end()};
    }
    const auto characters = core::CountCharacters(text);
    const auto nameLength = static_cast<std::size_t>(fields[NameLength]);
    if (nameLength > characters || !std::all_of(&fields[Left], &fields[NameLength], IsCoordinate))
        return std::nullopt;
    text.remove_prefix(core::LeftCharacters(text, characters - nameLength).size());

    const QRect rect(fields[Left], fields[Top], fields[Right] - fields[Left], fields[Bottom] - fields[Top]);
    return KSWindowState{std::string(text),
                         {static_cast<KSWindowPlacement::Show>(fields[Show]), rect},
                         fields[Kind],
                         static_cast<KSWindowOwner>(fields[Owner])};
}

bool FitRectInto(const QRect& bounds, QRect& rect)
{
    const QRect before = rect;
    rect.setSize(rect.size().boundedTo(bounds.size()));
    rect.moveTo(std::clamp(rect.x(), bounds.x(), bounds.x() + bounds.width() - rect.width()),
                std::clamp(rect.y(), bounds.y(), bounds.y() + bounds.height() - rect.height()));
    return rect != before;
}
