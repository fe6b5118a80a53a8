#include "tests/engine/faults/failingodbc.h"

#include <sql.h>
#include <sqlext.h>

#include <dlfcn.h>

namespace {

FailingCall* armed = nullptr;

template <class... Argument>
SQLRETURN FailOrForward(const char* function, Argument... arguments)
{
    if (FailingCall::Strikes(function))
        return SQL_ERROR;
    return reinterpret_cast<SQLRETURN (*)(Argument...)>(dlsym(RTLD_NEXT, function))(arguments...);
}

} // namespace

FailingCall::FailingCall(int number) : m_countdown(number)
{
    armed = this;
}

FailingCall::~FailingCall()
{
    armed = nullptr;
}

bool FailingCall::Strikes(const char* function)
{
    if (!armed || --armed->m_countdown != 0)
        return false;
    armed->m_function = function;
    return true;
}

// A program's own definitions take precedence over those of its libraries.

SQLRETURN SQLAllocHandle(SQLSMALLINT type, SQLHANDLE parent, SQLHANDLE* handle)
{
    return FailOrForward(__func__, type, parent, handle);
}

SQLRETURN SQLConnect(SQLHDBC connection, SQLCHAR* source, SQLSMALLINT sourceLength, SQLCHAR* user,
                     SQLSMALLINT userLength, SQLCHAR* password, SQLSMALLINT passwordLength)
{
    return FailOrForward(__func__, connection, source, sourceLength, user, userLength, password,
                         passwordLength);
}

SQLRETURN SQLSetConnectAttr(SQLHDBC connection, SQLINTEGER attribute, SQLPOINTER value, SQLINTEGER length)
{
    return FailOrForward(__func__, connection, attribute, value, length);
}

SQLRETURN SQLPrepare(SQLHSTMT statement, SQLCHAR* text, SQLINTEGER length)
{
    return FailOrForward(__func__, statement, text, length);
}

SQLRETURN SQLBindParameter(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT direction, SQLSMALLINT cType,
                           SQLSMALLINT sqlType, SQLULEN size, SQLSMALLINT digits, SQLPOINTER value,
                           SQLLEN capacity, SQLLEN* length)
{
    return FailOrForward(__func__, statement, number, direction, cType, sqlType, size, digits, value,
                         capacity, length);
}

SQLRETURN SQLExecute(SQLHSTMT statement)
{
    return FailOrForward(__func__, statement);
}

SQLRETURN SQLRowCount(SQLHSTMT statement, SQLLEN* count)
{
    return FailOrForward(__func__, statement, count);
}

SQLRETURN SQLNumResultCols(SQLHSTMT statement, SQLSMALLINT* count)
{
    return FailOrForward(__func__, statement, count);
}

SQLRETURN SQLBindCol(SQLHSTMT statement, SQLUSMALLINT number, SQLSMALLINT type, SQLPOINTER value,
                     SQLLEN capacity, SQLLEN* length)
{
    return FailOrForward(__func__, statement, number, type, value, capacity, length);
}

SQLRETURN SQLFetch(SQLHSTMT statement)
{
    return FailOrForward(__func__, statement);
}

SQLRETURN SQLFreeStmt(SQLHSTMT statement, SQLUSMALLINT option)
{
    return FailOrForward(__func__, statement, option);
}

SQLRETURN SQLEndTran(SQLSMALLINT type, SQLHANDLE handle, SQLSMALLINT completion)
{
    return FailOrForward(__func__, type, handle, completion);
}

SQLRETURN SQLCancel(SQLHSTMT statement)
{
    return FailOrForward(__func__, statement);
}
