#include "platform/vcs/workingdirectory.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"

#include <chrono>

namespace fs = std::filesystem;

namespace vcs {
namespace {

constexpr char AsideFolder[] = ".versions";

bool IsBelow(const fs::path& path, const fs::path& directory)
{
    std::error_code error;
    const fs::path relative = fs::weakly_canonical(path, error).lexically_relative(directory);
    if (error || relative.empty())
        return false;
    for (const fs::path& name : relative) {
        if (!ItemPath::IsPlainName(name.native()))
            return false;
    }
    return true;
}

} // namespace

WorkingDirectory::WorkingDirectory(const fs::path& root) : m_root(fs::weakly_canonical(fs::absolute(root))) {}

fs::path WorkingDirectory::PlaceOf(const ItemPath& file) const
{
    return m_root / file.Relative();
}

fs::path WorkingDirectory::PlaceAside(const ItemPath& file, int version) const
{
    return m_root / AsideFolder / std::to_string(version) / file.Relative();
}

bool WorkingDirectory::MayCheckOutTo(const fs::path& path) const
{
    return Contains(path) && !IsBelow(path, m_root / AsideFolder);
}

bool WorkingDirectory::Contains(const fs::path& path) const
{
    return path.is_absolute() && IsBelow(path, m_root);
}

std::optional<std::string> WorkingDirectory::Read(const fs::path& path) const
{
    RequireOrdinaryFile(path);
    RequireInside(path);
    if (!fs::exists(path))
        return std::nullopt;
    return ReadWholeFile(path);
}

void WorkingDirectory::Write(const fs::path& path, const std::string& bytes, bool executable) const
{
    RequireOrdinaryFile(path);
    RequireInside(path);
    fs::create_directories(path.parent_path());
    if (!core::WriteFile(path, bytes))
        throw Failure{core::Format(Text::CannotWrite, path.c_str())};
    if (executable)
        fs::permissions(path, fs::perms::owner_exec, fs::perm_options::add);
}

void WorkingDirectory::RequireInside(const fs::path& path) const
{
    if (!Contains(path))
        throw Failure{core::Format(Text::OutsideWorkingDirectory, path.c_str(), m_root.c_str()),
                      Status::BadPath};
}

std::string ReadWholeFile(const fs::path& path)
{
    RequireOrdinaryFile(path);
    auto bytes = fs::is_regular_file(path) ? core::ReadFile(path) : std::nullopt;
    if (!bytes)
        throw Failure{core::Format(Text::CannotRead, path.c_str())};
    return std::move(*bytes);
}

void RequireOrdinaryFile(const fs::path& path, Status status)
{
    if (const core::FileRefusal refusal = core::RefusalFor(path); refusal != core::FileRefusal::None)
        throw Failure{core::RefusalText(refusal, path), status, Topic::RefusedFile};
}

void SetWritable(const fs::path& path, bool writable)
{
    using enum fs::perms;
    if (writable)
        fs::permissions(path, owner_write, fs::perm_options::add);
    else
        fs::permissions(path, owner_write | group_write | others_write, fs::perm_options::remove);
}

void SetModificationTime(const fs::path& path, std::int64_t time)
{
    const std::chrono::sys_seconds moment{std::chrono::seconds(time)};
    fs::last_write_time(path, std::chrono::file_clock::from_sys(moment));
}

} // namespace vcs
