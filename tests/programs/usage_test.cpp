#include "tests/programs/workstation.h"

#include <gmock/gmock.h>

using testing::StartsWith;

// Without a display: the usage must not need one, and a program that opened its window instead would fail.
TEST(Usage, EveryProgramTellsItOnTheTerminalForHelpAndForAnOptionThatItDoesNotTake)
{
    const Workstation workstation;
    for (const std::string program : {"kordesk", "korconsole", "korsetup", "koralertd", "kornewdb"}) {
        SCOPED_TRACE(program);
        const auto help = workstation.Start({program, "--help"});
        EXPECT_EQ(help->Wait(), EXIT_SUCCESS);
        EXPECT_THAT(help->Output(), StartsWith("Usage: " + program));

        const auto wrong = workstation.Start({program, "--bogus"});
        EXPECT_EQ(wrong->Wait(), 2);
        EXPECT_THAT(wrong->Output(), StartsWith(program + ": unknown option --bogus\n\nUsage: " + program));
    }
}

// As when the README's "$(id -un)" is typed as "$USER" where USER is not set.
TEST(Usage, KornewdbSaysWhichArgumentIsMissing)
{
    const Workstation workstation;
    const struct {
        std::vector<std::string> arguments;
        const char* complaint;
    } cases[] = {
        {{"Trial", "--admin", "", "--file", "trial.db"}, "--admin has an empty value"},
        {{"Trial", "--file", "trial.db"}, "--admin USER is missing"},
        {{"--admin", "ann"}, "the NAME of the data source is missing"},
    };
    for (const auto& c : cases) {
        Workstation::Command command{"kornewdb"};
        command.insert(command.end(), c.arguments.begin(), c.arguments.end());
        const auto kornewdb = workstation.Start(command);
        EXPECT_EQ(kornewdb->Wait(), 2) << c.complaint;
        EXPECT_THAT(kornewdb->Output(), StartsWith(std::string("kornewdb: ") + c.complaint)) << c.complaint;
    }
}
