#include "engine/datasource/odbcini.h"

#include "engine/datasource/datasource.h"
#include "engine/odbc/datasources.h"
#include "platform/core/files.h"
#include "platform/core/text.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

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
    // The driver would only pretend to begin and end transactions, and commit each statement of a save.
    {"NoTXN", "0", "0"},
};

/// Room for the longest path that the driver takes, and more.
constexpr int SettingBytes = 1024;

/// The keys of the data source's entry.
std::vector<std::string> Keys(const std::string& name)
{
    // The driver manager lists them one after another, each ended by a zero byte.
    std::vector<char> list(16 * SettingBytes);
    const int length = std::max(0, SQLGetPrivateProfileString(name.c_str(), nullptr, "", list.data(),
                                                              static_cast<int>(list.size()), "odbc.ini"));
    std::vector<std::string> keys;
    for (const char* key = list.data(); key < list.data() + length && *key; key += std::strlen(key) + 1)
        keys.emplace_back(key);
    return keys;
}

bool IsHeld(std::string_view key)
{
    return std::ranges::any_of(HeldSettings,
                               [&](const Held& held) { return core::EqualNoCase(key, held.key); });
}

/// A connection string that stands for the data source `name` without naming it: the overrules first, then
/// its driver and every setting of its entry that is not held.
std::string WithoutName(const std::string& name, const std::string& overrules)
{
    const auto carried = [&](const char* key) {
        std::string value = Setting(name, key);
        if (value.find(';') != std::string::npos)
            throw Error(
                "The data source " + name +
                " has settings that Korvane must overrule to keep its saves whole, and cannot: its name "
                "holds a \";\" or begins with \"{\", and so does its setting " +
                key + ". Give the data source a name without them.");
        return value;
    };
    std::string text = "Driver=" + carried("Driver") + ";";
    for (const std::string& key : Keys(name)) {
        if (!core::EqualNoCase(key, "Driver") && !IsHeld(key))
            text += key + "=" + carried(key.c_str()) + ";";
    }
    return overrules + text;
}

} // namespace

std::string Setting(const std::string& section, const char* key, const char* file)
{
    char setting[SettingBytes] = {};
    SQLGetPrivateProfileString(section.c_str(), key, "", setting, sizeof setting, file);
    return std::string(core::Trim(setting));
}

Attributes SqliteAttributes(const fs::path& file)
{
    return {{"Driver", "SQLite3"},
            {"Database", file.string()},
            {"NoCreat", "1"},
            {"SyncPragma", "FULL"},
            {"Timeout", "60000"}};
}

std::string SafeConnectionAttributes(const std::string& name, const std::string& first)
{
    // Only SQLite's driver knows these settings; a data source that names none of them is left as it is.
    std::string overrules = first;
    for (const auto& [key, value, instead] : HeldSettings) {
        const std::string setting = Setting(name, key);
        if (!setting.empty() && !(value && core::EqualNoCase(setting, value)))
            overrules += std::string(key) + "=" + instead + ";";
    }
    // The driver would read the entry of the data source under a name cut short at a ";", and with it
    // nothing of what the overrules hold it to.
    if (overrules.empty() || odbc::CarriesDataSourceName(name))
        return overrules;
    return WithoutName(name, overrules);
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
