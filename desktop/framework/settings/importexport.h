// An import or export definition. The settings keep one of each, though not in the profile.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace core {
class Archive;
}

/// Only the title means something to the programs; the other fields are carried along.
class KSImportExport {
public:
    /// Takes everything but SecondValue.
    void Copy(const KSImportExport& other);
    void Serialize(core::Archive& archive);

    std::string Title; ///< Of the window that lists what was imported; empty for the entity's name.
    std::string SecondText;
    std::string ThirdText;
    std::int32_t Time = 0;
    std::array<std::uint8_t, 3> Flags{};
    std::int16_t FirstValue = 0;
    std::int16_t SecondValue = 0;
};
