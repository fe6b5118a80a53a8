#include "services/sourcecontrol/serverdirectory.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "services/sourcecontrol/sourcecontrol.h"

#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

constexpr std::string_view IncludeKeyword = "#include";

fs::path ServerFileIn(const fs::path& directory)
{
    std::error_code error;
    const fs::path file = directory / KVServerFileName;
    // A link that leads nowhere yet may lead to a file that is refused.
    return fs::exists(fs::symlink_status(file, error)) ? file : directory / core::ToLower(KVServerFileName);
}

/// The directory that the first include names; empty when there is none.
fs::path IncludedDirectory(const std::string& text)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view trimmed = core::Trim(line);
        if (trimmed.starts_with(IncludeKeyword)) {
            const fs::path path = core::Trim(trimmed.substr(IncludeKeyword.size()));
            return core::EqualNoCase(path.filename().native(), KVServerFileName) ? path.parent_path() : path;
        }
    }
    return {};
}

/// Empty when it does not exist.
fs::path Canonical(const fs::path& path)
{
    std::error_code error;
    return fs::canonical(path, error);
}

} // namespace

fs::path FindServerFile(const fs::path& start, std::string* refusal)
{
    std::set<fs::path> visited;
    fs::path directory = Canonical(start);
    while (!directory.empty() && visited.insert(directory).second) {
        const fs::path file = ServerFileIn(directory);
        if (const core::FileRefusal refused = core::RefusalFor(file); refused != core::FileRefusal::None) {
            if (refusal)
                *refusal = core::RefusalText(refused, file);
            break;
        }
        const auto text = core::ReadFile(file);
        if (!text)
            break;
        const fs::path included = Canonical(directory / IncludedDirectory(*text));
        if (included == directory)
            return file;
        directory = included;
    }
    return {};
}
