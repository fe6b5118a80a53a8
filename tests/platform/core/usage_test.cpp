#include "platform/core/usage.h"

#include <gmock/gmock.h>

#include <sstream>
#include <string>
#include <vector>

using namespace testing;

namespace {

constexpr core::Option Options[] = {{"-U", true}, {"--file", true}, {"-Embedding", false, true}};

struct Outcome {
    std::optional<int> status;
    std::string out;
    std::string err;
};

Outcome Check(std::vector<std::string> arguments, bool operands = true)
{
    std::vector<char*> pointers;
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    std::ostringstream out, err;
    const core::Usage usage{
        .program = "demo", .text = "Usage: demo\n", .options = Options, .operands = operands};
    const std::optional<int> status = core::CheckArguments(pointers, usage, out, err);
    return {status, out.str(), err.str()};
}

} // namespace

TEST(Usage, GoesOnWithWhatTheProgramTakes)
{
    const std::vector<std::string> cases[] = {
        {},
        {"-U", "ann"},
        {"-Uann"},
        {"-U", "--help"}, // a value, whatever it begins with
        {"--file", "x.db"},
        {"--file=x.db"},
        {"-embedding", "a.kri", "-"},
        {"--", "--help", "-Z"},
    };
    for (const auto& arguments : cases)
        EXPECT_EQ(Check(arguments).status, std::nullopt) << PrintToString(arguments);
}

TEST(Usage, HelpGoesToStandardOutputAndEndsTheProgramWell)
{
    for (const char* help : {"--help", "-h"}) {
        const Outcome outcome = Check({"a.kri", help, "--bogus"});
        EXPECT_EQ(outcome.status, 0);
        EXPECT_EQ(outcome.out, "Usage: demo\n");
        EXPECT_EQ(outcome.err, "");
    }
}

TEST(Usage, AnythingElseIsToldOnStandardErrorWithTheUsage)
{
    const struct {
        std::vector<std::string> arguments;
        bool operands;
        const char* complaint;
    } cases[] = {
        {{"--bogus"}, true, "unknown option --bogus"},
        {{"-u", "ann"}, true, "unknown option -u"},
        {{"--files=x"}, true, "unknown option --files=x"},
        {{"-Embeddingx"}, true, "unknown option -Embeddingx"},
        {{"-Embedding=1"}, true, "unknown option -Embedding=1"},
        {{"a.kri", "-U"}, true, "-U needs a value"},
        {{"a.kri"}, false, "unexpected argument a.kri"},
        {{"--", "a.kri"}, false, "unexpected argument a.kri"},
    };
    for (const auto& c : cases) {
        const Outcome outcome = Check(c.arguments, c.operands);
        EXPECT_EQ(outcome.status, core::ExitMisused) << c.complaint;
        EXPECT_EQ(outcome.out, "");
        EXPECT_EQ(outcome.err, "demo: " + std::string(c.complaint) + "\n\nUsage: demo\n");
    }
}
