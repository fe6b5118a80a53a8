// Takes the composer's place at the end of the real xdg-email, through the hook that it looks for on PATH.
#pragma once

#include "tests/support/environmentvariable.h"
#include "tests/support/temporarydirectory.h"

#include <string>
#include <vector>

struct ComposedMail {
    std::string subject;
    std::string body; ///< With plain line feeds.
    std::vector<std::string> copies;
    std::vector<std::filesystem::path> attachments;
};

class MailRecorder {
public:
    MailRecorder();

    /// Shell commands that the composer ends with, such as "exit 1".
    void EndWith(const std::string& commands) const;

    /// Whether a message has arrived that has not been taken.
    bool HasMail() const;

    /// Waits for a message. Throws when none comes, or when it has a field that Korvane never sends.
    ComposedMail Take() const;

private:
    TemporaryDirectory m_directory;
    EnvironmentVariable m_path;
};
