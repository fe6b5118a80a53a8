#include "engine/odbc/handle.h"

namespace odbc {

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
        diagnostics.push_back({reinterpret_cast<char*>(state), reinterpret_cast<char*>(message), nativeCode});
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
