#include "engine/sqlfilter.h"

#include "engine/failure.h"
#include "engine/odbc/sqlitefiles.h"
#include "engine/rows/dates.h"
#include "engine/texts.h"
#include "platform/core/text.h"
#include "records/util/datetime.h"

#include <optional>

namespace {

bool IsWordCharacter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

/// What a backslash before a literal's closing mark means.
enum class Backslash { Ordinary, Protects };

class Filter {
public:
    Filter(std::string_view sql, std::string_view userId, std::int32_t now, Backslash backslash)
        : m_rest(sql), m_userId(userId), m_now(now), m_backslash(backslash)
    {
    }

    /// Nothing if the text cannot be read with this meaning of the backslash.
    std::optional<std::string> Run()
    {
        while (!m_rest.empty())
            if (!Step())
                return std::nullopt;
        return m_output;
    }

private:
    bool Step()
    {
        if (IsWordCharacter(m_rest.front())) {
            CopyWord();
            return true;
        }
        switch (const char c = Take()) {
        case '\'':
        case '"':
        case '#':
            return CopyLiteral(c);
        case '$':
            ExpandVariable();
            return true;
        case '\\':
            m_output += c;
            return m_backslash == Backslash::Protects;
        // The brackets and the back quote enclose names on some databases, and could hide a quote from us.
        case ';':
        case '?':
        case '[':
        case '`':
            return false;
        default:
            m_output += c;
            return !m_output.ends_with("--") && !m_output.ends_with("/*");
        }
    }

    char Take()
    {
        const char c = m_rest.front();
        m_rest.remove_prefix(1);
        return c;
    }

    bool Skip(std::string_view text)
    {
        const bool found = m_rest.starts_with(text);
        if (found)
            m_rest.remove_prefix(text.size());
        return found;
    }

    void CopyWord()
    {
        std::string word;
        while (!m_rest.empty() && IsWordCharacter(m_rest.front()))
            word += Take();
        m_sawCase = m_sawCase || core::EqualNoCase(word, "CASE");
        const bool isColumn = core::EqualNoCase(word, "When") && (!m_sawCase || m_output.ends_with('.'));
        m_output += isColumn ? "\"When\"" : word;
    }

    bool CopyLiteral(char mark)
    {
        std::string text;
        while (!m_rest.empty()) {
            const char c = Take();
            const bool isProtected = m_backslash == Backslash::Protects && text.ends_with('\\');
            if (c == mark && !isProtected && !Skip({&mark, 1})) {
                WriteLiteral(mark == '#' ? DateLiteral(text) : text);
                return true;
            }
            text += c;
        }
        return false;
    }

    static std::string DateLiteral(const std::string& text)
    {
        const KSTime date = KSDateTime::Parse(text);
        if (date == NullTime)
            Refuse(KESqlState::Syntax, core::Format(KEText::NotADate, text.c_str()));
        return FormatStoredDate(date);
    }

    void ExpandVariable()
    {
        if (Skip("USERID"))
            WriteLiteral(m_userId);
        else if (Skip("TIME"))
            WriteLiteral(FormatStoredDate(m_now));
    }

    void WriteLiteral(std::string_view text)
    {
        // A letter before the quote would make it another kind of literal, with escapes of its own.
        if (!m_output.empty() && IsWordCharacter(m_output.back()))
            m_output += ' ';
        m_output += QuoteText(text);
    }

    std::string_view m_rest;
    std::string_view m_userId;
    std::int32_t m_now;
    Backslash m_backslash;
    bool m_sawCase = false;
    std::string m_output;
};

} // namespace

KEDialect KEDialect::Of(std::string_view dbmsName)
{
    if (core::StartsWithNoCase(dbmsName, "SQLite"))
        return {.checksPassword = false,
                .journalQuery = "PRAGMA journal_mode",
                .journal = odbc::SqliteJournal(),
                .storedBytes = "coalesce(length(CAST(%s AS BLOB)), 0)",
                .holdsZero = "(coalesce(instr(%s, char(0)), 0) > 0)",
                // A connection without a journal, or with one in memory only, cannot take back half a save
                // that it was killed in. The change to a rollback journal takes no lock.
                .durableJournals = {"wal", "delete", "truncate", "persist"},
                .durableJournalStatement = "PRAGMA journal_mode = DELETE",
                // How each database waits: engine/odbc/connection.h.
                .sessionStatements = {"PRAGMA synchronous = FULL", "PRAGMA busy_timeout = 0"},
                .retriedStatements = odbc::WaitPolicy::Statements::First,
                .retriesCommit = true};
    if (core::StartsWithNoCase(dbmsName, "PostgreSQL"))
        return {.clockQuery = "SELECT FLOOR(EXTRACT(EPOCH FROM clock_timestamp()))",
                .snapshotStatement = "SET TRANSACTION ISOLATION LEVEL REPEATABLE READ",
                .lockTimeoutStatement = "SET lock_timeout = ",
                .retriedStatements = odbc::WaitPolicy::Statements::Any};
    return {};
}

std::string PortableState(const odbc::Diagnostic& diagnostic)
{
    const bool noTable = diagnostic.state == "42P01" || diagnostic.state == "42S02" ||
                         diagnostic.message.find("no such table") != std::string::npos;
    if (noTable)
        return KESqlState::NoTable;
    // SQLite's SQLITE_BUSY and SQLITE_LOCKED; PostgreSQL's lock_not_available.
    constexpr std::int32_t SqliteBusy = 5;
    constexpr std::int32_t SqliteLocked = 6;
    const bool sqlite = diagnostic.message.starts_with("[SQLite]");
    // SQLite's SQLITE_IOERR and SQLITE_CANTOPEN, as it reports a file that it could not open or lock for
    // want of a descriptor, which only the lock layer can tell.
    constexpr std::int32_t SqliteIoError = 10;
    constexpr std::int32_t SqliteCannotOpen = 14;
    constexpr std::int32_t PrimaryCode = 0xff;
    const std::int32_t sqliteCode = diagnostic.nativeCode & PrimaryCode;
    if (sqlite && (sqliteCode == SqliteIoError || sqliteCode == SqliteCannotOpen) &&
        odbc::SqliteRanOutOfDescriptors())
        return KESqlState::TooManyFiles;
    const bool busy =
        (sqlite && (diagnostic.nativeCode == SqliteBusy || diagnostic.nativeCode == SqliteLocked)) ||
        diagnostic.state == "55P03";
    return busy ? KESqlState::Busy : diagnostic.state;
}

bool IsBusy(const odbc::Diagnostics& diagnostics)
{
    return !diagnostics.empty() && PortableState(diagnostics.front()) == KESqlState::Busy;
}

std::string QuoteText(std::string_view text)
{
    std::string literal = "'";
    for (const char c : text)
        literal.append(c == '\'' ? 2 : 1, c);
    return literal + "'";
}

std::string FilterSql(std::string_view sql, std::string_view userId, std::int32_t now)
{
    // A text whose quotes are doubled always passes the first reading, so a value that ends in a backslash
    // cannot leave its literal. One that protects a quote with a backslash never does.
    for (const Backslash backslash : {Backslash::Ordinary, Backslash::Protects})
        if (auto filtered = Filter(sql, userId, now, backslash).Run())
            return std::move(*filtered);
    Refuse(KESqlState::Syntax, KEText::BadSelection);
}
