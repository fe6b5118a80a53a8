// How the Preferences dialog behaves, and the tip at start-up.
#include "tests/desktop/client/preferences/preferencestest.h"

#include "desktop/framework/tips/tipdialog.h"
#include "desktop/interchange/query/querylistwindow.h"
#include "platform/core/files.h"
#include "platform/ui/profile.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "tests/support/refusedpaths.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace {

using PreferenceSheet = PreferencesTest;

TEST_F(PreferenceSheet, ApplySavesButOnlyOkChangesTheProgramAndTheStartPage)
{
    Edit("Mail", [](QDialog& sheet) {
        EXPECT_THAT(ItemsOf(sheet, "pages"),
                    testing::ElementsAre("Defaults", "Notification", "Integration", "Mail", "Filters"));
        EXPECT_FALSE(Find(sheet, "apply").isEnabled());
    });
    Open([](QDialog& sheet) {
        EXPECT_EQ(TextOf(sheet, "pages"), "Mail");
        Type(sheet, "mailUser", "applied");
        Choose(sheet, "pages", "Notification");
        Click(sheet, "apply");
        EXPECT_FALSE(Find(sheet, "apply").isEnabled());
        Type(sheet, "interval", "77");
        Click(sheet, "cancel");
    });
    EXPECT_EQ(App().Settings().Mail.UserID, "");
    EXPECT_EQ(Saved().Mail.UserID, "applied");
    EXPECT_EQ(Saved().NotifyInterval, KSSettings::StandardNotifyInterval);
    Open([](QDialog& sheet) {
        EXPECT_EQ(TextOf(sheet, "pages"), "Mail");
        Click(sheet, "cancel");
    });
}

TEST_F(PreferenceSheet, AnEmptyProjectNameIsRefusedFromAnyPage)
{
    Open([this](QDialog& sheet) {
        Choose(sheet, "pages", "Defaults");
        Type(sheet, "project", " ");
        Choose(sheet, "pages", "Mail");
        ExpectMessage("default name");
        Click(sheet, "ok");
        EXPECT_EQ(TextOf(sheet, "pages"), "Defaults");
        Click(sheet, "cancel");
    });
    EXPECT_EQ(Saved().DefProject, "Project");
}

TEST_F(PreferenceSheet, NoSourceControlDirectoryHoldsAFileOfTheDatabaseOrNoFileForItsSettings)
{
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .held = KVServerFileName});
    Open([&](QDialog& sheet) {
        for (const std::filesystem::path& server : refused.Holders()) {
            Choose(sheet, "pages", "Integration");
            Type(sheet, "source", server.native());
            Choose(sheet, "pages", "Mail");
            ExpectMessage(RefusalReason(server / KVServerFileName));
            Click(sheet, "ok");
            VerifyExpectations();
            EXPECT_EQ(TextOf(sheet, "pages"), "Integration");
        }
        Click(sheet, "cancel");
    });
    EXPECT_EQ(Saved().SourceControl.Directory, "");
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(PreferenceSheet, TheIntervalLiesBetweenASecondAndAWeek)
{
    const std::pair<const char*, int> cases[] = {
        {"45", 45},
        {"0", 1},
        {"-5", 1},
        {"soon", 1},
        {"604800", 604800},
        {"604801", 604800},
        {"99999999999999999999", 604800},
    };
    for (const auto& [typed, stored] : cases) {
        Edit("Notification", [text = typed](QDialog& sheet) { Type(sheet, "interval", text); });
        EXPECT_EQ(Saved().NotifyInterval, stored) << typed;
    }
}

TEST_F(PreferenceSheet, PasswordsAreMaskedAndNeverWrittenPlainly)
{
    const auto typePassword = [](QDialog& sheet, const char* name) {
        Type(sheet, name, std::string("hush-") + name);
        EXPECT_EQ(Find<QLineEdit>(sheet, name).echoMode(), QLineEdit::Password);
    };
    Edit("Defaults", [&](QDialog& sheet) {
        SetChecked(sheet, "useSystemLogon", true);
        Type(sheet, "systemUser", "everyone");
        typePassword(sheet, "systemPassword");
        Choose(sheet, "pages", "Integration");
        typePassword(sheet, "sourcePassword");
        Choose(sheet, "pages", "Mail");
        typePassword(sheet, "mailPassword");
    });
    NowAndAfterARestart([] {
        EXPECT_THAT(KSSystemLogon::Read(),
                    testing::FieldsAre(KSSystemLogon::Use, "everyone", "hush-systemPassword"));
        EXPECT_EQ(App().Settings().SourceControl.Password, "hush-sourcePassword");
        EXPECT_EQ(App().Settings().Mail.Password, "hush-mailPassword");
        EXPECT_THAT(core::ReadFile(ui::Profile::File()).value(), testing::Not(testing::HasSubstr("hush")));
    });
}

TEST_F(PreferenceSheet, AnotherFiltersDirectoryKeepsTheBuiltInQueriesAndThoseOnShow)
{
    for (const char* title : {"Shown", "Idle"})
        SaveQuery(App().Settings().QueryDirectory, title);
    Restart();
    ASSERT_TRUE(App().RunQuery(App().Settings().Templates.Find("Shown"), nullptr));
    const std::string other = NewFolder("other");
    SaveQuery(other, "Other");

    Edit("Filters", [&](QDialog& sheet) {
        EXPECT_THAT(ItemsOf(sheet, "queries"), testing::IsSupersetOf({"All Projects", "Shown", "Idle"}));
        ExpectDialog("Filters Directory", [&](QDialog& folders) {
            Type(folders, "path", other + "/");
            Click(folders, "ok");
        });
        Click(sheet, "filtersLocate");
        EXPECT_THAT(ItemsOf(sheet, "queries"), testing::IsSupersetOf({"All Projects", "Other"}));
    });
    EXPECT_EQ(Saved().QueryDirectory, other);
    EXPECT_THAT(ItemsOf(Window("Korvane Browser"), "queries"),
                testing::ElementsAre("All Accounts", "All Contacts", "All Incidents", "All Projects", "Other",
                                     "Shown"));
}

TEST_F(PreferenceSheet, AWindowTakesTheNewSavedQueryOfItsTitle)
{
    const std::filesystem::path folder = App().Settings().QueryDirectory;
    SaveQuery(folder, "Shown");
    Restart();
    ASSERT_TRUE(App().RunQuery(App().Settings().Templates.Find("Shown"), nullptr));
    // Someone who shares the directory has made it a query of contacts.
    KSQuery contacts("Shown", KSQueryKind::Contacts);
    contacts.Where = "WHERE Contact.LastName = \"Smith\"";
    ASSERT_TRUE(contacts.Save(folder / "Shown.kmf"));

    Edit("Filters",
         [](QDialog& sheet) { EXPECT_THAT(ItemsOf(sheet, "queries"), testing::Contains("Shown")); });
    const KSQueryPtr saved = App().Settings().Templates.Find("Shown");
    ASSERT_THAT(KMQueryListWindow::All(), testing::SizeIs(1));
    EXPECT_EQ(KMQueryListWindow::All().front()->Query().get(), saved.get());
    EXPECT_THAT(*saved,
                testing::FieldsAre(testing::_, "Shown", contacts.Where, KSQueryKind::Contacts, false));
}

using TipOfTheDay = ClientTest;

TEST_F(TipOfTheDay, ComesAtEachStartUntilItIsTurnedOff)
{
    std::string tip;
    const auto expectNewTip = [&](bool again) {
        ExpectDialog("tipDialog", [&tip, again](QDialog& dialog) {
            EXPECT_NE(TextOf(dialog, "tip"), tip);
            tip = TextOf(dialog, "tip");
            SetChecked(dialog, "atStartup", again);
            Click(dialog, "close");
        });
    };
    expectNewTip(true);
    Trigger(Cmd::TipOfTheDay);
    expectNewTip(false);
    Restart();
    EXPECT_TRUE(WaitForExpectations());
    Restart();
}

} // namespace
