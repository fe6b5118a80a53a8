// The help's pages, the links between them, and the topics that the programs ask for.
#include "platform/core/files.h"

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace fs = std::filesystem;

namespace {

const fs::path Sources = SOURCE_DIRECTORY;
const fs::path Help = Sources / "data/help";

/// The first group of every match in the file.
std::vector<std::string> Matches(const fs::path& file, const std::regex& pattern)
{
    const std::string text = core::ReadFile(file).value();
    std::vector<std::string> matches;
    for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match)
        matches.push_back(match->str(1));
    return matches;
}

TEST(Help, EveryLinkLeadsToAPageAndEveryPageIsReachedFromTheContents)
{
    const std::regex link(R"(\]\(([^)]*)\))");
    std::set<fs::path> reached{"index.md"};
    for (std::vector<fs::path> pending{"index.md"}; !pending.empty();) {
        const fs::path page = pending.back();
        pending.pop_back();
        for (const std::string& target : Matches(Help / page, link)) {
            if (!fs::is_regular_file(Help / target))
                ADD_FAILURE() << page << " links to " << target;
            else if (reached.insert(target).second)
                pending.push_back(target);
        }
    }
    for (const auto& page : fs::directory_iterator(Help))
        EXPECT_TRUE(reached.contains(page.path().filename())) << "Nothing leads to " << page;
}

TEST(Help, EveryTopicThatTheCodeNamesHasAPage)
{
    const std::regex topic(R"re((?:Topic|ShowHelp)(?:\(| = )"(\w+)")re");
    std::set<std::string> named;
    for (const char* folder : {"admin", "desktop", "notify", "platform", "services", "wizard"}) {
        for (const auto& file : fs::recursive_directory_iterator(Sources / folder)) {
            if (file.path().extension() != ".cpp" && file.path().extension() != ".h")
                continue;
            for (const std::string& name : Matches(file, topic)) {
                named.insert(name);
                EXPECT_TRUE(fs::is_regular_file(Help / (name + ".md"))) << file << " asks for " << name;
            }
        }
    }
    EXPECT_TRUE(named.contains("preferences")) << "The pattern no longer finds the topics";
}

} // namespace
