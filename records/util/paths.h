// Slash-separated paths, such as a project's: /Billing/Reports.
#pragma once

#include <string_view>

inline constexpr char PathSeparator = '/';

struct KSSplitText {
    std::string_view head; ///< The whole text when it has no separator.
    std::string_view tail;
};

KSSplitText SplitAtLast(std::string_view text, char separator = PathSeparator);

/// Whether `path` is `ancestor` or lies below it, ignoring case: /Tools covers /tools/x but not /ToolsOld.
/// An empty path neither covers nor is covered.
bool IsPathWithin(std::string_view path, std::string_view ancestor);
