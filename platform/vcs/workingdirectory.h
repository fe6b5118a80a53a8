// The directory that holds one user's copies of the repository's files.
#pragma once

#include "platform/vcs/client.h"
#include "platform/vcs/itempath.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vcs {

/// Every error throws a Failure.
class WorkingDirectory {
public:
    explicit WorkingDirectory(const std::filesystem::path& root);

    std::filesystem::path PlaceOf(const ItemPath& file) const;

    /// For a version that must not take the place of a checked-out copy.
    std::filesystem::path PlaceAside(const ItemPath& file, int version) const;

    /// Whether `path` is inside, wherever its symbolic links lead, and may hold a check-out.
    bool MayCheckOutTo(const std::filesystem::path& path) const;

    /// Whether `path` is inside, wherever its symbolic links lead.
    bool Contains(const std::filesystem::path& path) const;

    /// These refuse a path that is not inside, or that RequireOrdinaryFile refuses. Read gives nothing when
    /// there is no such file.
    std::optional<std::string> Read(const std::filesystem::path& path) const;
    void Write(const std::filesystem::path& path, const std::string& bytes, bool executable) const;

private:
    void RequireInside(const std::filesystem::path& path) const;

    std::filesystem::path m_root;
};

/// Of any file; throws a Failure when it cannot be read.
std::string ReadWholeFile(const std::filesystem::path& path);

/// Throws a Failure that tells why, with `status`, for a path that may lead neither to a file of the
/// database nor to a device or a pipe (platform/core/fileguard.h).
void RequireOrdinaryFile(const std::filesystem::path& path, Status status = Status::Failed);

void SetWritable(const std::filesystem::path& path, bool writable);
void SetModificationTime(const std::filesystem::path& path, std::int64_t time);

} // namespace vcs
