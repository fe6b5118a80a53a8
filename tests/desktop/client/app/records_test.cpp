// The ways of a record into and out of the desktop client: files, mail and notifications.
#include "tests/support/client/clienttest.h"

#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/documents/serveritem.h"
#include "desktop/framework/icons.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/settings/settings.h"
#include "engine/kordata.h"
#include "platform/core/archive.h"
#include "platform/core/files.h"
#include "platform/core/installation.h"
#include "platform/core/paths.h"
#include "platform/ui/documentmanager.h"
#include "records/records.h"
#include "tests/support/childprocess.h"
#include "tests/support/framework/refusedchoices.h"
#include "tests/support/mailrecorder.h"

#include <QAbstractButton>
#include <QAction>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QTest>
#include <QUrl>
#include <gmock/gmock.h>

#include <fstream>

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

class ClientRecords : public ClientTest {
protected:
    KSIncident& AnIncident(const std::string& subject = "Crash on save")
    {
        return StoreIncident(subject, StoreProject("/Tools"));
    }

    static KSNodeList& ListIn(const std::string& caption)
    {
        return dynamic_cast<KSListWindow&>(Window(caption)).List();
    }

    /// Empty unless an incident's window is the active one.
    static std::string ShownSubject()
    {
        const auto* document =
            dynamic_cast<KSDocument*>(dynamic_cast<ui::ChildWindow&>(ActiveWindow()).GetDocument());
        return document ? dynamic_cast<KSIncident&>(*document->GetRecord()).Subject : std::string();
    }

    std::filesystem::path SaveToFile(KSRecord& record, const char* name = "crash report.kri")
    {
        const std::filesystem::path file = Scratch().Path() / name;
        App().OpenRecordDocument(record);
        ExpectFileDialog(file);
        Trigger(Cmd::SaveAs);
        return file;
    }
};

TEST_F(ClientRecords, FileOpensFromTheCommandLineAndByADrop)
{
    const std::filesystem::path file = SaveToFile(AnIncident());
    EXPECT_THAT(ui::DocumentManager::RecentFiles(), ElementsAre(file));

    Restart(TestDatabase::Administrator, {.files = {file}});
    EXPECT_EQ(ShownSubject(), "Crash on save");

    Trigger(Cmd::CloseAll);
    QMimeData dropped;
    dropped.setUrls({QUrl::fromLocalFile(file.c_str())});
    ASSERT_TRUE(Drop(Frame(), dropped));
    Settle();
    EXPECT_EQ(ShownSubject(), "Crash on save");
}

TEST_F(ClientRecords, EachKindOfRecordOpensFromItsFileByCommandLineRecentListAndDrop)
{
    KSProject& project = StoreProject("/Tools");
    const struct {
        KSRecord& record;
        const char* file;
        const char* caption;
    } kinds[] = {
        {StoreAccount("ACME", "Acme Tools"), "customer.kra", "Account - Acme Tools"},
        {StoreContact("Ann", "Lee"), "person.krc", "Contact - Ann Lee"},
        {StoreIncident("Crash on save", project), "report.kri", "Incident - "},
        {project, "tree.krp", "Project - /Tools"},
    };
    std::vector<std::filesystem::path> files;
    for (const auto& kind : kinds)
        files.push_back(SaveToFile(kind.record, kind.file));
    const auto expectShown = [](const char* caption) {
        Settle();
        EXPECT_THAT(Captions(), Contains(StartsWith(caption)));
        EXPECT_THAT(ui::FromQt(ActiveWindow().windowTitle()), StartsWith(caption));
        Trigger(Cmd::CloseAll);
    };

    Restart(TestDatabase::Administrator, {.files = files});
    for (const auto& kind : kinds)
        EXPECT_THAT(Captions(), Contains(StartsWith(kind.caption))) << kind.file;
    Trigger(Cmd::CloseAll);

    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        for (QMenu* menu : Frame().findChildren<QMenu*>()) {
            if (menu->title() == "Recent &Files") {
                emit menu->aboutToShow();
                for (QAction* item : menu->actions()) {
                    if (item->statusTip() == ui::ToQt(files[i].native()))
                        item->trigger();
                }
            }
        }
        expectShown(kinds[i].caption);

        QMimeData dropped;
        dropped.setUrls({QUrl::fromLocalFile(files[i].c_str())});
        ASSERT_TRUE(Drop(Frame(), dropped)) << kinds[i].file;
        expectShown(kinds[i].caption);
    }
}

TEST_F(ClientRecords, NoRecordIsReadFromOrSavedOverAFileOfTheDatabase)
{
    KSIncident& incident = AnIncident();
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".kri"});
    const std::size_t windows = Captions().size();
    // So the command line, the recent files and a drop open a file.
    for (const RefusedPath& path : refused.All()) {
        ExpectMessage(path.Reason());
        EXPECT_EQ(App().Documents().Open(path.Path()), nullptr) << path.what;
    }
    for (const RefusedPath& path : Choosable(refused, FileChoice::ToOpen)) {
        ExpectRefusedChoice(*this, path, FileChoice::ToOpen);
        Trigger(Cmd::Open);
        VerifyExpectations();
    }
    EXPECT_EQ(Captions().size(), windows);
    App().OpenRecordDocument(incident);
    for (const RefusedPath& path : Choosable(refused, FileChoice::ToSaveWithItsExtension)) {
        ExpectRefusedChoice(*this, path, FileChoice::ToSaveWithItsExtension);
        Trigger(Cmd::SaveAs);
        VerifyExpectations();
    }
    EXPECT_THAT(ui::DocumentManager::RecentFiles(), IsEmpty());
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(ClientRecords, EmbeddedStartLogsOnAndShowsNothing)
{
    Restart(TestDatabase::Administrator, {.embedding = true, .files = {"missing.kri"}});
    EXPECT_FALSE(Frame().isVisible());
    EXPECT_THAT(Captions(), IsEmpty());
    EXPECT_TRUE(IsEnabled(Cmd::Logoff));
}

TEST_F(ClientRecords, ServerItemHasTheFilesBytesAndAPicture)
{
    KSIncident& incident = AnIncident();
    std::ifstream file(SaveToFile(incident), std::ios::binary);
    KSServerItem item(*App().FindOpenDocument(incident));
    core::Archive archive;
    item.Serialize(archive);
    EXPECT_EQ(archive.Bytes(), std::string(std::istreambuf_iterator<char>(file), {}));

    QImage picture(120, 120, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    item.OnDraw(painter, picture.rect());
    EXPECT_EQ(picture.pixelColor(119, 119), QColor(Qt::gray));
    EXPECT_EQ(picture.pixelColor(110, 110), QColor(Qt::white));
}

TEST_F(ClientRecords, FindTakesItsTextFromTheToolbar)
{
    EXPECT_FALSE(IsEnabled(Cmd::Find));
    App().OpenRecordDocument(AnIncident());
    Settle();
    Trigger(Cmd::Find);
    Type(Frame(), "findText", "needle");
    ExpectMessage("The string needle was not found.");
    Press("Return");
}

TEST_F(ClientRecords, SendFetchesTheContactsAndDocumentsOfAListedIncident)
{
    const MailRecorder composer;
    const std::filesystem::path log = Scratch().Path() / "crash.log";
    std::ofstream(log) << "trace";
    KSContact& contact = StoreContact("Ann", "Lee");
    database.Execute("UPDATE Contact SET EMail = 'ann@example.org'");
    KSIncident& incident = AnIncident("--attach $(x)");
    incident.AddContact(contact);
    auto document = std::make_unique<KSAttachedDocument>();
    document->Name = log.string();
    incident.AddDocument(std::move(document));
    incident.SetState(KSIncident::Part::Contacts | KSIncident::Part::Documents);
    ASSERT_TRUE(App().Modify(incident));

    Restart();
    App().Settings().Mail.Options |= KSMailOption::Contacts;
    Trigger(Cmd::FetchAllIncidents);
    ListIn("All Incidents").SelectItem(0);
    Trigger(Cmd::SendMail);

    const ComposedMail mail = composer.Take();
    EXPECT_THAT(mail.subject, HasSubstr("--attach $(x)"));
    EXPECT_THAT(mail.body, HasSubstr("Tools"));
    EXPECT_THAT(mail.copies, ElementsAre(HasSubstr("ann@example.org")));
    ASSERT_EQ(mail.attachments.size(), 1u);
    EXPECT_EQ(mail.attachments[0].filename(), "crash.log");
}

TEST_F(ClientRecords, SendAttachesNoFileOfTheDatabaseAndTellsOnceWhy)
{
    const MailRecorder composer;
    // A stored document is fetched into the working directory under its name, which the user did not choose.
    const std::string name = database.File().filename();
    std::ofstream(Scratch().Path() / name) << "trace";
    KSIncident& incident = AnIncident();
    auto document = std::make_unique<KSAttachedDocument>();
    document->Name = (Scratch().Path() / name).string();
    incident.AddDocument(std::move(document));
    incident.SetState(KSIncident::Part::Documents);
    ASSERT_TRUE(App().Modify(incident));

    const RefusedPaths refused(database.File(), {.held = name});
    std::vector<std::filesystem::path> folders = refused.Holders();
    for (const RefusedPath& path : refused.All()) {
        if (path.name == name)
            folders.push_back(path.folder);
    }
    App().OpenRecordDocument(incident);
    for (const std::filesystem::path& folder : folders) {
        App().Settings().Documents.WorkingDirectory = folder;
        App().ApplyServiceSettings();
        Trigger(Cmd::SendMail);
        const std::filesystem::path copy = folder / core::NumberedCopyName(name, 2);
        const std::vector<std::filesystem::path> attached = composer.Take().attachments;
        ASSERT_EQ(attached.size(), 1u) << folder;
        EXPECT_TRUE(std::filesystem::equivalent(attached.front(), copy)) << attached.front();
        EXPECT_EQ(core::ReadFile(copy), "trace") << folder;
        std::filesystem::remove(copy);
    }
    // Until it is stored, a document's name is the path of the user's file.
    for (const RefusedPath& path : refused.All()) {
        KSIncident& draft = NewIncident();
        draft.Subject = "Draft";
        auto attached = std::make_unique<KSAttachedDocument>();
        attached->Name = path.Path().string();
        draft.AddDocument(std::move(attached));
        ExpectMessage(path.Reason());
        EXPECT_FALSE(App().Mail(draft)) << path.what;
        VerifyExpectations();
    }
    EXPECT_FALSE(composer.HasMail());
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(ClientRecords, SendFromAWindowStopsAtCancel)
{
    const MailRecorder composer;
    KSIncident& incident = AnIncident();
    KSDocument& document = *App().OpenRecordDocument(incident);
    Trigger(Cmd::SendMail);
    EXPECT_THAT(composer.Take().subject, HasSubstr("Crash on save"));

    document.SetRecordModified(RecordBit::Row);
    ExpectMessage("will cause you to lose your changes", ui::Answer::Cancel);
    Trigger(Cmd::SendMail);
    EXPECT_FALSE(composer.HasMail());
}

TEST_F(ClientRecords, AnothersChangeIsAnnouncedAndItsRowOpensTheIncident)
{
    database.AddUser("bob");
    KSIncident& incident = AnIncident();
    incident.AssignID = "bob";
    incident.SetState(RecordBit::Row);
    database.Execute("DELETE FROM Notify_Trigger");
    ASSERT_TRUE(App().Modify(incident));

    Restart("bob");
    App().Settings().Notify = KSNotifyOption::Popup;
    App().Settings().NotifyInterval = 1;
    App().ApplyServiceSettings();
    ExpectMessage("Do you wish to view the new notifications?", ui::Answer::Yes);
    const ChildProcess server({core::LibraryDirectory().parent_path() / "tests/alertpeer", "server",
                               database.Name(), TestDatabase::Administrator, TestDatabase::Password});
    ASSERT_TRUE(WaitUntil([] { return IsChecked(Cmd::WindowNotifications); })) << server.Output();
    ASSERT_EQ(ListIn("Notifications").GetCount(), 1);
    Screenshot(Frame(), "client-notifications");

    ListIn("Notifications").SelectItem(0);
    Trigger(Cmd::OpenSelection);
    EXPECT_EQ(ShownSubject(), "Crash on save");
    EXPECT_EQ(ListIn("Notifications").GetCount(), 0);
    EXPECT_EQ(database.Count("Notify WHERE DestinationID = 'bob'"), 0);
}

TEST_F(ClientRecords, NewsThatComeWhileTheUserTypesWaitForAPauseAndTakeNoKeyTypedForABox)
{
    App().Settings().Notify = KSNotifyOption::Self | KSNotifyOption::Popup;
    App().Settings().NotifyInterval = 1;
    App().ApplyServiceSettings();
    App().OpenRecordDocument(AnIncident());
    Focus(ActiveWindow(), "subject");
    Press("End");
    KSNotify own(TestDatabase::Administrator, NotifyAction::Modify, NotifyType::Incident, "1", "Changed");
    own.DestinationID = own.SourceID;
    own.NotifyDate = KSDateTime::Now();
    ASSERT_EQ(KEInsertNotify(&own, KEFlag::Row), KEResult::Ok);

    // A key each tenth of a second until the news has come, and ten more; the space bar among them.
    std::string typed;
    for (int more = 10; more > 0; more -= App().Cache().Notifications.IsEmpty() ? 0 : 1) {
        const std::string key(1, " yn"[typed.size() % 3]);
        Press(key == " " ? "Space" : key.c_str());
        typed += key;
        QTest::qWait(100);
    }
    EXPECT_EQ(TextOf(ActiveWindow(), "subject"), "Crash on save" + typed);

    // The user goes on typing just as the question comes up.
    ExpectDialog("Korvane", [](QDialog& box) {
        EXPECT_THAT(TextOf(box, "qt_msgbox_label"), HasSubstr("new notifications"));
        for (const char* key : {"Space", "Y", "Return"})
            Press(key);
        EXPECT_TRUE(box.isVisible());
        dynamic_cast<QMessageBox&>(box).button(QMessageBox::No)->click();
    });
    ASSERT_TRUE(WaitForExpectations());
    EXPECT_FALSE(IsChecked(Cmd::WindowNotifications));
    Press("Ctrl+S");
    EXPECT_EQ(database.Value("SELECT Subject FROM Incident"), "Crash on save" + typed + " y");
}

TEST_F(ClientRecords, ANotificationShowsThePictureOfWhatItIsAbout)
{
    struct Notification {
        std::int16_t type;
        const char* key;
        std::string text;
        ui::Icon picture;
    };
    const Notification notifications[] = {
        {NotifyType::Account, "HARBOR", "An account changed", Icons::Account},
        {NotifyType::Contact, "1", "A contact changed", Icons::Contact},
        {NotifyType::Incident, "1", "An incident changed", Icons::Incident},
        {NotifyType::Project, "/Tools", "A project changed", Icons::ProjectAboveIncidents},
    };
    for (const auto& n : notifications) {
        KSNotify notification("bob", NotifyAction::Modify, n.type, n.key, n.text);
        notification.DestinationID = TestDatabase::Administrator;
        notification.NotifyDate = KSDateTime::Now();
        ASSERT_EQ(KEInsertNotify(&notification, KEFlag::Row), KEResult::Ok);
    }
    ExpectMessage("Do you want to fetch all Notifications?", ui::Answer::Yes);
    Trigger(Cmd::WindowNotifications);
    Screenshot(Frame(), "client-notification-pictures");

    const QAbstractItemModel& rows = *ListIn("Notifications").model();
    ASSERT_EQ(rows.rowCount(), std::ssize(notifications));
    for (int row = 0; row < rows.rowCount(); ++row) {
        const QModelIndex cell = rows.index(row, 0);
        const auto* n =
            std::ranges::find(notifications, cell.data().toString().toStdString(), &Notification::text);
        ASSERT_NE(n, std::end(notifications));
        EXPECT_EQ(cell.data(Qt::DecorationRole).value<QIcon>().cacheKey(), n->picture.ToQt().cacheKey())
            << n->text;
    }
}

} // namespace
