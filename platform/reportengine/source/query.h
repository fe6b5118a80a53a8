// One of a report's queries, prepared once and run as often as needed.
#pragma once

#include "engine/odbc/guestquery.h"
#include "platform/reportengine/source/rows.h"

namespace reportengine {

/// Failures are odbc::Error.
class Query {
public:
    Query(void* connection, const std::string& sql) : m_query(connection, sql) {}

    /// An empty parameter is null.
    Rows Run(const std::vector<std::string>& parameters = {});

private:
    odbc::GuestQuery m_query;
};

} // namespace reportengine
