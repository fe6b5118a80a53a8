#include "engine/datasource/datasource.h"

#include "engine/datasource/databasefile.h"
#include "engine/datasource/odbcini.h"
#include "engine/datasource/schema.h"
#include "engine/datasource/startingrows.h"
#include "engine/odbc/connection.h"
#include "engine/odbc/datasources.h"
#include "engine/odbc/sqlitefiles.h"
#include "platform/core/fileguard.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"
#include "records/user.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace datasource {
namespace {

constexpr std::size_t NameBytes = 32;  ///< ODBC's limit.
constexpr std::size_t PathBytes = 500; ///< The SQLite driver cuts longer ones.

/// Whether the text would come back unchanged from odbc.ini and from a connection string.
bool IsPlain(std::string_view text, std::string_view forbidden)
{
    return !text.empty() && core::Trim(text) == text && text.find_first_of(forbidden) == text.npos &&
           std::ranges::none_of(text, [](unsigned char byte) { return byte < ' '; });
}

bool Exists(const std::string& name)
{
    return std::ranges::any_of(List(), [&](const auto& known) { return core::EqualNoCase(known, name); });
}

void CheckNewName(const std::string& name)
{
    const bool reserved = core::EqualNoCase(name, "ODBC") || core::EqualNoCase(name, "ODBC Data Sources");
    if (reserved || name.size() > NameBytes || !IsPlain(name, "[]{}(),;?*=!@\\"))
        throw Error("A data source needs a name of at most 32 characters, without any of []{}(),;?*=!@\\.");
    if (Exists(name))
        throw Error("The data source " + name + " exists already.");
}

void Check(const Administrator& administrator)
{
    if (administrator.userId.empty() || core::CountCharacters(administrator.userId) > KSUser::IdLimit)
        throw Error("The administrator needs a user id of at most 128 characters.");
    if (administrator.password.empty() ||
        core::CountCharacters(administrator.password) > KSUser::PasswordLimit)
        throw Error("The administrator needs a password of at most 12 characters.");
}

/// The file holds passwords, so it is the owner's alone until they share it.
void CreateEmptyFile(const fs::path& file)
{
    if (file.string().size() > PathBytes || !IsPlain(file.string(), ";"))
        throw Error("The database needs a path of at most 500 characters, without a semicolon.");
    // Even a file that is not there yet may be another database's journal.
    if (const core::FileRefusal refusal = core::RefusalFor(file); refusal != core::FileRefusal::None)
        throw Error(core::RefusalText(refusal, file));
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        throw Error("The file " + file.string() + " cannot be created: " + std::strerror(errno) + ".");
    close(descriptor);
}

std::string ConnectionString(const Attributes& attributes)
{
    std::string text;
    for (const auto& [key, value] : attributes)
        text += key + "=" + value + ";";
    return text;
}

bool HoldsKorvaneTables(odbc::Connection& database)
{
    bool found = false;
    database.QueryTables("%", "TABLE", [&](const odbc::Row& table) {
        constexpr std::size_t NameColumn = 2;
        found = found || core::EqualNoCase(table[NameColumn].text, "Defaults");
    });
    return found;
}

void Refuse(const std::string& refusal)
{
    if (!refusal.empty())
        throw Error(refusal);
}

/// `address` is whatever a connection can be made from.
void FillDatabase(const auto& address, const Administrator& administrator)
{
    try {
        odbc::Connection database(address);
        const bool filled = HoldsKorvaneTables(database);
        if (const std::optional<DatabaseFile> file = DatabaseFile::Of(database))
            Refuse(file->ConnectionRefusal());
        if (filled)
            throw Error("The data source holds a Korvane database already.");
        CreateTables(database);
        InsertStartingRows(database, administrator);
        database.Commit();
    } catch (const odbc::Error& error) {
        throw Error(std::string("The database cannot be set up: ") + error.what());
    }
}

} // namespace

std::vector<std::string> List()
{
    try {
        return odbc::DataSources();
    } catch (const odbc::Error&) {
        return {};
    }
}

void Create(const std::string& name, const fs::path& file, const Administrator& administrator)
{
    CheckNewName(name);
    Check(administrator);

    std::error_code ignored;
    const fs::path path = fs::absolute(file, ignored);
    CreateEmptyFile(path);
    bool registered = false;
    const core::ScopeExit removeUnlessRegistered([&] {
        if (!registered)
            fs::remove(path, ignored);
    });

    const Attributes attributes = SqliteAttributes(path);
    FillDatabase(ConnectionString(attributes), administrator);
    odbc::SetSqliteJournal(path, odbc::SqliteJournal());
    Register(name, attributes);
    registered = true;
}

void Fill(const std::string& name, const Administrator& administrator)
{
    Check(administrator);
    if (!Exists(name))
        throw Error("There is no data source named " + name + ".");
    FillDatabase(odbc::Credentials{.dataSource = name,
                                   .user = administrator.userId,
                                   .password = administrator.password,
                                   .attributes = SafeConnectionAttributes(name)},
                 administrator);
}

} // namespace datasource
