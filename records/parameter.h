// One value of a lookup list: a status, a priority, a severity and the like.
#pragma once

#include "records/lists.h"

class KSParameter : public KSNamedRecord {
public:
    static constexpr std::size_t NameLimit = 32;

    struct Field {
        static constexpr KSFieldMask Number = 0x1;
        static constexpr KSFieldMask Name = 0x2;
        static constexpr KSFieldMask Description = 0x4;
        static constexpr KSFieldMask Weight = 0x8;
    };

    KSKeyText Name{this};
    std::string Description;
    std::int16_t Number = NullShort;
    double Weight = NullDouble;

    const KSKeyText& KeyName() const override { return Name; }
    const KSLayout& Layout() const override;
};
