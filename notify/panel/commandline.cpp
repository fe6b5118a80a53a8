#include "notify/panel/commandline.h"

#include <cstring>
#include <string_view>

namespace {

constexpr std::size_t SwitchLength = 2;

std::optional<std::string>* ValueOf(KNCommandLine& line, std::string_view argument)
{
    if (argument.starts_with("-U"))
        return &line.UserID;
    if (argument.starts_with("-P"))
        return &line.Password;
    if (argument.starts_with("-D"))
        return &line.DataSource;
    return nullptr;
}

} // namespace

KNCommandLine KNCommandLine::Take(int& argc, char** argv)
{
    KNCommandLine line;
    int kept = 1;
    for (int i = 1; i < argc; ++i) {
        auto* value = ValueOf(line, argv[i]);
        if (!value) {
            argv[kept++] = argv[i];
            continue;
        }

        char* text = argv[i] + SwitchLength;
        if (*text == '\0' && i + 1 < argc)
            text = argv[++i];
        *value = text;
        if (value == &line.Password)
            explicit_bzero(text, std::strlen(text));
    }
    argc = kept;
    argv[argc] = nullptr;
    return line;
}
