// The table in which a record class lists its fields. Limits, masks, search, copy and the stream forms
// are all driven from it.
#pragma once

#include "records/base/recordbase.h"

#include <array>
#include <functional>
#include <type_traits>
#include <variant>
#include <vector>

/// Names one field of a record class.
class KSField {
public:
    template <class Record, class Value>
    KSField(Value Record::*member)
        : m_locate([member](KSRecord& record) { return Address(&(static_cast<Record&>(record).*member)); })
    {
    }

    template <class Record, class Value, std::size_t Count>
    KSField(std::array<Value, Count> Record::*member, std::size_t index)
        : m_locate([=](KSRecord& record) { return Address(&(static_cast<Record&>(record).*member)[index]); })
    {
    }

    /// Calls `read` with the field's value: an int16_t, int32_t, double or const std::string&.
    template <class Reader>
    auto Inspect(const KSRecord& record, Reader read) const
    {
        return std::visit([&](const auto* field) { return read(ValueOf(*field)); }, Locate(record));
    }

    /// Calls `write` with a reference to an int16_t, int32_t, double or std::string that is then the field.
    template <class Writer>
    void Modify(KSRecord& record, Writer write) const
    {
        std::visit(
            [&]<class Field>(Field* field) {
                using Value = std::remove_cvref_t<decltype(ValueOf(*field))>;
                if constexpr (std::is_same_v<Field, Value>) {
                    write(*field);
                } else {
                    Value key = *field;
                    write(key);
                    *field = key;
                }
            },
            Locate(record));
    }

    bool IsNull(const KSRecord& record) const;
    void SetNull(KSRecord& record) const;
    void Copy(const KSRecord& from, KSRecord& to) const;

    /// Whether both name the same member of the record.
    bool IsSame(const KSField& other, const KSRecord& record) const
    {
        return Locate(record) == other.Locate(record);
    }

private:
    using Address =
        std::variant<std::int16_t*, std::int32_t*, double*, std::string*, KSKeyText*, KSKeyNumber*>;

    template <class Value>
    static const Value& ValueOf(const Value& value)
    {
        return value;
    }
    static const std::string& ValueOf(const KSKeyText& key) { return key; }
    static std::int32_t ValueOf(const KSKeyNumber& key) { return key; }

    Address Locate(const KSRecord& record) const { return m_locate(const_cast<KSRecord&>(record)); }

    std::function<Address(KSRecord&)> m_locate;
};

using KSFieldOrder = std::vector<KSField>;

/// A text of which the database gave only the part before a zero character: another program stored the
/// character, and the drivers read no further. A store leaves the stored text whole as long as the field
/// holds that part; a text typed in its place is stored instead, and what followed the character is lost.
struct KSPartRead {
    KSField field;
    std::string name; ///< As the database calls it, for messages.
    std::string part;

    /// Whether the field still holds what was read, so that a store keeps the stored text.
    bool IsKept(const KSRecord& record) const;
};

/// The part of the field's stored text that was read, or null where the field holds the whole text or
/// something else now.
const KSPartRead* KSKeptPart(const KSRecord& record, const KSField& field);

/// Which of the record's tests look at a field.
namespace FieldUse {
inline constexpr unsigned Null = 0x1;  ///< GetNullFields
inline constexpr unsigned Empty = 0x2; ///< IsEmpty
inline constexpr unsigned Find = 0x4;  ///< Find
inline constexpr unsigned All = Null | Empty | Find;
} // namespace FieldUse

inline constexpr std::size_t NoLimit = 0;

struct KSFieldInfo {
    KSField field;
    KSFieldMask bit = 0;
    std::size_t limit = NoLimit; ///< In characters.
    unsigned uses = 0;
};

struct KSLayout {
    std::vector<KSFieldInfo> fields; ///< Every field; CopyFrom copies these.
    KSFieldOrder line;               ///< A line of delimited text.
    KSFieldOrder chunk;              ///< The DATA chunk.
    KSFieldOrder archive;            ///< A document file.
    bool archiveHasSchemas = true;   ///< Whether schema 0 had the record base after the fields.
};

/// The orders, one after the other.
KSFieldOrder Joined(std::initializer_list<KSFieldOrder> orders);

/// Every field of a table, in the table's order.
KSFieldOrder InOrder(const std::vector<KSFieldInfo>& fields);
