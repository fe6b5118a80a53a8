#include "engine/datasource/odbcini.h"

#include "engine/datasource/datasource.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <cstdlib>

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

} // namespace

Attributes SqliteAttributes(const fs::path& file)
{
    return {{"Driver", "SQLite3"},  {"Database", file.string()}, {"NoCreat", "1"},
            {"JournalMode", "WAL"}, {"SyncPragma", "FULL"},      {"Timeout", "60000"}};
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
