#include "engine/kordata.h"

#include <gtest/gtest.h>

TEST(SqlFilter, WritesTheNotationAsStandardSql)
{
    const struct {
        const char* notation;
        const char* sql;
    } cases[] = {
        {R"(A.B = "O'Brien" AND C = 1.5)", R"(A.B = 'O''Brien' AND C = 1.5)"},
        {R"('it''s' "say ""hi""")", R"('it''s' 'say "hi"')"},
        {R"("$USERID; -- #1#")", R"('$USERID; -- #1#')"},
        {R"(IN ("C:\", "x\""y"))", R"(IN ('C:\', 'x\"y'))"},
        {R"(A = 'it\'s' OR B = "say \"hi\"")", R"(A = 'it\''s' OR B = 'say \"hi\"')"},
        {"#03/04/2001 05:06:07# #12/31/1999#", "'2001-03-04 05:06:07' '1999-12-31 00:00:00'"},
        {"$OTHER $$", "OTHER "},
        {R"(E"a\")", R"(E 'a\')"},
        {"When = 1 AND CASE WHEN T.When THEN Whenever END",
         R"("When" = 1 AND CASE WHEN T."When" THEN Whenever END)"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(KEFilterSQL(c.notation), c.sql);
}

TEST(SqlFilter, RefusesWhatCouldEndOrHideAStatement)
{
    for (const char* text : {"A = 1; DROP TABLE Users", "A = 1 -- rest", "A /* */", "A -$- rest", "A = 'open",
                             "[']; DROP TABLE Users; [']", "`'`", "A = ?", "#') OR 1=1 --#"})
        EXPECT_STREQ(KEFilterSQL(text), nullptr) << text;
    EXPECT_STREQ(KEFilterSQL(nullptr), nullptr);
}
