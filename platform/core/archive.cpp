#include "platform/core/archive.h"

#include <algorithm>
#include <cstring>

namespace core {

void Archive::Exchange(bool& value)
{
    std::int32_t number = value;
    Exchange(number);
    value = number != 0;
}

void Archive::Exchange(std::string& text)
{
    const std::uint32_t length = ExchangeLength(static_cast<std::uint32_t>(text.size()));
    if (IsLoading() && length > Remaining())
        Fail();
    if (Failed())
        return;
    text.resize(length);
    ExchangeBytes(text.data(), length);
}

std::uint32_t Archive::ExchangeLength(std::uint32_t length)
{
    constexpr std::uint8_t LongerThanByte = 0xFF;
    constexpr std::uint16_t LongerThanWord = 0xFFFF;

    auto byte = static_cast<std::uint8_t>(std::min<std::uint32_t>(length, LongerThanByte));
    Exchange(byte);
    if (byte != LongerThanByte)
        return byte;

    auto word = length < LongerThanWord - 1 ? static_cast<std::uint16_t>(length) : LongerThanWord;
    Exchange(word);
    if (word != LongerThanWord)
        return word;

    Exchange(length);
    return length;
}

void Archive::ExchangeBytes(void* bytes, std::size_t size)
{
    if (IsStoring()) {
        m_stored.append(static_cast<const char*>(bytes), size);
    } else if (Failed() || size > Remaining()) {
        Fail();
    } else {
        std::memcpy(bytes, m_unread.data(), size);
        m_unread.remove_prefix(size);
    }
}

} // namespace core
