// Feeds arbitrary bytes to the chunk, archive, delimited and date readers of every record class.
#include "platform/core/archive.h"
#include "records/records.h"
#include "records/streams/chunkstream.h"
#include "records/streams/delimited.h"
#include "records/util/datetime.h"

#include <cstdlib>

namespace {

template <class Record>
void ReadEveryForm(std::string_view bytes, unsigned variant)
{
    KSChunkStream in(bytes);
    if (const auto record = in.ReadRecord<Record>()) {
        // Whatever was accepted must be accepted again once written.
        KSChunkStream out;
        record->Exchange(out);
        KSChunkStream again(out.Bytes());
        if (!again.ReadRecord<Record>())
            std::abort();
    }

    core::Archive archive(bytes, static_cast<int>(variant & 1U));
    Record().Serialize(archive);

    KSDelimitedIStream lines(bytes, {.separator = variant & 2U ? ',' : '\t',
                                     .quote = variant & 4U ? '"' : '\0',
                                     .characterQuote = variant & 64U ? '\'' : '\0',
                                     .nullText = variant & 8U ? "NULL" : "",
                                     .commentText = variant & 16U ? "#" : "",
                                     .delimited = !(variant & 32U)});
    // Line after line, as a list is read: each record must take at least one byte.
    for (std::size_t records = 0; !lines.Failed() && !lines.AtEnd() && !lines.SkipBlankLine(); ++records) {
        if (records > bytes.size())
            std::abort();
        Record().Read(lines);
    }
}

template <class... Records>
void ReadAsOneOf(unsigned choice, std::string_view bytes, unsigned variant)
{
    constexpr std::array Readers{ReadEveryForm<Records>...};
    Readers[choice % Readers.size()](bytes, variant);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 2, size - 2);
    ReadAsOneOf<KSIncident, KSProject, KSAccount, KSContact, KSUser, KSGroup, KSReport, KSConfiguration,
                KSNotifyTrigger, KSSource, KSVersion, KSCustomDefinition>(data[0], bytes, data[1]);
    KSDateTime::FormatTime(KSDateTime::Parse(bytes), static_cast<KSDateTime::Layout>(data[1] % 8));
    return 0;
}
