// Takes the place of the desktop's opener, and notes what it is given.
#pragma once

#include "tests/support/environmentvariable.h"
#include "tests/support/temporarydirectory.h"

class ViewerRecorder {
public:
    ViewerRecorder();

    /// Shell commands that the opener runs instead, such as "exit 3".
    void ReplaceWith(const std::string& commands) const;

    /// Waits for the opener to end, and gives the content of the file; empty when it was not started. An
    /// argument too many, or a file that could be executed, is noted in front.
    std::string Take() const;

private:
    TemporaryDirectory m_directory;
    EnvironmentVariable m_path;
};
