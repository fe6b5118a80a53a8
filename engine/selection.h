// The end of a statement that says which rows it is for.
#pragma once

#include "engine/odbc/value.h"

#include <string>
#include <utility>

struct KESelection {
    /// Every row.
    KESelection() = default;

    /// What a caller passed, which may be null. It goes through the SQL filter.
    KESelection(const char* callersText) : text(callersText ? callersText : ""), fromCaller(callersText) {}

    /// The engine's own SQL, with a value for each "?".
    KESelection(std::string sql, odbc::Values parameters)
        : text(std::move(sql)), values(std::move(parameters))
    {
    }

    /// This selection if one was given, else the default.
    KESelection Or(KESelection byDefault) const
    {
        if (fromCaller || !text.empty())
            return *this;
        return byDefault;
    }

    std::string text;
    odbc::Values values;
    bool fromCaller = false;
};

/// An empty text is stored as NULL.
inline odbc::Value TextOrNull(const std::string& text)
{
    return text.empty() ? odbc::Value() : odbc::Value(text);
}

/// Where("UserID = ? AND GroupID = ?", user.UserID, group.GroupID)
template <class... Value>
KESelection Where(const std::string& condition, const Value&... values)
{
    return {" WHERE " + condition, {odbc::Value(values)...}};
}

/// The rows that another table links to: Join("Account_Contacts", "Account.Code = AccountCode AND ...", id)
template <class... Value>
KESelection Join(const std::string& table, const std::string& condition, const Value&... values)
{
    return {"," + table + " WHERE " + condition, {odbc::Value(values)...}};
}
