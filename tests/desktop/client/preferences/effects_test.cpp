// Each preference takes effect at once, and still holds after a restart.
#include "tests/desktop/client/preferences/preferencestest.h"

#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/documents/document.h"
#include "engine/kordata.h"
#include "platform/core/files.h"
#include "records/records.h"
#include "services/attachments/korfiles.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "tests/support/mailrecorder.h"
#include "tests/support/repeated.h"
#include "tests/support/sourceserver.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;

namespace {

class Preferences : public PreferencesTest {
protected:
    Preferences() { StoreIncident("Ink runs", StoreProject("/Printer")); }

    /// The one incident, with nothing but its row read.
    static KSIncident& FreshIncident()
    {
        ForgetRecords();
        FetchAll(KSEntity::Project);
        FetchAll(KSEntity::Incident);
        return *App().Cache().Incidents.GetAt(0);
    }
};

TEST_F(Preferences, NewRecordsStartWithTheDefaults)
{
    StoreProject("/Scanner");
    Edit("Defaults", [](QDialog& sheet) {
        Choose(sheet, "status", "Deferred");
        Choose(sheet, "priority", "Urgent");
        Choose(sheet, "severity", "Minor");
        Choose(sheet, "category", "Task");
        Type(sheet, "project", "/Scanner");
        Type(sheet, "version", "0.1");
    });
    NowAndAfterARestart([] {
        FetchAll(KSEntity::Project);
        const KSIncident& incident = NewIncident();
        EXPECT_THAT(std::tie(incident.Status, incident.Priority, incident.Severity, incident.Category),
                    testing::FieldsAre("Deferred", "Urgent", "Minor", "Task"));
        EXPECT_EQ(incident.ProjectName, "/Scanner");
        const KSProject& project = NewProject();
        EXPECT_THAT(std::string(project.Name), testing::MatchesRegex("/Scanner/[^/]+"));
        EXPECT_EQ(project.GetVersions().GetAt(0)->VersionName, "0.1");
    });

    Edit("Defaults", [](QDialog& sheet) {
        EXPECT_EQ(TextOf(sheet, "status"), "Deferred");
        Choose(sheet, "status", "");
    });
    EXPECT_EQ(NewIncident().Status, "");
}

TEST_F(Preferences, TheProjectDefaultsTakeNoMoreThanTheirColumnsHold)
{
    const std::string version = Repeated(Smile, KSVersion::NameLimit);
    Edit("Defaults", [&](QDialog& sheet) {
        Type(sheet, "project", '/' + std::string(KSProject::PathLimit, 'p'));
        EXPECT_EQ(TextOf(sheet, "project"), '/' + std::string(KSProject::PathLimit - 1, 'p'));
        EXPECT_EQ(LimitNote(sheet), "Default Project holds at most 255 characters");
        Type(sheet, "project", "/Printer");
        Type(sheet, "version", version + "0.1.2.3");
        EXPECT_EQ(TextOf(sheet, "version"), version);
        EXPECT_EQ(LimitNote(sheet), "Default Version holds at most 32 characters");
    });

    // An incident of a new project takes the project's first version.
    Trigger(Cmd::NewProject);
    Trigger(Cmd::Insert);
    const std::string path = database.Value("SELECT Name FROM Project WHERE Name <> '/Printer'");
    Trigger(Cmd::NewIncident);
    Choose(ActiveWindow(), "project", path);
    Type(ActiveWindow(), "subject", "Jams");
    Trigger(Cmd::Insert);
    EXPECT_EQ(database.Value("SELECT VersionName FROM Incident WHERE ProjectName = ?", {path}), version);
}

TEST_F(Preferences, PromptsCanBeTurnedOff)
{
    Edit("Defaults", [](QDialog& sheet) {
        SetChecked(sheet, "promptOnClose", false);
        SetChecked(sheet, "promptOnDelete", false);
    });
    NowAndAfterARestart([this] {
        EXPECT_TRUE(App().Delete(StoreContact("Ada", "Byron")));

        App().OpenRecordDocument(FreshIncident());
        Type(ActiveWindow(), "subject", "Not worth keeping");
        Trigger(Cmd::Close);
        EXPECT_EQ(FreshIncident().Subject, "Ink runs");
    });
}

TEST_F(Preferences, DetailsCanAlwaysBeFetched)
{
    const auto readsHistory = [] {
        KSIncident& incident = FreshIncident();
        return App().Fetch(incident, KEFlag::Row) && !(incident.GetFlags() & KSIncident::Part::History);
    };
    EXPECT_FALSE(readsHistory());
    Edit("Defaults", [](QDialog& sheet) { SetChecked(sheet, "fetchDetail", true); });
    NowAndAfterARestart([&] { EXPECT_TRUE(readsHistory()); });
}

TEST_F(Preferences, OwnChangesAreAnnouncedWithinTheInterval)
{
    Edit("Notification", [](QDialog& sheet) {
        for (const char* option : {"self", "beep", "popup"})
            SetChecked(sheet, option, true);
        Type(sheet, "interval", "1");
    });
    NowAndAfterARestart([this] {
        EXPECT_TRUE(App().Settings().Notify & KSNotifyOption::Beep);
        KSNotify own(TestDatabase::Administrator, NotifyAction::Modify, NotifyType::Incident, "1", "Changed");
        own.DestinationID = own.SourceID;
        own.NotifyDate = KSDateTime::Now();
        ExpectMessage("new notifications", ui::Answer::No);
        ASSERT_EQ(KEInsertNotify(&own, KEFlag::Row), KEResult::Ok);
        EXPECT_TRUE(WaitUntil([] { return !App().Cache().Notifications.IsEmpty(); }));
        EXPECT_TRUE(WaitForExpectations());
        database.Execute("DELETE FROM Notify");
    });
}

TEST_F(Preferences, TheServicesUseTheirDirectories)
{
    const SourceServer server;
    server.Commit({{"main.c", "int main;"}});
    const fs::path store = NewFolder("store");
    const fs::path copies = NewFolder("copies");
    Edit("Integration", [&](QDialog& sheet) {
        Type(sheet, "documents", store);
        Type(sheet, "temporary", copies);
        Type(sheet, "reports", NewFolder("noreports"));
        Type(sheet, "source", server.Directory());
        Type(sheet, "sourceUser", "alice");
        Type(sheet, "sourcePassword", SourceServer::AlicePassword);
    });
    NowAndAfterARestart([&] {
        KSAttachedDocument document;
        document.Name = (Scratch() / "notes.txt").string();
        ASSERT_TRUE(core::WriteFile(Scratch() / "notes.txt", "Notes"));
        ASSERT_EQ(KDInsertDocument(&document, 0), KDResult::Ok);
        ASSERT_EQ(KDGetDocument(&document), KDResult::Ok);
        EXPECT_TRUE(fs::exists(store / document.DocumentID));
        EXPECT_THAT(document.LocalPath, testing::StartsWith(copies));

        ExpectMessage("eport");
        EXPECT_FALSE(App().Print(FreshIncident(), true));

        EXPECT_TRUE(App().LogonSourceControl());
    });

    Edit("Integration", [](QDialog& sheet) { Type(sheet, "sourceUser", "bob"); });
    EXPECT_FALSE(KVIsLogon()) << "still logged on as the user before";
}

TEST_F(Preferences, MailIncludesWhatIsTicked)
{
    KSContact& contact = StoreContact("Ada", "Byron");
    contact.Email = "ada@example.org";
    contact.SetState(RecordBit::Row);
    KSIncident& incident = *App().Cache().Incidents.GetAt(0);
    incident.AddContact(contact);
    ASSERT_TRUE(core::WriteFile(Scratch() / "log.txt", "Log"));
    incident.GetDocuments().AddNew().Name = (Scratch() / "log.txt").string();
    incident.SetState(KSIncident::Part::Contacts | KSIncident::Part::Documents);
    ASSERT_TRUE(App().Modify(contact) && App().Modify(incident));

    const MailRecorder composer;
    for (const std::string ticked : {"definition", "attachments", "copies"}) {
        SCOPED_TRACE(ticked);
        Edit("Mail", [&](QDialog& sheet) {
            for (const char* option : {"definition", "attachments", "copies"})
                SetChecked(sheet, option, option == ticked);
        });
        NowAndAfterARestart([&] {
            App().OpenRecordDocument(FreshIncident());
            Trigger(Cmd::SendMail);
            const ComposedMail mail = composer.Take();
            EXPECT_EQ(!mail.body.empty(), ticked == "definition");
            EXPECT_EQ(!mail.attachments.empty(), ticked == "attachments");
            EXPECT_EQ(!mail.copies.empty(), ticked == "copies");
        });
    }
}

TEST_F(Preferences, AMarkedQueryRunsAtEachStart)
{
    SaveQuery(App().Settings().QueryDirectory, "Everything");
    for (const bool marked : {true, false}) {
        Edit("Filters", [](QDialog& sheet) {
            const auto titles = ItemsOf(sheet, "queries");
            SelectRows(sheet, "queries", {});
            SelectRows(sheet, "queries",
                       {static_cast<int>(std::ranges::find(titles, "Everything") - titles.begin())});
        });
        for (int start = 0; start < 2; ++start) {
            Restart();
            EXPECT_EQ(!App().Cache().Incidents.IsEmpty(), marked);
        }
    }
}

} // namespace
