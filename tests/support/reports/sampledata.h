// Rows for reports to show.
#pragma once

class TestDatabase;

/// Two accounts, contacts, projects and groups, the users ann and o'neil, and incidents 1 to 3. The first of
/// each kind has everything that can be attached to it.
void AddSampleRecords(TestDatabase& database);

/// Incidents 101 and up, with a mix of values, opened over the year 2025.
void AddYearOfIncidents(TestDatabase& database, int count);
