#include "engine/odbc/handle.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <vector>

namespace odbc {

namespace {

/// The PostgreSQL driver adds the connection's last message to a statement's, after ";\n", even when the two
/// are the same: a lost connection would say so twice.
std::string WithoutRepeats(const std::string& message)
{
    static constexpr std::string_view Joint = ";\n";
    std::vector<std::string_view> parts;
    for (std::string_view rest = message;;) {
        const std::size_t end = rest.find(Joint);
        const std::string_view part = rest.substr(0, end);
        if (std::ranges::find(parts, part) == parts.end())
            parts.push_back(part);
        if (end == std::string_view::npos)
            break;
        rest.remove_prefix(end + Joint.size());
    }
    std::string kept(parts.front());
    for (const std::string_view part : std::span(parts).subspan(1))
        kept.append(Joint).append(part);
    return kept;
}

} // namespace

Handle::Handle(SQLSMALLINT type, const Handle* parent) : m_type(type)
{
    if (!SQL_SUCCEEDED(SQLAllocHandle(type, parent ? parent->m_handle : nullptr, &m_handle)))
        throw Error(parent ? parent->ReadDiagnostics() : Diagnostics());
}

Handle::~Handle()
{
    if (m_owned)
        SQLFreeHandle(m_type, m_handle);
}

Diagnostics Handle::ReadDiagnostics() const
{
    Diagnostics diagnostics;
    for (SQLSMALLINT number = 1;; ++number) {
        SQLCHAR state[SQL_SQLSTATE_SIZE + 1] = {};
        SQLCHAR message[SQL_MAX_MESSAGE_LENGTH] = {};
        SQLINTEGER nativeCode = 0;
        SQLSMALLINT length = 0;
        if (!SQL_SUCCEEDED(SQLGetDiagRec(m_type, m_handle, number, state, &nativeCode, message,
                                         sizeof message, &length)))
            return diagnostics;
        diagnostics.push_back(
            {reinterpret_cast<char*>(state), WithoutRepeats(reinterpret_cast<char*>(message)), nativeCode});
    }
}

Diagnostics Handle::Check(SQLRETURN result) const
{
    if (result == SQL_SUCCESS || result == SQL_NO_DATA)
        return {};
    if (result != SQL_SUCCESS_WITH_INFO)
        throw Error(ReadDiagnostics());
    return ReadDiagnostics();
}

} // namespace odbc
