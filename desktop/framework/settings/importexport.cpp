#include "desktop/framework/settings/importexport.h"

#include "platform/core/archive.h"

void KSImportExport::Copy(const KSImportExport& other)
{
    const std::int16_t kept = SecondValue;
    *this = other;
    SecondValue = kept;
}

void KSImportExport::Serialize(core::Archive& archive)
{
    const auto exchange = [&](auto&... fields) { (archive.Exchange(fields), ...); };
    exchange(Title, Time, ThirdText, SecondText, Flags[2], Flags[0], Flags[1], FirstValue, SecondValue);
}
