#include "notify/panel/commandline.h"

#include <gtest/gtest.h>

#include <vector>

TEST(CommandLine, ValueIsTheWholeArgument)
{
    using Text = std::optional<std::string>;
    struct {
        std::vector<std::string> arguments;
        Text user, password, dataSource;
        std::vector<std::string> leftForQt;
    } cases[] = {
        {{"-Dmy-db", "-Pa-b c", "-Uann"}, "ann", "a-b c", "my-db", {}},
        {{"-U", "ann", "-style", "fusion", "-P", "-Dx"}, "ann", "-Dx", {}, {"-style", "fusion"}},
        {{"-P", "", "-Uann"}, "ann", "", {}, {}},
        {{"-uann", "-P"}, {}, "", {}, {"-uann"}},
    };
    for (auto& c : cases) {
        std::string program = "koralertd";
        std::vector<char*> argv{program.data()};
        for (std::string& argument : c.arguments)
            argv.push_back(argument.data());
        int argc = static_cast<int>(argv.size());
        argv.push_back(nullptr);

        const auto line = KNCommandLine::Take(argc, argv.data());
        EXPECT_EQ(line.UserID, c.user);
        EXPECT_EQ(line.Password, c.password);
        EXPECT_EQ(line.DataSource, c.dataSource);
        EXPECT_EQ(std::vector<std::string>(argv.begin() + 1, argv.begin() + argc), c.leftForQt);
    }
}
