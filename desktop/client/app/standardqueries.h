// The four queries that every user has: all incidents, all projects, all contacts and all accounts.
#pragma once

class KSQueryArray;

namespace ui {
class CommandTarget;
}

/// Adds those whose titles the saved queries lack.
void KMAddStandardQueries(KSQueryArray& saved);

/// Has each query's command run the saved query of its title.
void KMHandleStandardQueries(ui::CommandTarget& target);
