// The values of the custom fields of an incident, project, account or contact. A KSCustomDefinition
// holds their labels.
#pragma once

#include "records/base/recordbase.h"

#include <array>

class KSCustomFields : public KSRecord {
public:
    /// The mask bits run on from 0x1 through the numbers and then the texts.
    std::array<std::int32_t, 4> Numbers{NullInt, NullInt, NullInt, NullInt};
    std::array<std::string, 5> Texts;

    const KSLayout& Layout() const override;
};

/// Adds an optional block of custom fields to a record class, and to its chunk and archive forms.
template <class Base>
class KSWithCustomFields : public Base {
public:
    std::unique_ptr<KSCustomFields> CustomFields;

    bool IsEmpty() const override;
    int Exchange(KSChunkStream& stream) override;
    void Serialize(core::Archive& archive) override;

protected:
    void ReadSubChunk(KSChunkStream& stream, std::uint32_t tag) override;
};

extern template class KSWithCustomFields<KSNamedRecord>;
extern template class KSWithCustomFields<KSNumberedRecord>;
