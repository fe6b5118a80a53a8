// The four queries that every user has: all incidents, all projects, all contacts and all accounts.
#pragma once

#include <string>

class KSSettings;

namespace ui {
class CommandTarget;
}

/// Adds those whose titles the saved queries lack. The first time for a data source it marks the incidents
/// and the projects to be fetched at start-up, so that the first windows have something to show.
void KMAddStandardQueries(KSSettings& settings, const std::string& datasource);

/// True only the first time that it is called for the data source, in this run or any other.
bool KMNoteFirstUse(const std::string& datasource);

/// Has each query's command run the saved query of its title.
void KMHandleStandardQueries(ui::CommandTarget& target);
