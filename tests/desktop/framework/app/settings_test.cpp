#include "desktop/framework/settings/settings.h"

#include "platform/core/files.h"
#include "platform/ui/profile.h"
#include "tests/support/windows/windowtest.h"

#include <gmock/gmock.h>

namespace {

using namespace std::string_literals;
using Settings = WindowTest;

KSSettings Read(const std::string& name)
{
    KSSettings settings;
    settings.ReadDatasource(name);
    return settings;
}

void SaveQuery(const std::filesystem::path& folder, const std::string& title)
{
    ASSERT_TRUE(KSQuery(title, KSQueryKind::Incidents).Save(folder / (title + ".kmf")));
}

TEST_F(Settings, ANewDataSourceStartsAsACopyOfTheDefaultSection)
{
    KSSettings::CreateDefaultSection();
    ui::Profile("Datasource.Default").Set("DefStatus", "Open");
    KSSettings::CreateDefaultSection();

    const KSSettings first = Read("Team");
    EXPECT_EQ(first.Prompts, KSPrompt::Standard);
    for (const auto& directory : {first.Documents.Directory, first.Documents.WorkingDirectory,
                                  first.QueryDirectory, first.Reports.Directory})
        EXPECT_TRUE(std::filesystem::is_directory(directory)) << directory;

    ui::Profile("Datasource.Default").Set("DefStatus", "Later");
    EXPECT_EQ(Read("Team").DefStatus, "Open");
}

TEST_F(Settings, MissingNumbersHaveEveryBitButTheIntervalIsNeverBelowOne)
{
    for (const char* interval : {"", "0", "-5"}) {
        ui::Profile profile("Datasource.Team");
        profile.Set("ConfigurationID", 1);
        profile.Set("NotifyInterval", interval);
        const KSSettings settings = Read("Team");
        EXPECT_EQ(settings.Prompts, -1);
        EXPECT_EQ(settings.NotifyInterval, 300);
        EXPECT_EQ(settings.DefProject, "Project");
    }
}

TEST_F(Settings, WithoutAKeyringPasswordsAreScrambledIntoThePrivateProfile)
{
    KSSettings settings;
    settings.Mail.Password = "mail sesame ü";
    settings.SourceControl.Password = "keyring:";
    settings.SystemLogon = {KSSystemLogon::Use, "system", "system sesame"};
    settings.WriteDatasource("Team");
    ASSERT_TRUE(settings.WriteApplication({"Team", "ann"}, KSLogonRole::User));
    ASSERT_TRUE(settings.WriteApplication({}, KSLogonRole::User));

    EXPECT_THAT(*core::ReadFile(ui::Profile::File()), testing::Not(testing::HasSubstr("sesame")));
    using std::filesystem::perms;
    EXPECT_EQ(status(ui::Profile::File()).permissions(), perms::owner_read | perms::owner_write);

    KSSettings read = Read("Team");
    EXPECT_EQ(read.ReadApplication(KSLogonRole::User).UserID, "ann");
    EXPECT_EQ(read.Mail.Password, settings.Mail.Password);
    EXPECT_EQ(read.SourceControl.Password, settings.SourceControl.Password);
    EXPECT_EQ(read.SystemLogon.Password, settings.SystemLogon.Password);
}

TEST_F(Settings, WindowStatesComeBackInOrderAndDamagedOnesAreSkipped)
{
    KSSettings settings;
    const KSWindowState state{
        "Mine, öpen", {QRect(10, 20, 300, 200), ui::Placement::State::Maximised}, KSWindowKind::Query};
    settings.WindowStates.assign(3, state);
    settings.WriteWindowStates("Team");
    settings.WindowStates.pop_back();
    settings.WriteWindowStates("Team");
    const std::string line = "1,0,3,1,0,0,0,0,10,20,310,220,10,Mine, öpen";
    EXPECT_EQ(ui::Profile("Datasource.Team").GetText("ViewOptions1"), line);

    for (const char* damaged :
         {"1,2,3", "1,0,1,1,0,0,0,0,0,0,9,9,99,Short", "1,0,1,1,0,0,0,0,-2147483648,0,9,9,1,X"}) {
        ui::Profile("Datasource.Team").Set("ViewOptions0", damaged);
        settings.ReadWindowStates("Team");
        ASSERT_EQ(settings.WindowStates.size(), 1U) << damaged;
        EXPECT_EQ(KSWindowStateToText(settings.WindowStates[0]), line);
    }
}

TEST_F(Settings, ScanningKeepsQueriesAndMarksAndNamesAnUnreadableFileOnce)
{
    KSSettings settings;
    settings.QueryDirectory = Scratch().Path();
    for (const char* title : {"A", "B", "C"})
        SaveQuery(Scratch().Path(), title);
    ASSERT_TRUE(core::WriteFile(Scratch() / "broken.kmf", "\xFF\xFF\xFF"));
    ExpectMessage("broken.kmf");
    settings.ScanTemplates("Team");
    ASSERT_EQ(settings.Templates.GetCount(), 3U);

    const KSQueryPtr shown = settings.Templates.Find("A");
    KSSettings edited = settings;
    for (const KSQueryPtr& query : edited.Templates)
        query->RunAtStartup = true;
    EXPECT_FALSE(shown->RunAtStartup);
    settings.Apply(edited);
    settings.WriteDatasource("Team");
    settings.Templates.Find("B")->RunAtStartup = false;
    settings.WriteDatasource("Team");

    settings.ReadDatasource("Team");
    EXPECT_EQ(settings.Templates.Find("A"), shown);
    EXPECT_TRUE(shown->RunAtStartup);
    EXPECT_FALSE(settings.Templates.Find("B")->RunAtStartup);
    EXPECT_FALSE(ui::Profile("Datasource.Team").Has("Startup#2"));
}

TEST(SavedQueries, AShownQueryTakesThePlaceOfTheOneOfItsTitle)
{
    const auto make = [](const char* title, KSQueryKind kind, const char* where) {
        auto query = std::make_shared<KSQuery>(title, kind);
        query->Where = where;
        return query;
    };
    const KSQueryPtr users = make("Users", KSQueryKind::Users, "WHERE u");
    const struct {
        KSQueryPtr shown;
        const char* where; ///< What the shown query holds afterwards.
        std::size_t count;
    } cases[] = {
        {make("Open", KSQueryKind::Projects, ""), "WHERE p", 3}, // the one of its kind
        {make("Open", KSQueryKind::Contacts, ""), "WHERE i", 3},
        {make("Gone", KSQueryKind::Contacts, "WHERE g"), "WHERE g", 4},
        {users, "WHERE u", 3},
    };
    for (const auto& c : cases) {
        KSQueryArray saved;
        for (const KSQueryPtr& query : {make("Open", KSQueryKind::Incidents, "WHERE i"),
                                        make("Open", KSQueryKind::Projects, "WHERE p"), users})
            saved.Add(query);
        saved.Keep(c.shown);
        EXPECT_EQ(std::ranges::count(saved, c.shown), 1) << c.shown->Title;
        EXPECT_EQ(c.shown->Where, c.where) << c.shown->Title;
        EXPECT_EQ(saved.GetCount(), c.count) << c.shown->Title;
    }
}

TEST_F(Settings, AQueryFileIsConditionTitleAndKind)
{
    const auto file = Scratch() / "query.kmf";
    KSQuery query(std::string(300, 't'), KSQueryKind::None);
    ASSERT_TRUE(query.Save(file));
    EXPECT_EQ(*core::ReadFile(file), "\0\xFF\x2C\x01"s + query.Title + "\xFF\xFF\xFF\xFF");

    ASSERT_TRUE(core::WriteFile(file, "\x07WHERE x\x02Hi\x04\0\0"s));
    EXPECT_FALSE(query.Load(file));
    EXPECT_EQ(query.Where, "");
    ASSERT_TRUE(core::WriteFile(file, "\x07WHERE x\x02Hi\x04\0\0\0"s));
    ASSERT_TRUE(query.Load(file));
    EXPECT_TRUE(query.IsEqual({"Hi", KSQueryKind::Incidents}));
    EXPECT_FALSE(query.IsEqual({"Hi", KSQueryKind::Projects}));
    EXPECT_EQ(query.Where, "WHERE x");
}

} // namespace
