// The commands that build and run queries.
#pragma once

#include "desktop/framework/settings/query.h"

class QWidget;

/// Runs the query with a list for its results, so that a program with query windows shows them.
bool KSExecuteQuery(const KSQueryPtr& query);

/// Build Query: runs the builder, then the query that it ends on.
void KSBuildAndExecuteQuery();

/// What KSApp::QueryBuilder is set to.
KSQueryPtr KSRunQueryBuilder(KSQueryKind fixedKind, QWidget* parent);
