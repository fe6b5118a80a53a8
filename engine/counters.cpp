#include "engine/counters.h"

#include "engine/failure.h"
#include "engine/odbc/connection.h"
#include "engine/texts.h"
#include "records/util/stamptext.h"

#include <algorithm>
#include <limits>

KECounters::KECounters(odbc::Connection& connection) : m_connection(connection)
{
    // A write comes first: SQLite fails a transaction that reads and then has to wait for a writer.
    const std::string lock = "UPDATE Defaults SET NextStamp = NextStamp";
    // The writer that we waited for may have replaced the row, and its new one needs a second try.
    if (connection.Execute(lock) == 0)
        connection.Execute(lock);
    Merge();
}

std::int32_t KECounters::Next(KECounter counter)
{
    if (At(counter) == std::numeric_limits<std::int32_t>::max())
        Refuse(KESqlState::General, KEText::CounterExhausted);
    return ++At(counter);
}

void KECounters::Skip(KECounter counter, std::int32_t used)
{
    At(counter) = std::max(At(counter), used);
}

void KECounters::Store()
{
    if (m_last == m_stored)
        return;
    m_connection.Execute(
        "UPDATE Defaults SET NextIncidentID = ?, NextContactID = ?, NextStamp = ?",
        {At(KECounter::IncidentId), At(KECounter::ContactId), StampText(At(KECounter::Stamp))});
    m_stored = m_last;
}

void KECounters::Merge()
{
    m_connection.Query("SELECT NextIncidentID, NextContactID, NextStamp FROM Defaults", {},
                       [this](const odbc::Row& row) {
                           for (std::size_t i = 0; i < m_last.size(); ++i) {
                               m_stored[i] = row[i].Integer().value_or(0);
                               m_last[i] = std::max(m_last[i], m_stored[i]);
                           }
                       });
}

void KECounters::ForgetIds()
{
    At(KECounter::IncidentId) = 0;
    At(KECounter::ContactId) = 0;
}
