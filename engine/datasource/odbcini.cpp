#include "engine/datasource/odbcini.h"

#include "engine/datasource/datasource.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include <odbcinst.h>
#include <pwd.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace datasource {
namespace {

/// Where the driver manager looks; it asks the user database for the home directory, not HOME.
fs::path UserFile()
{
    if (const std::string_view named = core::View(std::getenv("ODBCINI")); !named.empty())
        return named;
    const passwd* user = getpwuid(getuid());
    return fs::path(user ? user->pw_dir : "/home") / ".odbc.ini";
}

constexpr char JournalKey[] = "JournalMode";

/// "Key = Value" of a line, with the key trimmed; nothing for a section, a comment or a blank line.
std::string_view KeyOf(std::string_view line)
{
    const std::size_t equals = line.find('=');
    return equals == line.npos ? std::string_view() : core::Trim(line.substr(0, equals));
}

/// Rewrites the value of `key` in the section `name` of the user's file, leaving every other line as it is.
/// False when the file has no such line.
bool Rewrite(const std::string& name, std::string_view key, std::string_view value)
{
    const fs::path file = UserFile();
    const std::optional<std::string> text = core::ReadFile(file);
    if (!text)
        return false;

    std::istringstream lines(*text);
    std::string rewritten;
    bool inSection = false;
    bool found = false;
    for (std::string line; std::getline(lines, line);) {
        const std::string_view trimmed = core::Trim(line);
        if (trimmed.starts_with('['))
            inSection = core::EqualNoCase(trimmed, "[" + name + "]");
        else if (inSection && core::EqualNoCase(KeyOf(line), key)) {
            line = std::string(key) + " = " + std::string(value);
            found = true;
        }
        rewritten += line + "\n";
    }
    return found && core::WriteFile(file, rewritten);
}

} // namespace

bool IsRollbackJournal(std::string_view mode)
{
    constexpr const char* rollbackJournals[] = {"TRUNCATE", "DELETE", "PERSIST"};
    return std::ranges::any_of(rollbackJournals,
                               [&](const char* journal) { return core::EqualNoCase(mode, journal); });
}

Attributes SqliteAttributes(const fs::path& file)
{
    return {{"Driver", "SQLite3"},     {"Database", file.string()}, {"NoCreat", "1"},
            {JournalKey, SafeJournal}, {"SyncPragma", "FULL"},      {"Timeout", "60000"}};
}

std::string SafeConnectionAttributes(const std::string& name)
{
    // Only SQLite's driver knows the setting; without it the driver leaves the journal as the file has it,
    // which the engine looks at once connected.
    char mode[64] = {};
    SQLGetPrivateProfileString(name.c_str(), JournalKey, "", mode, sizeof mode, "odbc.ini");
    if (!*mode || IsRollbackJournal(mode))
        return {};
    // A data source of the system's is left to its administrator, and overruled at every connection.
    Rewrite(name, JournalKey, SafeJournal);
    return std::string(JournalKey) + "=" + SafeJournal + ";";
}

void Register(const std::string& name, const Attributes& attributes)
{
    // The driver manager's own writer would drop the file's comments, and rewrites it in place.
    const fs::path file = UserFile();
    std::error_code ignored;
    const bool exists = fs::exists(file, ignored);
    std::optional<std::string> text = exists ? core::ReadFile(file) : std::string();
    if (!text)
        throw Error("The file " + file.string() + " cannot be read.");

    *text += (text->empty() ? "[" : "\n[") + name + "]\n";
    for (const auto& [key, value] : attributes)
        *text += key + " = " + value + "\n";

    fs::create_directories(file.parent_path(), ignored);
    if (!core::WriteFile(file, *text, exists ? core::FileAccess::Ordinary : core::FileAccess::Private))
        throw Error("The file " + file.string() + " cannot be written.");
}

} // namespace datasource
