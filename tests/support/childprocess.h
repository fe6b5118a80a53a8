// Another program, run beside the test.
#pragma once

#include "tests/support/temporarydirectory.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// It is killed with this object if it is still running.
class ChildProcess {
public:
    static constexpr int SignalBase = 128;

    /// The first argument is the program, which is looked for on the PATH. `input` is its standard input.
    explicit ChildProcess(const std::vector<std::string>& arguments, const std::string& input = {});
    ~ChildProcess();

    pid_t Id() const { return m_id; }

    /// What it has written so far to standard output and standard error.
    std::string Output() const;

    void Signal(int signal);

    /// The exit code, or SignalBase plus the signal that ended it. Throws if it does not end in time.
    int Wait();

    bool HasEnded();

    struct OpenFile {
        /// As the kernel names it: a file without a name is its folder and "#inode (deleted)".
        std::filesystem::path path;
        std::uintmax_t position;
    };
    /// The files that it has open at this moment, with where it reads or writes in each.
    std::vector<OpenFile> OpenFiles() const;

private:
    TemporaryDirectory m_directory;
    pid_t m_id = 0;
    std::optional<int> m_result;
};
