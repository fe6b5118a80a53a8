// Replaces the file named first with the text given second, as a dump or a document does.
#include "platform/core/files.h"

int main(int argc, char** argv)
{
    return argc == 3 && core::WriteFile(argv[1], argv[2]) ? 0 : 1;
}
