// A file that holds a whole data source.
#pragma once

#include <filesystem>
#include <string>

/// Both operations show their progress and their failure. One that fails changes neither the file nor the
/// data source.
class KADumpFile {
public:
    explicit KADumpFile(std::filesystem::path path) : m_path(std::move(path)) {}

    /// Writes the data source to the file.
    bool Save() const;

    /// Replaces the contents of the data source with the file's.
    bool Load();

    /// After Load: who administers the data source now.
    const std::string& AdministratorID() const { return m_administratorId; }

private:
    std::filesystem::path m_path;
    std::string m_administratorId;
};
