// ODBC with nothing around it: the baseline that the engine and everything above it is measured against.
#pragma once

#include "engine/odbc/value.h"

#include <sql.h>

class TestDatabase;

/// A prepared statement on the database's own connection. Failures throw.
class PlainStatement {
public:
    PlainStatement(TestDatabase& database, const std::string& sql);
    PlainStatement(const PlainStatement&) = delete;
    PlainStatement& operator=(const PlainStatement&) = delete;
    ~PlainStatement();

    /// Binds the values and executes; the caller commits.
    void Execute(const odbc::Values& values = {});

    /// Binds every column of the result, integers as such, fetches every row and returns their number.
    long ReadAll();

private:
    void Check(SQLRETURN result) const;

    std::string m_sql;
    SQLHSTMT m_handle = nullptr;
};

/// Binds and reads all columns of all incidents, and returns their number.
long ReadIncidentsPlainly(TestDatabase& database);
