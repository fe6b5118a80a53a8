#include "records/base/layout.h"

namespace {

template <class Value>
const Value NullOf = {};
template <>
const std::int16_t NullOf<std::int16_t> = NullShort;
template <>
const std::int32_t NullOf<std::int32_t> = NullInt;
template <>
const double NullOf<double> = NullDouble;

} // namespace

bool KSField::IsNull(const KSRecord& record) const
{
    return Inspect(record, []<class Value>(const Value& value) { return value == NullOf<Value>; });
}

void KSField::SetNull(KSRecord& record) const
{
    Modify(record, []<class Value>(Value& value) { value = NullOf<Value>; });
}

void KSField::Copy(const KSRecord& from, KSRecord& to) const
{
    std::visit([source = Locate(from)]<class Field>(Field* target) { *target = *std::get<Field*>(source); },
               Locate(to));
}

bool KSPartRead::IsKept(const KSRecord& record) const
{
    return field.Inspect(record, [&]<class Value>(const Value& value) {
        if constexpr (std::is_same_v<Value, std::string>)
            return value == part;
        return false;
    });
}

const KSPartRead* KSKeptPart(const KSRecord& record, const KSField& field)
{
    for (const KSPartRead& read : record.PartsRead()) {
        if (read.field.IsSame(field, record) && read.IsKept(record))
            return &read;
    }
    return nullptr;
}

KSFieldOrder Joined(std::initializer_list<KSFieldOrder> orders)
{
    KSFieldOrder joined;
    for (const KSFieldOrder& order : orders)
        joined.insert(joined.end(), order.begin(), order.end());
    return joined;
}

KSFieldOrder InOrder(const std::vector<KSFieldInfo>& fields)
{
    KSFieldOrder order;
    for (const KSFieldInfo& info : fields)
        order.push_back(info.field);
    return order;
}
