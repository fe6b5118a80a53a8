#include "engine/odbc/statement.h"

#include <algorithm>

namespace odbc {
namespace {

constexpr std::string_view TruncatedState = "01004";

/// A driver may fill all that is bound, for every row, so a column gets its whole buffer only once it needs
/// it.
constexpr SQLLEN FirstCapacity = 256;

} // namespace

Statement::Statement(const Handle& connection, WarningSink onWarnings)
    : m_onWarnings(std::move(onWarnings)), m_handle(SQL_HANDLE_STMT, &connection)
{
}

void Statement::Check(SQLRETURN result) const
{
    if (result == SQL_SUCCESS)
        return;
    auto warnings = m_handle.Check(result);
    // Nothing is lost to a short buffer: ReadWhole gets the rest.
    std::erase_if(warnings, [](const Diagnostic& warning) { return warning.state == TruncatedState; });
    if (!warnings.empty())
        m_onWarnings(warnings);
}

void Statement::Prepare(const std::string& sql)
{
    Check(SQLPrepare(m_handle, Chars(sql), SQL_NTS));
}

void Statement::Bind(const Values& parameters)
{
    m_parameterLengths.assign(parameters.size(), 0);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        SQLLEN& length = m_parameterLengths[i];
        const auto bind = [&](SQLSMALLINT cType, SQLSMALLINT sqlType, const void* data) {
            const SQLLEN size = std::max<SQLLEN>(length, 0);
            Check(SQLBindParameter(m_handle, static_cast<SQLUSMALLINT>(i + 1), SQL_PARAM_INPUT, cType,
                                   sqlType, size, 0, const_cast<void*>(data), size, &length));
        };

        if (const auto* text = std::get_if<std::string>(&parameters[i])) {
            length = std::ssize(*text);
            bind(SQL_C_CHAR, SQL_VARCHAR, text->c_str());
        } else if (const auto* integer = std::get_if<std::int32_t>(&parameters[i])) {
            bind(SQL_C_SLONG, SQL_INTEGER, integer);
        } else if (const auto* number = std::get_if<double>(&parameters[i])) {
            bind(SQL_C_DOUBLE, SQL_DOUBLE, number);
        } else {
            length = SQL_NULL_DATA;
            bind(SQL_C_CHAR, SQL_VARCHAR, "");
        }
    }
}

long Statement::CountChangedRows() const
{
    SQLLEN count = 0;
    Check(SQLRowCount(m_handle, &count));
    return count;
}

std::vector<std::string> Statement::ColumnNames() const
{
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_handle, &count));
    std::vector<std::string> names;
    for (SQLUSMALLINT number = 1; number <= count; ++number) {
        SQLCHAR name[256] = {};
        Check(
            SQLDescribeCol(m_handle, number, name, sizeof name, nullptr, nullptr, nullptr, nullptr, nullptr));
        names.emplace_back(reinterpret_cast<char*>(name));
    }
    return names;
}

void Statement::BindColumns()
{
    SQLSMALLINT count = 0;
    Check(SQLNumResultCols(m_handle, &count));
    m_columns.resize(count);
    m_row.resize(count);
    for (std::size_t i = 0; i < m_columns.size(); ++i)
        BindColumn(i, FirstCapacity);
}

void Statement::BindColumn(std::size_t index, SQLLEN capacity)
{
    Column& column = m_columns[index];
    Check(SQLBindCol(m_handle, static_cast<SQLUSMALLINT>(index + 1), SQL_C_CHAR, column.buffer.data(),
                     capacity, &column.length));
    column.capacity = capacity;
}

const Row* Statement::Fetch()
{
    if (m_columns.empty())
        BindColumns();

    const SQLRETURN result = SQLFetch(m_handle);
    if (result == SQL_NO_DATA)
        return nullptr;
    Check(result);

    for (std::size_t i = 0; i < m_columns.size(); ++i) {
        const Column& column = m_columns[i];
        if (column.length == SQL_NULL_DATA)
            m_row[i].text = {};
        else if (column.length >= 0 && column.length < column.capacity)
            m_row[i].text = {column.buffer.data(), static_cast<std::size_t>(column.length)};
        else
            m_row[i].text = ReadWhole(i);
    }
    return &m_row;
}

std::string_view Statement::ReadWhole(std::size_t index)
{
    Column& column = m_columns[index];
    std::string& text = column.overflow;
    text.clear();
    // The reported length is only a hint: a driver need not know it.
    const SQLLEN piece = std::max(column.length, std::ssize(column.buffer));
    for (;;) {
        const std::size_t start = text.size();
        text.resize(start + piece);
        SQLLEN remaining = 0;
        const SQLRETURN result = SQLGetData(m_handle, static_cast<SQLUSMALLINT>(index + 1), SQL_C_CHAR,
                                            text.data() + start, piece + 1, &remaining);
        Check(result);
        if (result == SQL_NO_DATA)
            remaining = 0;
        if (remaining != SQL_NO_TOTAL && remaining <= piece) {
            text.resize(start + std::max<SQLLEN>(remaining, 0));
            if (column.capacity == FirstCapacity)
                BindColumn(index, std::ssize(column.buffer));
            return text;
        }
    }
}

void Statement::Close()
{
    Check(SQLFreeStmt(m_handle, SQL_CLOSE));
}

} // namespace odbc
