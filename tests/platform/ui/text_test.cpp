#include "platform/ui/text.h"

#include "tests/support/windows/user.h"

#include <gtest/gtest.h>

using ui::Text;

TEST(Text, FillsNumberedAndPrintfPlaces)
{
    EXPECT_EQ(Text("%2 of %1, %2")(std::string("Zoë"), 3), "3 of Zoë, 3");
    EXPECT_EQ(Text("%s is %i long")(Text("Name"), std::size_t{40}), "Name is 40 long");
    EXPECT_EQ(Text("100% of %1 %2%")("it"), "100% of it %2%");
}

TEST(Text, ArgumentsAreNotSearchedForPlaces)
{
    EXPECT_EQ(Text("%1 and %2")("%2 %s", "b"), "%2 %s and b");
}
