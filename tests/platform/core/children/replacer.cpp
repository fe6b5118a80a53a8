// Replaces the file named first with the text given second, as a dump or a document does. A third name is
// written with the same text while the program's static objects are destroyed, as a program's settings may
// be.
#include "platform/core/files.h"

#include <cstdlib>
#include <string>

namespace {

struct WrittenAtExit {
    std::string file;
    std::string text;

    ~WrittenAtExit()
    {
        if (!file.empty() && !core::WriteFile(file, text))
            std::_Exit(1);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (argc != 3 && argc != 4)
        return 1;
    // Made before the first write, and so destroyed after whatever that write makes.
    static WrittenAtExit atExit;
    if (argc == 4)
        atExit = {argv[3], argv[2]};
    return core::WriteFile(argv[1], argv[2]) ? 0 : 1;
}
