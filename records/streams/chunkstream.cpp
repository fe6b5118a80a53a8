#include "records/streams/chunkstream.h"

#include <bit>
#include <cstring>

namespace {

static_assert(std::endian::native == std::endian::little);

using Length = std::uint32_t;
constexpr std::size_t HeaderSize = sizeof(KSTag) + sizeof(Length);

std::size_t Padded(std::size_t length)
{
    return length + length % 2;
}

} // namespace

int KSChunkStream::Fail()
{
    m_damaged = true;
    return GetStatus();
}

std::size_t KSChunkStream::Remaining() const
{
    return (m_open.empty() ? m_input.size() : m_open.back().start + m_open.back().length) - m_position;
}

KSTag KSChunkStream::NextChunk()
{
    // Stray bytes at the end of a whole chunk are passed over; at the end of the stream they are a cut.
    if (m_damaged || Remaining() == 0 || (Remaining() < HeaderSize && !m_open.empty()))
        return ChunkTag::None;

    KSTag tag = ChunkTag::None;
    Length length = 0;
    Exchange(tag);
    Exchange(length);
    if (m_damaged || tag == ChunkTag::None || Padded(length) > Remaining()) {
        Fail();
        return ChunkTag::None;
    }
    m_open.push_back({m_position, length});
    return tag;
}

int KSChunkStream::EnterChunk(KSTag tag)
{
    if (!m_reading) {
        Length patchedOnLeaving = 0;
        Exchange(tag);
        Exchange(patchedOnLeaving);
        m_open.push_back({m_output.size(), 0});
        return GetStatus();
    }

    const std::size_t before = m_position;
    const KSTag found = NextChunk();
    if (found == tag)
        return KSResult::Ok;
    if (found != ChunkTag::None) {
        m_open.pop_back();
        m_position = before;
    }
    return KSResult::WrongTag;
}

int KSChunkStream::LeaveChunk()
{
    if (m_damaged || m_open.empty())
        return Fail();
    const OpenChunk chunk = m_open.back();
    m_open.pop_back();

    if (m_reading) {
        m_position = chunk.start + Padded(chunk.length);
        return KSResult::Ok;
    }
    const std::size_t written = m_output.size() - chunk.start;
    const auto length = static_cast<Length>(written);
    if (length != written)
        return Fail();
    std::memcpy(&m_output[chunk.start - sizeof length], &length, sizeof length);
    m_output.resize(chunk.start + Padded(length));
    return KSResult::Ok;
}

int KSChunkStream::ExchangeBytes(void* bytes, std::size_t size)
{
    if (m_damaged)
        return GetStatus();
    if (!m_reading) {
        m_output.append(static_cast<const char*>(bytes), size);
        return KSResult::Ok;
    }
    if (size > Remaining())
        return m_open.empty() ? Fail() : KSResult::NoMoreData;
    std::memcpy(bytes, m_input.data() + m_position, size);
    m_position += size;
    return KSResult::Ok;
}

int KSChunkStream::Exchange(std::string& text)
{
    auto length = static_cast<Length>(text.size());
    if (const int result = Exchange(length); result != KSResult::Ok)
        return result;
    if (m_reading) {
        if (length > Remaining())
            return Fail();
        text.resize(length);
    }
    return ExchangeBytes(text.data(), length);
}
