#include "desktop/interchange/query/condition/parser.h"
#include "desktop/interchange/query/condition/values.h"

#include <gmock/gmock.h>

using namespace testing;

namespace {

std::string Rewritten(std::string_view text)
{
    const KSParsedCondition parsed = KSParseCondition(text);
    return parsed.root ? parsed.root->Write() : "unreadable";
}

std::string Nested(std::size_t depth)
{
    return std::string(depth, '(') + "a = 1" + std::string(depth, ')');
}

} // namespace

TEST(Condition, IsWrittenBackWhole)
{
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {" where ", ""},
        {"WHERE a = 1 AND (b = 2 OR c = 3)", "a = 1  AND  (b = 2  OR  c = 3 )"},
        {"(a>=1 Or b<>2)and\nc<-3.5", "(a >= 1  OR  b <> 2 ) AND  c < -3.5 "},
        {"Owner = 1 OR WhereFound = 2 AND Android = 3", "Owner = 1  OR  WhereFound = 2  AND  Android = 3 "},
        {"INCIDENTID NOT  IN(1, 2)", "INCIDENTID NOT IN (1, 2) "},
        {R"(a = "say ""x"" OR b = 1")", R"(a = "say ""x"" OR b = 1" )"},
        {"a IN (':)', '(') AND b = $USERID", "a IN (':)', '(')  AND  b = $USERID "},
        {"a BETWEEN 1 and 2 AND b = 3", "a BETWEEN 1 AND 2  AND  b = 3 "},
        {"a NOT BETWEEN (#1/1/2025 0:00#, $TIME) AND b = 3",
         "a NOT BETWEEN #1/1/2025 0:00# AND $TIME  AND  b = 3 "},
        {"a BETWEEN ('x AND y' AND 'z,')", "a BETWEEN 'x AND y' AND 'z,' "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Rewritten(c.text), c.written);
        EXPECT_EQ(Rewritten(c.written), c.written);
    }
}

TEST(Condition, WhatCannotBeReadIsPointedAtAndGivesNoTree)
{
    using enum KSConditionFault;
    const struct {
        std::string_view text;
        KSConditionFault fault;
        std::string_view rest;
    } cases[] = {
        {"a = 1 AND b IS NULL", NoOperator, "b IS NULL"},
        {"a in (1) AND b = 2", NoOperator, "a in (1) AND b = 2"},
        {"a != 1", NoOperator, "a != 1"},
        {"a = 1 AND", NoColumn, ""},
        {"AND a = 1", NoColumn, "AND a = 1"},
        {"() OR a = 1", NoColumn, ") OR a = 1"},
        {"a = AND b = 2", NoValue, "a = AND b = 2"},
        {"a = 1 OR b = 'x", NoValue, "b = 'x"},
        {"a IN (1, 2", NoValue, "a IN (1, 2"},
        {"a BETWEEN 1", NoRange, "a BETWEEN 1"},
        {"a BETWEEN (1,2,3)", NoRange, "a BETWEEN (1,2,3)"},
        {"a = 1 b = 2", NoConnector, "b = 2"},
        {"a = 1) AND b = 2", NoConnector, ") AND b = 2"},
        {"a = 1; DELETE FROM Incident", NoConnector, "; DELETE FROM Incident"},
        {"a = 1 AND (b = 2", UnclosedGroup, "(b = 2"},
    };
    for (const auto& c : cases) {
        const KSParsedCondition parsed = KSParseCondition(c.text);
        EXPECT_FALSE(parsed.root) << c.text;
        EXPECT_EQ(parsed.fault, c.fault) << c.text;
        EXPECT_EQ(c.text.substr(parsed.position), c.rest);
    }
}

TEST(Condition, NestingIsBounded)
{
    EXPECT_TRUE(KSParseCondition(Nested(KSMaxConditionDepth)).root);
    EXPECT_EQ(KSParseCondition(Nested(1'000'000)).fault, KSConditionFault::TooDeep);
}

TEST(Condition, OnlyColumnsAreQualified)
{
    const auto root = KSParseCondition("a.b.c = 1 AND d = 2 AND LENGTH(x.e) > 3 AND 1.5 < f").root;
    EXPECT_EQ(root->CollectConditions().front()->Table, "a.b");
    root->Qualify("T");
    EXPECT_EQ(root->Write(), "T.c = 1  AND  T.d = 2  AND  LENGTH(x.e) > 3  AND  1.5 < f ");
}

TEST(Condition, RemovingLeavesNeitherALooseConnectorNorAnEmptyGroup)
{
    const auto root = KSParseCondition("((a = 1 OR b = 2)) AND c = 3").root;
    const auto conditions = root->CollectConditions();
    const KSTextRange range = root->Measure(*conditions[1]);
    EXPECT_EQ(root->Write().substr(range.start, range.length), "b = 2");

    conditions[0]->Remove();
    EXPECT_EQ(root->Write(), "((b = 2 )) AND  c = 3 ");
    conditions[1]->Remove();
    EXPECT_EQ(root->Write(), "c = 3 ");
}

TEST(ConditionValues, ListsAreSplitAndBracketed)
{
    EXPECT_THAT(KSSplitValueList(R"( ($USERID, "a,b" ,"6"" nail",7) )"),
                ElementsAre("$USERID", "a,b", "6\" nail", "7"));
    EXPECT_THAT(KSSplitValueList("(\"open"), IsEmpty());
    for (const char* value : {"1,2", "(1,2)", " (1,2", "1,2)"}) {
        EXPECT_EQ(KSAsList(value), "(1,2)");
        EXPECT_EQ(KSAsSingleValue(value), "1,2");
    }
    EXPECT_EQ(KSAsList("LOWER('A')"), "(LOWER('A'))");
    EXPECT_EQ(KSAsSingleValue("LOWER('A')"), "LOWER('A')");
}
