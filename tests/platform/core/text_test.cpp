#include "platform/core/text.h"

#include <gtest/gtest.h>

TEST(Text, LimitsCountCharactersAndCutsSplitNone)
{
    EXPECT_EQ(core::CountCharacters("Zoë €"), 5U);
    EXPECT_EQ(core::LeftCharacters("Zoë €", 3), "Zoë");

    const struct {
        int capacity;
        const char* expected;
    } cases[] = {{0, "unset"}, {1, ""}, {4, "Zo"}, {5, "Zoë"}, {8, "Zoë "}, {9, "Zoë €"}};
    for (const auto& c : cases) {
        char buffer[16] = "unset";
        core::CopyToBuffer("Zoë €", buffer, c.capacity);
        EXPECT_STREQ(buffer, c.expected) << c.capacity;
    }
}

TEST(Text, OnlyAsciiLettersFold)
{
    EXPECT_TRUE(core::EqualNoCase("Smith", "SMITH"));
    EXPECT_EQ(core::HashNoCase("Smith"), core::HashNoCase("SMITH"));
    EXPECT_FALSE(core::EqualNoCase("é", "É"));
    EXPECT_LT(core::CompareNoCase("anna", "Bob"), 0);
    EXPECT_LT(core::CompareNoCase("ann", "ANNA"), 0);
    EXPECT_GT(core::CompareNoCase("é", "z"), 0);
}
