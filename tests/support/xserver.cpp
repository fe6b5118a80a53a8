#include "tests/support/xserver.h"

#include <sstream>

std::vector<std::string> XvfbArguments()
{
    // -r: a key that a busy machine is slow to release must not repeat.
    return {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset", "-r"};
}

std::string DisplayNumber(const ChildProcess& server)
{
    // On a line of its own once the server takes connections, perhaps after some warnings.
    std::istringstream output(server.Output());
    for (std::string line; std::getline(output, line) && !output.eof();) {
        if (!line.empty() && line.find_first_not_of("0123456789") == line.npos)
            return line;
    }
    return {};
}
