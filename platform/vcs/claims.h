// Check-outs. Each is a small file in the server directory, which only one user can create.
#pragma once

#include "platform/vcs/git.h"
#include "platform/vcs/itempath.h"

#include <filesystem>
#include <optional>
#include <string>

namespace vcs {

struct Claim {
    std::string user;
    std::string host;
    std::filesystem::path copy;
    git::Id base; ///< The content that was checked out.
    std::string comment;
};

/// Every error throws a Failure.
class Claims {
public:
    explicit Claims(std::filesystem::path directory) : m_directory(std::move(directory)) {}

    std::optional<Claim> Find(const ItemPath& file) const;

    /// False when the file is claimed already.
    bool Take(const ItemPath& file, const Claim& claim);

    void Renew(const ItemPath& file, const Claim& claim);
    void Release(const ItemPath& file);

private:
    std::filesystem::path FileOf(const ItemPath& file) const;

    std::filesystem::path m_directory;
};

} // namespace vcs
