#include "engine/datasource/odbcini.h"

#include "engine/datasource/datasource.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <cstdlib>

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

/// The settings of SQLite's driver that no data source may change, with what a connection says instead.
struct Held {
    const char* key;
    const char* value;
    const char* instead;
};
constexpr Held HeldSettings[] = {
    // The engine puts the file into its journal itself, at once or at a later connection; the driver would
    // wait for as long as its timeout while another program reads, and then go on all the same. A blank
    // leaves the journal alone.
    {"JournalMode", nullptr, " "},
    {"SyncPragma", "FULL", "FULL"},
};

} // namespace

Attributes SqliteAttributes(const fs::path& file)
{
    return {{"Driver", "SQLite3"},
            {"Database", file.string()},
            {"NoCreat", "1"},
            {"SyncPragma", "FULL"},
            {"Timeout", "60000"}};
}

std::string SafeConnectionAttributes(const std::string& name)
{
    // Only SQLite's driver knows these settings; a data source that names none of them is left as it is.
    std::string overrules;
    for (const auto& [key, value, instead] : HeldSettings) {
        char setting[64] = {};
        SQLGetPrivateProfileString(name.c_str(), key, "", setting, sizeof setting, "odbc.ini");
        if (*setting && !(value && core::EqualNoCase(core::Trim(setting), value)))
            overrules += std::string(key) + "=" + instead + ";";
    }
    return overrules;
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
