// Where a list, tree or query window was when the program ended, and the line that says so in the profile.
#pragma once

#include "platform/ui/childwindow.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace KSWindowKind {
inline constexpr int Query = 0x1; ///< The name is the query's title.
inline constexpr int Named = 0x2; ///< One of the windows of the Window menu.
inline constexpr int Any = Query | Named;
} // namespace KSWindowKind

/// The programs share a profile, and each reopens only its own windows.
enum class KSWindowOwner { Desktop = 1, Administrator = 2 };

struct KSWindowState {
    bool HasName(std::string_view name) const { return Name == name; }

    std::string Name;
    ui::Placement Placement;
    int Kind = KSWindowKind::Named;
    KSWindowOwner Owner = KSWindowOwner::Desktop;
};

struct KSWindowStateArray : std::vector<KSWindowState> {
    /// The first state of that name whose kind is among `kinds`, or null.
    const KSWindowState* Find(std::string_view name, int kinds = KSWindowKind::Any) const;
};

std::string KSWindowStateToText(const KSWindowState& state);

/// Nothing for a damaged line.
std::optional<KSWindowState> KSWindowStateFromText(std::string_view text);
