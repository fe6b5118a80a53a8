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
