// The four windows that list the cached projects, groups, users and report definitions. Each is open once at
// most.
#pragma once

#include "desktop/framework/lists/nodewindows.h"

// clang-format off
struct KAProjectListWindow : KSListWindow { explicit KAProjectListWindow(const QString& title); };
struct KAGroupListWindow : KSListWindow { explicit KAGroupListWindow(const QString& title); };
struct KAUserListWindow : KSListWindow { explicit KAUserListWindow(const QString& title); };
struct KAReportListWindow : KSListWindow { explicit KAReportListWindow(const QString& title); };
// clang-format on

/// Has each window's command open the window, or bring it to the front.
void KAHandleListWindows(ui::CommandTarget& target);

/// Puts the open list windows into the settings.
void KANoteStartupWindows();

/// Opens the lists of groups and users as the settings have them; without either, the one above the other.
void KAOpenStartupWindows();
