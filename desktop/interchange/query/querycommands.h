// The commands that build and run queries.
#pragma once

#include "desktop/framework/settings/query.h"

class QWidget;

/// Build Query: runs the builder, then the query that it ends on.
void KSBuildAndExecuteQuery();

/// What KSApp::QueryBuilder is set to.
KSQueryPtr KSRunQueryBuilder(KSQueryKind fixedKind, QWidget* parent);
