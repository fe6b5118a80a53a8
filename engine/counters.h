// The id and stamp counters of the Defaults row, for the length of one transaction.
//
// Every writing transaction begins by locking that row. Writers of all processes therefore take turns, which
// makes ids unique and the stamp test decisive, and lets a transaction count in memory.
#pragma once

#include <array>
#include <cstdint>

namespace odbc {
class Connection;
}

enum class KECounter { IncidentId, ContactId, Stamp };

class KECounters {
public:
    /// Waits for the other writers, then reads the counters.
    explicit KECounters(odbc::Connection& connection);

    std::int32_t Next(KECounter counter);

    /// Makes sure that a number which is in use, as in a restored record, is not given out again.
    void Skip(KECounter counter, std::int32_t used);

    /// Writes what was counted; needed before the commit, and before the row is read.
    void Store();

    /// Follows the row after it was written as a record. No counter moves backwards.
    void Merge();

    /// After the row was deleted with the rest of the data, ids start afresh. Stamps go on, because running
    /// programs still hold records with the old ones.
    void ForgetIds();

private:
    using Values = std::array<std::int32_t, 3>;

    std::int32_t& At(KECounter counter) { return m_last[static_cast<std::size_t>(counter)]; }

    odbc::Connection& m_connection;
    Values m_last{}; ///< The last number that each counter gave out.
    Values m_stored{};
};
