// kornewdb: makes a new Korvane data source, or fills an existing one.
#include "engine/datasource/datasource.h"
#include "platform/core/scopeexit.h"
#include "platform/core/usage.h"

#include <iostream>
#include <optional>
#include <variant>

#include <getopt.h>
#include <termios.h>
#include <unistd.h>

namespace {

constexpr std::string_view UsageText = R"(Usage: kornewdb NAME --admin USER [--file PATH]

With --file, creates that SQLite database and registers it as your ODBC data
source NAME. Without, fills the empty database of the existing data source NAME.

USER becomes the administrator. The password is asked for on the terminal, or
is the first line of standard input.
)";

constexpr core::Option Options[] = {{"--admin", true}, {"--file", true}};
constexpr core::Usage Usage{.program = "kornewdb", .text = UsageText, .options = Options, .operands = true};

constexpr int ExitFailed = 1;

struct Request {
    std::string name;
    std::string administrator;
    std::optional<std::string> file;
};

/// After core::CheckArguments, which leaves nothing for getopt to complain about. A request, or what is wrong
/// with the arguments.
std::variant<Request, std::string> Parse(int argc, char** argv)
{
    const option options[] = {
        {"admin", required_argument, nullptr, 'a'}, {"file", required_argument, nullptr, 'f'}, {}};
    Request request;
    bool administratorGiven = false;
    for (int found; (found = getopt_long(argc, argv, "", options, nullptr)) != -1;) {
        if (found == 'a') {
            request.administrator = optarg;
            administratorGiven = true;
        } else if (found == 'f') {
            request.file = optarg;
        } else {
            return "unexpected option";
        }
    }
    // As from --admin "$USER" where USER is not set.
    if (administratorGiven && request.administrator.empty())
        return "--admin has an empty value: give the administrator's user name, such as $(id -un)";
    if (!administratorGiven)
        return "--admin USER is missing: give the administrator's user name, such as $(id -un)";
    if (optind == argc)
        return "the NAME of the data source is missing";
    if (optind != argc - 1)
        return "give one NAME only";
    request.name = argv[optind];
    return request;
}

std::string ReadLine()
{
    std::string line;
    std::getline(std::cin, line);
    if (line.ends_with('\r'))
        line.pop_back();
    return line;
}

std::string ReadPassword(const std::string& user)
{
    termios visible{};
    if (tcgetattr(STDIN_FILENO, &visible) != 0)
        return ReadLine();

    termios hidden = visible;
    hidden.c_lflag = (hidden.c_lflag & ~ECHO) | ECHONL;
    tcsetattr(STDIN_FILENO, TCSANOW, &hidden);
    const core::ScopeExit showTyping([&] { tcsetattr(STDIN_FILENO, TCSANOW, &visible); });

    std::cerr << "Password for " << user << ": ";
    std::string password = ReadLine();
    std::cerr << "The same again: ";
    if (ReadLine() != password)
        throw datasource::Error("The two passwords differ.");
    return password;
}

} // namespace

int main(int argc, char** argv)
{
    if (const auto status = core::CheckArguments(core::ArgumentsOf(argc, argv), Usage))
        return *status;
    const auto parsed = Parse(argc, argv);
    if (const auto* complaint = std::get_if<std::string>(&parsed))
        return core::TellMisuse(Usage, *complaint);
    const auto* request = &std::get<Request>(parsed);

    try {
        const datasource::Administrator administrator{request->administrator,
                                                      ReadPassword(request->administrator)};
        if (request->file)
            datasource::Create(request->name, *request->file, administrator);
        else
            datasource::Fill(request->name, administrator);
    } catch (const datasource::Error& error) {
        std::cerr << "kornewdb: " << error.what() << '\n';
        return ExitFailed;
    }
    std::cout << "The data source " << request->name << " is ready.\n";
}
