// The windows of the Window menu: the browser and the lists of the cache. Each is open once at most.
#pragma once

#include <string_view>

namespace ui {
class ChildWindow;
class CommandTarget;
} // namespace ui

/// Has each window's command open the window, or close it when it is open.
void KMHandleNamedWindows(ui::CommandTarget& target);

/// Opens the window of that title, or brings it to the front. False when no window has the title.
bool KMShowNamedWindow(std::string_view title);

/// Opens a window kept from the last run as its command would, offering to fetch what it shows. False when no
/// window has the title.
bool KMRestoreNamedWindow(std::string_view title);

/// The title without the count of records; empty for any other window.
std::string_view KMNameOfWindow(const ui::ChildWindow& window);
