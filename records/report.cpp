#include "records/report.h"

#include "platform/core/archive.h"
#include "platform/core/text.h"
#include "records/base/layout.h"
#include "records/streams/delimited.h"

#include <algorithm>

namespace {

using R = KSReport;

constexpr std::array KeyNumbers{&R::Entity, &R::Format, &R::ChartType, &R::Period, &R::Graph};

constexpr struct {
    std::int32_t R::*number;
    int shift;
    std::int32_t mask;
} TypeDigits[] = {{&R::Entity, 0, 0xF},  {&R::Format, 4, 0xF},      {&R::ChartType, 8, 0xF},
                  {&R::Period, 12, 0xF}, {&R::DateChoice, 16, 0xF}, {&R::Graph, 20, 0xFF}};

KSLayout ReportLayout()
{
    const KSFieldOrder texts{&R::FileName, &R::Name, &R::Description};
    const KSFieldOrder keys(KeyNumbers.begin(), KeyNumbers.end());
    KSLayout layout{
        .line = Joined({texts, keys}),
        .chunk = Joined({texts, {&R::FromDate, &R::ToDate}, keys, {&R::DateChoice}}),
    };
    for (const KSField& field : Joined({layout.chunk, {&R::Filter, &R::GraphOptions}}))
        layout.fields.push_back({field});
    return layout;
}

} // namespace

const KSLayout& KSReport::Layout() const
{
    static const KSLayout layout = ReportLayout();
    return layout;
}

std::int32_t KSReport::PackType() const
{
    std::int32_t type = 0;
    for (const auto& digit : TypeDigits)
        type |= (this->*digit.number & digit.mask) << digit.shift;
    return type;
}

void KSReport::UnpackType(std::int32_t type)
{
    for (const auto& digit : TypeDigits)
        this->*digit.number = type >> digit.shift & digit.mask;
}

bool KSReport::HasName(std::string_view name) const
{
    return core::EqualNoCase(Name, name);
}

bool KSReport::IsSameKey(const KSRecord& other) const
{
    const auto& report = static_cast<const KSReport&>(other);
    return std::ranges::all_of(KeyNumbers, [&](auto number) { return this->*number == report.*number; });
}

void KSReport::Write(KSDelimitedOStream& out) const
{
    out << FileName << Name << Description;
    for (const auto number : KeyNumbers)
        out << static_cast<std::int16_t>(this->*number);
}

void KSReport::Serialize(core::Archive& archive)
{
    KSRecord::Serialize(archive);
    if (archive.IsLoading() && archive.Remaining() == 0)
        return;
    for (const KSField& field : Layout().chunk)
        field.Modify(*this, [&](auto& value) { archive.Exchange(value); });
}
