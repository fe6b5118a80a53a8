#include "desktop/interchange/datafile/translateoptions.h"

#include "platform/core/archive.h"

#include <algorithm>
#include <numeric>

namespace {

template <class Enum>
void ExchangeEnum(core::Archive& archive, Enum& value)
{
    auto number = static_cast<std::underlying_type_t<Enum>>(value);
    archive.Exchange(number);
    value = static_cast<Enum>(number);
}

} // namespace

void KSTranslateOptions::CompleteFieldOrder()
{
    if (!FieldOrder.empty())
        return;
    FieldOrder.resize(KSDataColumnsOf(Table).size());
    std::iota(FieldOrder.begin(), FieldOrder.end(), 0);
}

void KSTranslateOptions::Serialize(core::Archive& archive)
{
    for (std::string* text : {&Name, &Description, &NullText, &DefaultProject, &DefaultVersion,
                              &DefaultAccount, &DefaultStatus, &DefaultSeverity, &DefaultPriority,
                              &DefaultCategory, &DefaultContactType, &DefaultUser, &RejectFile})
        archive.Exchange(*text);
    archive.Exchange(DefaultDate);
    archive.Exchange(QuoteChar);
    archive.Exchange(Separator);
    ExchangeEnum(archive, Recovery);
    ExchangeEnum(archive, Table);

    auto count = static_cast<std::uint16_t>(FieldOrder.size());
    archive.Exchange(count);
    FieldOrder.resize(count);
    for (KSColumnIndex& column : FieldOrder)
        archive.Exchange(column);

    const auto exists = [this](KSColumnIndex column) {
        return column == IgnoredColumn || KSColumnAt(Table, column);
    };
    if (!IsValid(Table) || !std::ranges::all_of(FieldOrder, exists))
        archive.Fail();
}

std::string KSTranslateOptions::ToTemplate() const
{
    core::Archive archive;
    KSTranslateOptions(*this).Serialize(archive);
    return archive.Bytes();
}

std::optional<KSTranslateOptions> KSTranslateOptions::FromTemplate(std::string_view bytes)
{
    core::Archive archive(bytes);
    KSTranslateOptions options;
    options.Serialize(archive);
    return archive.Failed() ? std::nullopt : std::optional(std::move(options));
}
