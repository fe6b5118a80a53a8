#include "platform/reportengine/source/query.h"

namespace reportengine {

Rows Query::Run(const std::vector<std::string>& parameters)
{
    odbc::Values values;
    for (const std::string& parameter : parameters)
        values.push_back(parameter.empty() ? odbc::Value() : odbc::Value(parameter));

    Rows result;
    result.columnNames = m_query.Run(values, [&](const odbc::Row& cells) {
        Row& row = result.rows.emplace_back();
        row.reserve(cells.size());
        for (const odbc::Cell& cell : cells)
            row.emplace_back(cell.text);
    });

    // A driver may put the table's name in front.
    for (std::string& name : result.columnNames)
        name.erase(0, name.rfind('.') + 1);
    return result;
}

} // namespace reportengine
