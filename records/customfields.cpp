#include "records/customfields.h"

#include "platform/core/archive.h"
#include "records/base/layout.h"
#include "records/streams/chunkstream.h"

const KSLayout& KSCustomFields::Layout() const
{
    static const KSLayout layout = [] {
        constexpr std::array<std::size_t, 5> TextLimits{32, 32, 255, 255, LongTextLimit};
        std::vector<KSFieldInfo> fields;
        const auto add = [&](KSField field, std::size_t limit) {
            fields.push_back(
                {std::move(field), 1U << fields.size(), limit, FieldUse::Null | FieldUse::Empty});
        };
        for (std::size_t i = 0; i < std::tuple_size_v<decltype(Numbers)>; ++i)
            add({&KSCustomFields::Numbers, i}, NoLimit);
        for (std::size_t i = 0; i < TextLimits.size(); ++i)
            add({&KSCustomFields::Texts, i}, TextLimits[i]);

        const KSFieldOrder order = InOrder(fields);
        return KSLayout{fields, order, order, order, false};
    }();
    return layout;
}

template <class Base>
bool KSWithCustomFields<Base>::IsEmpty() const
{
    return Base::IsEmpty() && (!CustomFields || CustomFields->IsEmpty());
}

template <class Base>
int KSWithCustomFields<Base>::Exchange(KSChunkStream& stream)
{
    Base::Exchange(stream);
    if (!stream.IsReading() && CustomFields)
        stream.WriteRecord(ChunkTag::Custom, *CustomFields);
    return stream.GetStatus();
}

template <class Base>
void KSWithCustomFields<Base>::ReadSubChunk(KSChunkStream& stream, KSTag tag)
{
    if (tag == ChunkTag::Custom)
        CustomFields = stream.ReadRecord<KSCustomFields>();
}

template <class Base>
void KSWithCustomFields<Base>::Serialize(core::Archive& archive)
{
    Base::Serialize(archive);
    bool present = archive.IsStoring() && CustomFields;
    if (archive.IsStoring() || archive.Schema() >= 1)
        archive.Exchange(present);
    if (archive.IsLoading())
        CustomFields = present ? std::make_unique<KSCustomFields>() : nullptr;
    if (present)
        CustomFields->Serialize(archive);
}

template class KSWithCustomFields<KSNamedRecord>;
template class KSWithCustomFields<KSNumberedRecord>;
