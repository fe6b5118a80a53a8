#include "desktop/framework/settings/windowstate.h"

#include "platform/core/text.h"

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

/// The show commands follow each other as the states of a placement do.
enum ShowCommand { ShowNormal = 1, ShowMinimised, ShowMaximised };

ui::Placement::State StateOf(int show)
{
    using enum ui::Placement::State;
    return show == ShowMinimised ? Minimised : show == ShowMaximised ? Maximised : Normal;
}

bool IsCoordinate(int value)
{
    return value >= -QWIDGETSIZE_MAX && value <= QWIDGETSIZE_MAX;
}

} // namespace

const KSWindowState* KSWindowStateArray::Find(std::string_view name, int kinds) const
{
    const auto found = std::find_if(begin(), end(), [&](const KSWindowState& state) {
        return (state.Kind & kinds) && state.HasName(name);
    });
    return found != end() ? &*found : nullptr;
}

std::string KSWindowStateToText(const KSWindowState& state)
{
    const QRect& rect = state.Placement.normalGeometry;
    Fields fields{};
    fields[Owner] = static_cast<int>(state.Owner);
    fields[Show] = static_cast<int>(state.Placement.state) + ShowNormal;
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
                         {rect, StateOf(fields[Show])},
                         fields[Kind],
                         static_cast<KSWindowOwner>(fields[Owner])};
}
