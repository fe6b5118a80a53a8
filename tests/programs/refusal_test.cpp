// A logon that the engine refuses for a reason: the program says that reason, never a bare number.
#include "tests/programs/workstation.h"

#include <gmock/gmock.h>

#include <optional>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

/// How the workstation's user gets a mount namespace of its own: as root directly, and otherwise in a user
/// namespace of its own in which it is root. Nothing where neither can be had.
std::optional<Workstation::Command> MountNamespace(const Workstation& workstation)
{
    for (Workstation::Command command :
         {Workstation::Command{"unshare", "--mount"},
          Workstation::Command{"unshare", "--user", "--map-root-user", "--mount"}}) {
        Workstation::Command probe = command;
        probe.push_back("true");
        if (workstation.Start(probe)->Wait() == EXIT_SUCCESS)
            return command;
    }
    return std::nullopt;
}

/// Runs the command in a mount namespace of its own, in which `folder` is mounted read-only.
Workstation::Command OnAReadOnlyMount(const Workstation::Command& inNamespace, const fs::path& folder,
                                      const Workstation::Command& command)
{
    Workstation::Command whole = inNamespace;
    whole.insert(whole.end(), {"sh", "-c", R"(mount --bind -o ro "$0" "$0" && exec "$@")", folder});
    whole.insert(whole.end(), command.begin(), command.end());
    return whole;
}

TEST(Refusals, TheNotificationServerSaysWhyItCannotLogOn)
{
    Workstation workstation;
    workstation.Export("QT_QPA_PLATFORM", "offscreen");
    const std::string password = workstation.CreateDataSource();
    const std::string user = workstation.Run({"id", "-un"});
    const fs::path folder = workstation.Home() / ".local/share/korvane";
    const fs::path file = folder / "Korvane.db";
    const Workstation::Command server{"koralertd", "-U", user, "-P", password, "-D", "Korvane"};
    const std::optional<Workstation::Command> inNamespace = MountNamespace(workstation);

    const struct {
        const char* what;
        bool readOnly;
        const char* reason;
    } cases[] = {
        {"a second name", false, "has 2 names"},
        // The database is in its write-ahead log, whose shared memory the driver cannot make there.
        {"a read-only mount", true, "is on a file system that is mounted read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.readOnly && !inNamespace)
            continue;
        const fs::path link = workstation.Home() / "second.db";
        if (!c.readOnly)
            fs::create_hard_link(file, link);
        const auto started =
            workstation.Start(c.readOnly ? OnAReadOnlyMount(*inNamespace, folder, server) : server);
        const int status = started->Wait();
        fs::remove(link);
        EXPECT_EQ(status, EXIT_FAILURE);
        EXPECT_THAT(started->Output(), HasSubstr("cannot log on to Korvane as " + user +
                                                 ": The database file " + file.native() + " " + c.reason));
        EXPECT_THAT(started->Output(), Not(HasSubstr("Unknown Application Error")));
        EXPECT_THAT(started->Output(), Not(HasSubstr("[")));
    }
    if (!inNamespace)
        GTEST_SKIP()
            << "This system lets this user make no mount namespace: the read-only mount was not tried.";
}

} // namespace
