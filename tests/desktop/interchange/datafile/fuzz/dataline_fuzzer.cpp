// Feeds arbitrary bytes to the line reader, under several delimiters and for every table.
#include "desktop/interchange/datafile/datafile.h"
#include "desktop/interchange/datafile/lineformat.h"
#include "platform/core/text.h"

#include <cstdlib>

namespace {

KSTranslateOptions OptionsFrom(std::uint8_t table, std::uint8_t variant)
{
    KSTranslateOptions options;
    options.Table = static_cast<KSDataTable>(table % 6);
    options.QuoteChar = "\"'\n "[variant & 3U];
    options.Separator = ",|\t\""[variant >> 2U & 3U];
    options.NullText = variant & 16U ? "" : "NULL";
    if (variant & 32U)
        options.FieldOrder = {1, IgnoredColumn, 0};
    options.CompleteFieldOrder();
    return options;
}

/// A line that is said to read back must do so.
void CheckWrittenAgain(const KSRecord& record, const KSTranslateOptions& options)
{
    const KSWrittenLine written = WriteRecord(record, options);
    const auto again = KSMakeRecord(options.Table);
    if (written.readsBack && !ReadRecord(written.text, options, *again))
        std::abort();
    for (const KSDataColumn& column : KSDataColumnsOf(options.Table)) {
        if (!core::IsUtf8(column.get(record)))
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const KSTranslateOptions options = OptionsFrom(data[0], data[1]);
    for (std::string_view rest(reinterpret_cast<const char*>(data) + 2, size - 2); !rest.empty();) {
        const auto record = KSMakeRecord(options.Table);
        if (ReadRecord(ReadLine(rest, options.QuoteChar), options, *record))
            CheckWrittenAgain(*record, options);
    }
    return 0;
}
