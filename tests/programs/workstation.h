// A machine on which Korvane has just been installed, for a user whose home folder is empty.
#pragma once

#include "tests/support/childprocess.h"

#include <memory>

class Workstation {
public:
    using Command = std::vector<std::string>;

    /// Installs the build into a prefix of its own.
    Workstation();

    std::filesystem::path Prefix() const { return m_root / "prefix"; }
    std::filesystem::path Home() const { return m_root / "home"; }

    /// Adds to the environment of what is started from now on. Of the test's own, only PATH is passed on.
    void Export(const std::string& name, const std::string& value);

    /// The installed programs are on the PATH.
    std::unique_ptr<ChildProcess> Start(const Command& command, const std::string& input = {}) const;

    /// What the command wrote, without the last line end. Throws if it fails.
    std::string Run(const Command& command, const std::string& input = {}) const;

    /// Creates the data source "Korvane" as the first start does. Returns its administrator's password.
    std::string CreateDataSource() const;

    /// Reads that data source without Korvane's help: a line for each row, "|" between the columns.
    std::string Query(const std::string& sql) const;

private:
    std::filesystem::path DataFolder() const { return Home() / ".local/share/korvane"; }

    TemporaryDirectory m_root;
    Command m_environment{"env", "--ignore-environment"};
};
