#include "records/streams/filestream.h"

#include "platform/core/files.h"

#include <cerrno>
#include <cstdio>
#include <sstream>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

KSFileResult ResultOfCall(bool succeeded)
{
    if (succeeded)
        return KSFileResult::Ok;
    if (errno == ENOENT)
        return KSFileResult::NoSuchFile;
    return errno == EACCES || errno == EPERM ? KSFileResult::AccessDenied : KSFileResult::Failed;
}

std::string WithLineEnds(std::string_view text, KSFileStream::LineEnds lineEnds)
{
    std::string converted;
    for (const char c : text) {
        if (c == '\n' && lineEnds == KSFileStream::LineEnds::ToCrLf)
            converted += '\r';
        else if (c == '\n' && lineEnds == KSFileStream::LineEnds::ToLf && converted.ends_with('\r'))
            converted.pop_back();
        converted += c;
    }
    return converted;
}

} // namespace

KSFileStream::KSFileStream(const fs::path& path)
    : m_fileName(path.filename()), m_directory(path.parent_path())
{
}

KSFileStream::iostate KSFileStream::Open(openmode mode)
{
    open(GetFullPath(), mode);
    return rdstate();
}

struct stat KSFileStream::Status() const
{
    struct stat status {};
    stat(GetFullPath().c_str(), &status);
    return status;
}

KSFileResult KSFileStream::Remove() const
{
    if (is_open())
        return KSFileResult::IsOpen;
    return m_fileName.empty() ? KSFileResult::NoSuchFile : ResultOfCall(unlink(GetFullPath().c_str()) == 0);
}

KSFileResult KSFileStream::Rename(const std::string& newName, const fs::path& newDirectory)
{
    if (is_open())
        return KSFileResult::IsOpen;
    if (m_fileName.empty() || (newName.empty() && newDirectory.empty()))
        return KSFileResult::NoSuchFile;

    const fs::path target =
        (newDirectory.empty() ? m_directory : newDirectory) / (newName.empty() ? m_fileName : newName);
    const KSFileResult result = ResultOfCall(
        renameat2(AT_FDCWD, GetFullPath().c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0);
    if (result == KSFileResult::Ok) {
        m_fileName = target.filename();
        m_directory = target.parent_path();
    }
    return result;
}

KSFileResult KSFileStream::Copy(const KSFileStream& target, LineEnds lineEnds) const
{
    const std::optional<std::string> bytes = core::ReadFile(GetFullPath());
    return ResultOfCall(bytes && core::WriteFile(target.GetFullPath(), WithLineEnds(*bytes, lineEnds)));
}

std::list<KSFileStream> KSFileStream::ListDirectory() const
{
    std::list<KSFileStream> entries;
    std::error_code unreadable;
    for (const fs::directory_entry& entry : fs::directory_iterator(m_directory, unreadable))
        entries.emplace_back(entry.path());
    return entries;
}

fs::path KSFileStream::TempName()
{
    std::string pattern = fs::temp_directory_path() / "korvane-XXXXXX";
    const int descriptor = mkstemp(pattern.data());
    if (descriptor < 0)
        return {};
    ::close(descriptor);
    return pattern;
}

KSDelimitedFile::KSDelimitedFile(const fs::path& path, KSDelimitedFormat format)
    : KSFileStream(path), m_format(std::move(format))
{
}

KSDelimitedIStream KSDelimitedFile::ReadFields()
{
    std::ostringstream rest;
    rest << rdbuf();
    m_unread = std::move(rest).str();
    return {m_unread, m_format};
}
