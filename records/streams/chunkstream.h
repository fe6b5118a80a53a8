// Nested, tagged chunks: the form in which records travel in data-set files and dumps.
//
// A chunk is a 32-bit tag, a 32-bit length, that many bytes of values and nested chunks, and a zero byte
// if the length is odd. Numbers are little-endian; a text is a 32-bit length and its bytes.
#pragma once

#include "records/base/values.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

using KSTag = std::uint32_t;

/// The first letter is the most significant byte, so the letters lie reversed in a file.
constexpr KSTag MakeTag(std::string_view letters)
{
    KSTag tag = 0;
    for (const char letter : letters)
        tag = tag << 8U | static_cast<unsigned char>(letter);
    return tag;
}

namespace ChunkTag {
inline constexpr KSTag None = 0;
inline constexpr KSTag Account = MakeTag("ACCT");
inline constexpr KSTag Configuration = MakeTag("CONF");
inline constexpr KSTag Contact = MakeTag("CONT");
inline constexpr KSTag Custom = MakeTag("CUST");
inline constexpr KSTag Data = MakeTag("DATA");
inline constexpr KSTag Document = MakeTag("DOCM");
inline constexpr KSTag Group = MakeTag("GRUP");
inline constexpr KSTag Hardware = MakeTag("HARD");
inline constexpr KSTag History = MakeTag("HIST");
inline constexpr KSTag Incident = MakeTag("INCD");
inline constexpr KSTag Project = MakeTag("PROJ");
inline constexpr KSTag RelatedIncident = MakeTag("RINC");
inline constexpr KSTag RelatedProject = MakeTag("RPRJ");
inline constexpr KSTag Relation = MakeTag("RELA");
inline constexpr KSTag Report = MakeTag("REPT");
inline constexpr KSTag Security = MakeTag("SECU");
inline constexpr KSTag Source = MakeTag("SRCE");
inline constexpr KSTag User = MakeTag("USER");
inline constexpr KSTag Version = MakeTag("VERN");
} // namespace ChunkTag

/// One stream either reads or writes, and the same Exchange calls serve both. Results are KSResult codes.
///
/// A length that passes the end of its chunk or of the bytes damages the stream for good: every later call
/// fails, so it is enough to look at the last result or at GetStatus.
class KSChunkStream {
public:
    /// A stream to write to.
    KSChunkStream() = default;

    /// A stream that reads `bytes`, which must outlive it.
    explicit KSChunkStream(std::string_view bytes) : m_input(bytes), m_reading(true) {}

    bool IsReading() const { return m_reading; }
    int GetStatus() const { return m_damaged ? KSResult::Damaged : KSResult::Ok; }
    std::size_t Position() const { return m_reading ? m_position : m_output.size(); }

    /// What has been written.
    const std::string& Bytes() const { return m_output; }

    /// Marks the stream damaged, and returns that status.
    int Fail();

    /// Reading: opens the next chunk. ChunkTag::None at the end of the enclosing chunk or of the bytes.
    KSTag NextChunk();

    /// Writing: begins a chunk. Reading: opens the next one, and gives WrongTag if there is none or it
    /// has another tag, in which case no chunk has been opened.
    int EnterChunk(KSTag tag);

    /// Ends the open chunk, skipping whatever has not been read of it.
    int LeaveChunk();

    /// Reading past the end of the open chunk gives NoMoreData and leaves the value alone.
    int ExchangeBytes(void* bytes, std::size_t size);
    int Exchange(std::int16_t& value) { return ExchangeBytes(&value, sizeof value); }
    int Exchange(std::int32_t& value) { return ExchangeBytes(&value, sizeof value); }
    int Exchange(std::uint32_t& value) { return ExchangeBytes(&value, sizeof value); }
    int Exchange(double& value) { return ExchangeBytes(&value, sizeof value); }
    int Exchange(std::string& text);

    /// Calls `readContents(tag)` inside each chunk up to the end of the enclosing one.
    template <class Reader>
    int ReadChunks(Reader readContents)
    {
        for (KSTag tag = NextChunk(); tag != ChunkTag::None; tag = NextChunk()) {
            readContents(tag);
            LeaveChunk();
        }
        return GetStatus();
    }

    template <class Writer>
    int WriteChunk(KSTag tag, Writer writeContents)
    {
        EnterChunk(tag);
        writeContents();
        return LeaveChunk();
    }

    /// The record in the open chunk; null if it is damaged.
    template <class Record>
    std::unique_ptr<Record> ReadRecord()
    {
        auto record = std::make_unique<Record>();
        return record->Exchange(*this) == KSResult::Ok ? std::move(record) : nullptr;
    }

    template <class Record>
    int WriteRecord(KSTag tag, Record& record)
    {
        return WriteChunk(tag, [&] { record.Exchange(*this); });
    }

    /// One chunk for each record of a list.
    template <class List>
    int WriteRecords(KSTag tag, const List& records)
    {
        for (auto& record : records)
            WriteRecord(tag, record);
        return GetStatus();
    }

private:
    struct OpenChunk {
        std::size_t start; ///< Of its data.
        std::size_t length;
    };

    std::size_t Remaining() const;

    std::string m_output;
    std::string_view m_input;
    std::size_t m_position = 0;
    std::vector<OpenChunk> m_open;
    bool m_reading = false;
    bool m_damaged = false;
};
