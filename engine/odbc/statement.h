// One statement handle with its bound parameters and columns. Only this folder includes it.
#pragma once

#include "engine/odbc/handle.h"
#include "engine/odbc/value.h"

#include <array>

namespace odbc {

class Statement {
public:
    using WarningSink = std::function<void(const Diagnostics&)>;

    Statement(const Handle& connection, WarningSink onWarnings);

    operator SQLHSTMT() const { return m_handle; }

    /// Throws if a call on this statement failed, and passes its warnings on.
    void Check(SQLRETURN result) const;

    void Prepare(const std::string& sql);

    /// The values must outlive the execution.
    void Bind(const Values& parameters);

    long CountChangedRows() const;

    std::vector<std::string> ColumnNames() const;

    /// The next row of the result, or null at its end.
    const Row* Fetch();

    /// Lets go of the result; the statement stays prepared.
    void Close();

private:
    struct Column {
        std::array<char, 4096> buffer;
        SQLLEN capacity = 0; ///< How much of the buffer is bound.
        SQLLEN length = 0;
        std::string overflow; ///< Holds a text that the buffer is too small for.
    };

    void BindColumns();
    void BindColumn(std::size_t index, SQLLEN capacity);
    std::string_view ReadWhole(std::size_t index);

    std::vector<SQLLEN> m_parameterLengths;
    std::vector<Column> m_columns;
    Row m_row;
    WarningSink m_onWarnings;
    Handle m_handle; ///< Last, so that it is freed before the buffers bound to it.
};

} // namespace odbc
