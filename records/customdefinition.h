// The labels and settings of one set of custom fields.
#pragma once

#include "records/lists.h"

#include <array>

class KSCustomDefinition : public KSNamedRecord {
public:
    static constexpr std::size_t FieldCount = 9;

    std::string Text;
    KSKeyText Name{this};
    std::array<std::string, FieldCount> Labels;
    std::array<std::int16_t, FieldCount> Settings{};
    std::int32_t Value = 0;

    const KSKeyText& KeyName() const override { return Name; }
    const KSLayout& Layout() const override;
};
