// The bytes of data lines and of templates.
#include "desktop/interchange/datafile/lineformat.h"
#include "records/records.h"

#include <gtest/gtest.h>

namespace {

using namespace std::string_literals;

KSTranslateOptions OptionsFor(KSDataTable table, std::vector<KSColumnIndex> order = {})
{
    KSTranslateOptions options;
    options.Table = table;
    options.FieldOrder = std::move(order);
    options.CompleteFieldOrder();
    return options;
}

/// An account's code, name and description with bars between them, or "no record".
std::string Read(std::string_view text, const KSTranslateOptions& options)
{
    KSAccount account;
    if (!ReadRecord(ReadLine(text, options.QuoteChar), options, account))
        return "no record";
    return account.Code + "|" + account.Name + "|" + account.Description;
}

const KSTranslateOptions ThreeTexts = OptionsFor(KSDataTable::Account, {0, 1, 3});

TEST(DataLine, IsCutIntoFields)
{
    const std::pair<const char*, const char*> cases[] = {
        {"a,b,c\r\nnext", "a|b|c"},
        {"a,b,c\nnext", "a|b|c"},
        {"a,,", "a||"},
        {"  a , \"b\" ,c,surplus", "a |b|c"},
        {"a,b\r\n", "no record"},
        {"NULL,NULLIFY,\"NULL\"", "||NULL"},
        {"Null,\"\",c", "Null||c"},
        {"a,\"one, \"two\" three, four\",c", "a|one, \"two\" three, four|c"},
        {"a,\"5\" disk, 3\" disk\",c", "a|5|3\" disk\""},
        {"a,\"two\r\nlines\",c\r\n", "a|two\nlines|c"},
        {"a,b,\"never closed", "a|b|"},
        {"a,\"never closed,c", "no record"},
        {"a,5\" disk,c\r\nd,3\" disk,f\r\n", "no record"},
        {"a,b,\"never closed\r\nd,e,f\r\n", "no record"},
        {"K\xF6ln,K\xC3\xB6ln,c", "Köln|Köln|c"},
    };
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(Read(line, ThreeTexts), expected) << line;
}

TEST(DataLine, TakesOtherDelimiters)
{
    KSTranslateOptions options = ThreeTexts;
    options.Separator = '\t';
    options.QuoteChar = '\'';
    options.NullText.clear();
    EXPECT_EQ(Read("NULL\t\t'x\ty'\r\n", options), "NULL||x\ty");
}

TEST(DataLine, NumbersAreTheirLeadingDigits)
{
    const std::pair<const char*, double> rates[] = {
        {"12.5 an hour", 12.5}, {"+3e2", 300},       {"\"7\"", 7}, {"", 0}, {"nan", 0},
        {"1e999", 0},           {"NULL", NullDouble}};
    for (const auto& [text, rate] : rates) {
        KSAccount account;
        ASSERT_TRUE(ReadRecord("a,"s + text, OptionsFor(KSDataTable::Account, {0, 4}), account));
        EXPECT_EQ(account.Rate, rate) << text;
    }

    KSGroup group;
    ASSERT_TRUE(ReadRecord("g,1,2,,NULL,1\r\n", OptionsFor(KSDataTable::Group, {0, 1, 2, 3, 4, 16}), group));
    EXPECT_EQ(group.Permissions, 0x8001);
}

TEST(DataLine, IsWrittenInTheFormThatOldFilesHave)
{
    KSIncident incident;
    incident.IncidentID = 42;
    incident.Description = "two\nlines";
    incident.StartDate = KSDateTime::FromLocal(2001, 3, 4, 5, 6, 7);
    EXPECT_EQ(WriteRecord(incident, OptionsFor(KSDataTable::Incident, {0, 8, 9, IgnoredColumn, 15, 16})).text,
              "42,NULL,\"two\r\nlines\",\"\",\"03/04/2001 05:06:07\",NULL\r\n");

    KSProject project;
    project.SetPath("/Tools/Editor");
    project.Lead = "ann";
    project.Description = "Edits";
    EXPECT_EQ(WriteRecord(project, OptionsFor(KSDataTable::Project)).text,
              "\"/Tools/Editor\",\"Edits\",\"ann\",NULL\r\n");

    KSAccount account;
    account.Rate = 1234567.891;
    EXPECT_EQ(WriteRecord(account, OptionsFor(KSDataTable::Account, {4})).text, "1234567.891\r\n");
}

TEST(DataLine, KnowsWhetherItReadsBack)
{
    const std::pair<const char*, bool> names[] = {
        {"plain, with a comma", true}, {"NULL", true},           {" padded ", true},
        {"a \"word\", quoted", true},  {"cr\r\nlf\nlf\r", true}, {"5\" disk", false},
        {"\"one, two\"", false},
    };
    for (const auto& [name, readsBack] : names) {
        KSAccount account;
        account.Code = "a";
        account.Name = name;
        account.Description = "c";
        const KSWrittenLine line = WriteRecord(account, ThreeTexts);
        EXPECT_EQ(line.readsBack, readsBack) << name;
        EXPECT_EQ(Read(line.text, ThreeTexts) == "a|"s + name + "|c", readsBack) << name;
    }
}

const std::string TemplateHead = "\1N\1D\4NULL\2/P\1V\1A\2St\2Se\2Pr\2Ca\2Co\1U\1R\4\3\2\1'|\2\0"s;

TEST(Template, HasTheseBytes)
{
    const std::string bytes = TemplateHead + "\3\0\2\0\3\0\xFF\xFF"s;
    const KSTranslateOptions expected{.Name = "N",
                                      .Description = "D",
                                      .DefaultProject = "/P",
                                      .DefaultVersion = "V",
                                      .DefaultAccount = "A",
                                      .DefaultStatus = "St",
                                      .DefaultSeverity = "Se",
                                      .DefaultCategory = "Ca",
                                      .DefaultContactType = "Co",
                                      .DefaultPriority = "Pr",
                                      .DefaultUser = "U",
                                      .RejectFile = "R",
                                      .DefaultDate = 0x01020304,
                                      .QuoteChar = '\'',
                                      .Separator = '|',
                                      .Recovery = KSRecovery::Create,
                                      .Table = KSDataTable::Project,
                                      .FieldOrder = {3, IgnoredColumn}};
    EXPECT_EQ(expected.ToTemplate(), bytes);
    EXPECT_EQ(KSTranslateOptions::FromTemplate(bytes), expected);
    for (std::size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(KSTranslateOptions::FromTemplate(bytes.substr(0, length))) << length;
}

TEST(Template, WithATableOrColumnThatDoesNotExistIsRefused)
{
    for (const std::string& tail : {"\6\0\0\0"s, "\xFF\xFF\1\0\0\0"s, "\3\0\1\0\4\0"s})
        EXPECT_FALSE(KSTranslateOptions::FromTemplate(TemplateHead + tail));
}

} // namespace
