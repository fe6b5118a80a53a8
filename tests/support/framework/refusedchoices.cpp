#include "tests/support/framework/refusedchoices.h"

#include "platform/core/fileguard.h"
#include "tests/support/windows/windowtest.h"

#include <functional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {

/// One line per entry below the folder. It opens no file, since closing one of the database's would drop
/// the driver's locks.
std::string Snapshot(const fs::path& folder)
{
    std::set<std::string> lines;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        struct stat status {};
        lstat(entry.path().c_str(), &status);
        std::ostringstream line;
        line << entry.path().native() << " mode " << std::oct << status.st_mode << std::dec << " inode "
             << status.st_ino << " links " << status.st_nlink << " size " << status.st_size << " changed "
             << status.st_mtim.tv_sec << '.' << status.st_mtim.tv_nsec;
        lines.insert(line.str());
    }
    std::string snapshot;
    for (const std::string& line : lines)
        snapshot += line + '\n';
    return snapshot;
}

} // namespace

RefusedChoices::RefusedChoices(const TestDatabase& database, const fs::path& folder,
                               const std::string& extension)
{
    const fs::path file = database.File();
    const fs::path data = file.parent_path();
    fs::create_directories(folder);
    const auto named = [&](const char* name) { return folder / (name + extension); };

    fs::create_hard_link(file, named("hardlink"));
    fs::create_symlink(file, named("symlink"));
    if (mkfifo(named("pipe").c_str(), 0600) != 0)
        throw std::runtime_error("No pipe could be made");
    fs::create_directory(named("folder"));

    m_paths = {
        {"the database", file},
        {"a journal that does not exist yet", data / (file.filename().native() + "-wal"), false},
        {"a hard link", named("hardlink")},
        {"a symbolic link", named("symlink")},
        {"a path through ..", data / ".." / data.filename() / "." / file.filename()},
        {"a device", "/dev/zero"},
        {"a pipe", named("pipe")},
        {"a folder", named("folder"), true, true},
    };
    for (const RefusedChoice& refused : m_paths) {
        if (core::RefusalFor(refused.path) == core::FileRefusal::None)
            throw std::runtime_error("The engine has not guarded " + refused.path.native());
    }
    m_watched = {data, folder};
    for (const fs::path& watched : m_watched)
        m_before += Snapshot(watched);
}

std::vector<RefusedChoice> RefusedChoices::Choosable(FileChoice choice) const
{
    std::vector<RefusedChoice> paths;
    for (const RefusedChoice& refused : m_paths) {
        const bool offered = !refused.isFolder && (refused.exists || choice != FileChoice::ToOpen) &&
                             (choice != FileChoice::ToSave || refused.path.has_extension());
        if (offered)
            paths.push_back(refused);
    }
    return paths;
}

std::string RefusedChoices::Refusal(const fs::path& path)
{
    const std::string text = core::RefusalText(core::RefusalFor(path), path);
    return text.substr(text.find(path.native()) + path.native().size());
}

std::string RefusedChoices::Changes() const
{
    std::string now;
    for (const fs::path& watched : m_watched)
        now += Snapshot(watched);
    return now == m_before ? std::string() : "Before:\n" + m_before + "After:\n" + now;
}

std::vector<fs::path> FoldersHoldingRefused(const TestDatabase& database, const fs::path& parent,
                                            const std::string& name)
{
    const std::function<void(const fs::path&)> makers[] = {
        [&](const fs::path& file) { fs::create_hard_link(database.File(), file); },
        [&](const fs::path& file) { fs::create_symlink(database.File(), file); },
        [](const fs::path& file) {
            if (mkfifo(file.c_str(), 0600) != 0)
                throw std::runtime_error("No pipe could be made");
        },
        [](const fs::path& file) { fs::create_directory(file); },
    };
    std::vector<fs::path> folders;
    for (const auto& make : makers) {
        folders.push_back(parent / ("holder" + std::to_string(folders.size())));
        fs::create_directories(folders.back());
        make(folders.back() / name);
    }
    return folders;
}

void ExpectRefusedChoice(WindowSession& session, const RefusedChoice& refused, FileChoice choice)
{
    session.ExpectFileDialog(refused.path);
    if (choice == FileChoice::ToSave && refused.exists)
        session.ExpectMessage("already exists", ui::Answer::Yes);
    session.ExpectMessage(RefusedChoices::Refusal(refused.path));
    session.ExpectFileDialog({});
}
