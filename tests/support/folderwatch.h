// Who touches the files of a folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

/// Notes each time a file in the folder is opened, read or closed, by this process or another, until it is
/// destroyed. The folder's own opening, to list it, is not noted.
class FolderWatch {
public:
    explicit FolderWatch(const std::filesystem::path& folder);
    FolderWatch(const FolderWatch&) = delete;
    FolderWatch& operator=(const FolderWatch&) = delete;
    ~FolderWatch();

    /// What happened since the last call, in order, such as "korvane.db opened".
    std::vector<std::string> Take();

private:
    int m_descriptor;
};
