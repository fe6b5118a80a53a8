// A prepared SELECT on a connection that belongs to someone else, who also ends its transaction.
#pragma once

#include "engine/odbc/error.h"
#include "engine/odbc/value.h"

#include <memory>

namespace odbc {

class Statement;

class GuestQuery {
public:
    /// `connection` is an ODBC connection handle, which must outlive the query.
    GuestQuery(void* connection, const std::string& sql);
    ~GuestQuery();

    /// Hands over each row, and returns the names of the columns.
    std::vector<std::string> Run(const Values& parameters, const RowHandler& onRow);

private:
    std::unique_ptr<Statement> m_statement;
};

} // namespace odbc
