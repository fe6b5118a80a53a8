// The byte form of document, query and template files.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace core {

/// Little-endian numbers and length-prefixed texts. One Exchange call serves both directions.
///
/// A load that runs out of bytes, or meets a length beyond them, fails for good: that value and all later
/// ones stay as they were, so a caller exchanges everything and asks Failed once.
class Archive {
public:
    static constexpr int CurrentSchema = 1;

    /// An empty archive to store into.
    Archive() = default;

    /// An archive that loads from `bytes`, which must outlive it.
    explicit Archive(std::string_view bytes, int schema = CurrentSchema)
        : m_unread(bytes), m_schema(schema), m_loading(true)
    {
    }

    bool IsLoading() const { return m_loading; }
    bool IsStoring() const { return !m_loading; }

    /// The version of the layout that is being loaded.
    int Schema() const { return m_schema; }
    void SetSchema(int schema) { m_schema = schema; }

    bool Failed() const { return m_failed; }
    void Fail() { m_failed = true; }

    /// The bytes that a load has not taken yet.
    std::size_t Remaining() const { return m_unread.size(); }

    /// What has been stored.
    const std::string& Bytes() const { return m_stored; }

    template <class Number>
    void Exchange(Number& value)
    {
        static_assert(std::endian::native == std::endian::little);
        static_assert(std::is_arithmetic_v<Number> && !std::is_same_v<Number, bool>);
        ExchangeBytes(&value, sizeof value);
    }

    /// A 32-bit 0 or 1.
    void Exchange(bool& value);

    /// A length of one byte; from 255 on, 0xFF and 16 bits; from 65534 on, 0xFF, 0xFFFF and 32 bits.
    void Exchange(std::string& text);

private:
    void ExchangeBytes(void* bytes, std::size_t size);
    std::uint32_t ExchangeLength(std::uint32_t length);

    std::string m_stored;
    std::string_view m_unread;
    int m_schema = CurrentSchema;
    bool m_loading = false;
    bool m_failed = false;
};

} // namespace core
