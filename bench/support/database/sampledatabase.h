// Large databases to measure on.
#pragma once

#include "tests/support/database/testdatabase.h"

/// Fills a database that has only its starting rows with incidents 1 to `count`, each with one history row,
/// spread over the 100 projects /Product0/Part0 to /Product9/Part9 (version "v1.0") and the users user0 to
/// user19. Every tenth has one of 100 contacts, and every twentieth a related incident.
void FillWithIncidents(TestDatabase& database, int count);

/// A database filled like that, made on first use and shared by the benchmarks of a program.
TestDatabase& DatabaseWithIncidents(DatabaseKind kind, int count);
