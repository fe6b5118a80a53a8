// The ready-made projects that the wizard offers for the parts of a product.
#pragma once

#include <array>
#include <cstdint>
#include <span>

/// One bit for each component of a table.
using KWComponentMask = std::uint32_t;
inline constexpr KWComponentMask AllComponents = ~KWComponentMask();

struct KWComponent {
    KWComponentMask bit;
    const char* project;
    const char* label;           ///< Of its check box.
    const char* child = nullptr; ///< A project that comes with it, below it.
};

/// In the order in which the projects are made.
using KWComponents = std::span<const KWComponent>;

inline constexpr auto GuiComponents = std::to_array<KWComponent>({
    {0x1, "Windows", "&Windows"},
    {0x2, "Menus", "&Menus"},
    {0x4, "Dialogs", "&Dialogs"},
    {0x10, "Resources", "&Resources"},
    {0x8, "Document", "Document/&View Architecture", "View"},
});

inline constexpr auto DatabaseComponents = std::to_array<KWComponent>({
    {0x1, "Schema", "&Schema"},
    {0x2, "Stored Procedures", "Stored &Procedures"},
    {0x4, "Embedded SQL", "&Embedded SQL"},
    {0x8, "Replication", "&Replication"},
    {0x10, "Support", "S&upport"},
});

inline constexpr auto SupportComponents = std::to_array<KWComponent>({
    {0x2, "Installer", "&Installer"},
    {0x4, "Manual", "&Manual"},
    {0x8, "Quality Assurance", "&Quality Assurance"},
    {0x10, "Customer Support", "C&ustomer Support"},
    {0x80, "Reports", "&Reports"},
    {0x100, "Operating System", "Operating S&ystem"},
    {0x40, "Sales", "&Sales"},
    {0x20, "Marketing", "Mar&keting"},
    {0x200, "3rd Party Products", "&Third party products"},
});
