// Ownership of ODBC handles and the test of return codes. Only this folder includes it.
#pragma once

#include "engine/odbc/error.h"

#include <sql.h>
#include <sqlext.h>

namespace odbc {

class Handle {
public:
    /// Allocates a handle of the SQL_HANDLE_ type; only an environment has no parent.
    Handle(SQLSMALLINT type, const Handle* parent);
    /// Refers to a connection handle that stays its owner's to free.
    explicit Handle(SQLHDBC borrowed) : m_type(SQL_HANDLE_DBC), m_handle(borrowed), m_owned(false) {}
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    operator SQLHANDLE() const { return m_handle; }

    Diagnostics ReadDiagnostics() const;

    /// Throws if a call on this handle failed, and returns its warnings otherwise.
    Diagnostics Check(SQLRETURN result) const;

private:
    SQLSMALLINT m_type;
    SQLHANDLE m_handle = SQL_NULL_HANDLE;
    bool m_owned = true;
};

/// ODBC takes input texts as pointers to mutable unsigned characters.
inline SQLCHAR* Chars(const std::string& text)
{
    return reinterpret_cast<SQLCHAR*>(const_cast<char*>(text.c_str()));
}

} // namespace odbc
