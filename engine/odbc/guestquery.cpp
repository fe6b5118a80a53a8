#include "engine/odbc/guestquery.h"

#include "engine/odbc/statement.h"

namespace odbc {

GuestQuery::GuestQuery(void* connection, const std::string& sql)
    : m_statement(std::make_unique<Statement>(Handle(connection), [](const Diagnostics&) {}))
{
    m_statement->Prepare(sql);
}

GuestQuery::~GuestQuery() = default;

std::vector<std::string> GuestQuery::Run(const Values& parameters, const RowHandler& onRow)
{
    m_statement->Bind(parameters);
    m_statement->Check(SQLExecute(*m_statement));
    auto names = m_statement->ColumnNames();
    while (const Row* row = m_statement->Fetch())
        onRow(*row);
    m_statement->Close();
    return names;
}

} // namespace odbc
