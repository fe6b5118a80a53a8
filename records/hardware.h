// A machine that a contact uses.
#pragma once

#include "records/lists.h"

class KSHardware : public KSRecord {
public:
    std::int32_t ContactID = NullInt; ///< The key, which all hardware of one contact shares.
    std::string Name;
    std::string Model;
    std::string Description;
    std::int32_t RAM = NullInt;
    std::int32_t ROM = NullInt;
    std::int16_t OS = NullShort;
    std::int16_t Network = NullShort;
    std::int32_t Peripherial = NullInt;

    const KSLayout& Layout() const override;
    bool IsSameKey(const KSRecord& other) const override;

    /// A hardware chunk is empty.
    int Exchange(KSChunkStream&) override { return KSResult::Ok; }
};
