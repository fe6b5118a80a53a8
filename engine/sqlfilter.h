// All that differs between databases, and the filter that turns a caller's notation into their SQL.
#pragma once

#include "engine/odbc/connection.h"
#include "engine/odbc/error.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct KEDialect {
    static KEDialect Of(std::string_view dbmsName);

    /// False where anybody can connect, so that the engine must check the stored password itself.
    bool checksPassword = true;
    /// Gives the server's time in seconds since 1970; empty where there is no server.
    std::string clockQuery;
    /// Makes all reads of a transaction see one state; empty where they do anyway.
    std::string snapshotStatement;
    /// Gives the journal mode; empty where there is no choice of journal.
    std::string journalQuery;
    /// The journal that the engine keeps the database in.
    std::string journal;
    // Where a text may hold a zero character, which the driver reads as its end, these two are SQL over the
    // text column named by %s; they are empty where no text holds one.
    /// The bytes that the stored text takes, whatever it holds; 0 for NULL.
    std::string storedBytes;
    /// 1 where the stored text holds a zero character, else 0.
    std::string holdsZero;
    /// The journals that keep a save whole when the program dies during it.
    std::vector<std::string> durableJournals;
    /// Puts a connection in another journal into a durable one, without waiting for other programs.
    std::string durableJournalStatement;
    /// Run on every new connection, so that no setting of the data source can make it less safe.
    std::vector<std::string> sessionStatements;
    /// How a connection waits for what another holds, as engine/odbc/connection.h tells. With a number of
    /// milliseconds after it, the statement has each statement wait at most that long for a lock of another
    /// connection; empty where the driver's own wait is set as it connects.
    std::string lockTimeoutStatement;
    odbc::WaitPolicy::Statements retriedStatements = odbc::WaitPolicy::Statements::None;
    bool retriesCommit = false;
};

/// The diagnostic's SQLSTATE, with one state for a missing table and one for a busy database, whatever the
/// driver calls them.
std::string PortableState(const odbc::Diagnostic& diagnostic);

/// Whether the first diagnostic says that another connection held what the call needed.
bool IsBusy(const odbc::Diagnostics& diagnostics);

/// The text as a literal that the filter and the databases read back unchanged.
std::string QuoteText(std::string_view text);

/// Rewrites literals, dates, $USERID, $TIME and reserved column names. It refuses whatever could end the
/// statement or hide its rest.
std::string FilterSql(std::string_view sql, std::string_view userId, std::int32_t now);
