#include "bench/support/database/plainodbc.h"

#include "tests/support/database/testdatabase.h"

#include <sqlext.h>

namespace {

/// Enough for the sample data. A driver may fill the whole buffer, so a larger one would flatter the rest.
constexpr SQLLEN LongestText = 255;

} // namespace

PlainStatement::PlainStatement(TestDatabase& database, const std::string& sql) : m_sql(sql)
{
    Check(SQLAllocHandle(SQL_HANDLE_STMT, database.Connection().NativeHandle(), &m_handle));
    Check(SQLPrepare(m_handle, reinterpret_cast<SQLCHAR*>(m_sql.data()), SQL_NTS));
}

PlainStatement::~PlainStatement()
{
    SQLFreeHandle(SQL_HANDLE_STMT, m_handle);
}

void PlainStatement::Check(SQLRETURN result) const
{
    if (!SQL_SUCCEEDED(result) && result != SQL_NO_DATA)
        throw std::runtime_error("Failed: " + m_sql);
}

void PlainStatement::Execute(const odbc::Values& values)
{
    SQLLEN null = SQL_NULL_DATA;
    SQLUSMALLINT number = 0;
    for (const odbc::Value& value : values) {
        const auto bind = [&](SQLSMALLINT cType, SQLSMALLINT type, const void* data, SQLLEN size,
                              SQLLEN* mark) {
            Check(SQLBindParameter(m_handle, ++number, SQL_PARAM_INPUT, cType, type, size, 0,
                                   const_cast<void*>(data), size, mark));
        };
        if (const auto* text = std::get_if<std::string>(&value))
            bind(SQL_C_CHAR, SQL_VARCHAR, text->c_str(), std::ssize(*text) + 1, nullptr);
        else if (const auto* integer = std::get_if<std::int32_t>(&value))
            bind(SQL_C_SLONG, SQL_INTEGER, integer, 0, nullptr);
        else
            bind(SQL_C_CHAR, SQL_VARCHAR, "", 0, &null);
    }
    Check(SQLExecute(m_handle));
}

long PlainStatement::ReadAll()
{
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_handle, &count));
    const auto buffers = std::make_unique_for_overwrite<char[]>(count * (LongestText + 1));
    std::vector<SQLLEN> lengths(count);
    for (SQLSMALLINT i = 0; i < count; ++i) {
        SQLLEN type = 0;
        Check(SQLColAttribute(m_handle, i + 1, SQL_DESC_CONCISE_TYPE, nullptr, 0, nullptr, &type));
        Check(SQLBindCol(m_handle, i + 1, type == SQL_INTEGER ? SQL_C_SLONG : SQL_C_CHAR,
                         &buffers[i * (LongestText + 1)], LongestText, &lengths[i]));
    }

    long rows = 0;
    for (SQLRETURN result; (result = SQLFetch(m_handle)) != SQL_NO_DATA; ++rows)
        Check(result);
    Check(SQLFreeStmt(m_handle, SQL_CLOSE));
    Check(SQLFreeStmt(m_handle, SQL_UNBIND));
    return rows;
}

long ReadIncidentsPlainly(TestDatabase& database)
{
    PlainStatement select(database, "SELECT * FROM Incident");
    select.Execute();
    const long rows = select.ReadAll();
    database.Connection().Commit();
    return rows;
}
