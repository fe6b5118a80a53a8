#include "platform/vcs/claims.h"

#include "platform/core/files.h"
#include "platform/core/text.h"
#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"

#include <cerrno>
#include <sstream>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace vcs {
namespace {

[[noreturn]] void FailToWrite(const fs::path& path, int error)
{
    const bool denied = error == EACCES || error == EPERM || error == EROFS;
    throw Failure{core::Format(Text::CannotWrite, path.c_str()),
                  denied ? Status::AccessDenied : Status::Failed};
}

std::string TextOf(const ItemPath& file, const Claim& claim)
{
    std::string text;
    for (const std::string& field : {file.Item(), claim.user, claim.host, claim.copy.string(), claim.base})
        text += field + '\n';
    return text + claim.comment;
}

} // namespace

std::optional<Claim> Claims::Find(const ItemPath& file) const
{
    const fs::path path = FileOf(file);
    const auto bytes = core::ReadFile(path);
    if (!bytes) {
        if (fs::exists(path))
            throw Failure{core::Format(Text::CannotRead, path.c_str()), Status::AccessDenied};
        return std::nullopt;
    }

    std::istringstream lines(*bytes);
    Claim claim;
    std::string item, copy;
    for (std::string* field : {&item, &claim.user, &claim.host, &copy, &claim.base})
        std::getline(lines, *field);
    std::getline(lines, claim.comment, '\0');
    claim.copy = copy;
    return claim;
}

bool Claims::Take(const ItemPath& file, const Claim& claim)
{
    if (mkdir(m_directory.c_str(), ACCESSPERMS) != 0 && errno != EEXIST)
        FailToWrite(m_directory, errno);

    // The claim is written whole and then named. The name is refused while another holds the file, and a
    // process that dies on the way leaves no empty claim that names nobody.
    core::NewFile draft(m_directory);
    draft.Stream() << TextOf(file, claim);
    const int error = draft.Name(FileOf(file));
    if (error == 0)
        return true;
    if (error == EEXIST)
        return false;
    FailToWrite(m_directory, error);
}

void Claims::Renew(const ItemPath& file, const Claim& claim)
{
    if (!core::WriteFile(FileOf(file), TextOf(file, claim)))
        FailToWrite(m_directory, errno);
}

void Claims::Release(const ItemPath& file)
{
    if (unlink(FileOf(file).c_str()) != 0 && errno != ENOENT)
        FailToWrite(m_directory, errno);
}

fs::path Claims::FileOf(const ItemPath& file) const
{
    return m_directory / git::Hash(file.Item());
}

} // namespace vcs
