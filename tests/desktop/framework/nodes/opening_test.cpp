// Opening attachments, source files and notifications.
#include "desktop/framework/nodes/filenodes.h"
#include "desktop/framework/nodes/notifynode.h"
#include "desktop/framework/nodes/openfile.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/files.h"
#include "records/records.h"
#include "services/attachments/korfiles.h"
#include "tests/support/framework/apptest.h"
#include "tests/support/framework/viewerrecorder.h"
#include "tests/support/refusedpaths.h"

namespace {

namespace fs = std::filesystem;

class Opening : public AppTest {
protected:
    fs::path MakeFile(const std::string& name, const std::string& content)
    {
        EXPECT_TRUE(core::WriteFile(Scratch() / name, content));
        return Scratch() / name;
    }

    KSNotify& Notify(std::int16_t type, const std::string& key)
    {
        auto& notification =
            m_notifications.Adopt(std::make_unique<KSNotify>("ann", NotifyAction::Modify, type, key));
        app.Cache().Notifications.Add(notification);
        return notification;
    }

    ViewerRecorder viewer;

private:
    KSNotifyList m_notifications;
};

TEST_F(Opening, AnAttachmentIsFetchedEveryTimeAndIsOneArgument)
{
    KSAttachedDocument document;
    document.Name = MakeFile("-a b; $(reboot).txt", "notes").string();
    KSDocumentNode(document).Open();
    EXPECT_EQ(viewer.Take(), "notes") << "before it is stored";

    ASSERT_EQ(KDInsertDocument(&document, KDFlag::RemoveSource), KDResult::Ok);
    for (int time = 0; time < 2; ++time) {
        KSDocumentNode(document).Open();
        EXPECT_EQ(viewer.Take(), "notes");
        fs::remove(document.LocalPath);
    }

    document.DocumentID = "lost";
    ExpectMessage(ErrorMessageText(KDResult::NoStore));
    KSDocumentNode(document).Open();
    EXPECT_EQ(viewer.Take(), "");
}

TEST_F(Opening, AnAttachmentNamedLikeTheDatabaseIsShownUnderAnotherName)
{
    KSAttachedDocument document;
    document.Name = MakeFile(database.File().filename(), "notes").string();
    ASSERT_EQ(KDInsertDocument(&document, KDFlag::RemoveSource), KDResult::Ok);
    // The working folder is where the database is.
    ASSERT_EQ(KDSetClient(database.File().parent_path().c_str()), KDResult::Ok);
    const auto before = database.Contents();

    for (int time = 0; time < 2; ++time) {
        KSDocumentNode(document).Open();
        EXPECT_EQ(viewer.Take(), "notes");
        EXPECT_EQ(fs::path(document.LocalPath.c_str()).parent_path(), database.File().parent_path());
        EXPECT_NE(document.LocalPath, database.File());
    }
    EXPECT_EQ(database.Contents(), before);
}

TEST_F(Opening, NothingIsHandedOverThatTheDesktopWouldRun)
{
    const fs::path script = MakeFile("build.sh", "#!/bin/sh");
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_TRUE(KSOpenFile(script));
    EXPECT_EQ(viewer.Take(), "#!/bin/sh");

    const fs::path programs[] = {MakeFile("report.desktop", "Exec=reboot"),
                                 MakeFile("photo.jpg", *core::ReadFile("/bin/sh")),
                                 MakeFile("setup.exe", "")};
    for (const fs::path& program : programs) {
        ExpectMessage("is a program");
        EXPECT_FALSE(KSOpenFile(program)) << program;
    }
    EXPECT_EQ(viewer.Take(), "");
}

TEST_F(Opening, NoFileOfTheDatabaseNorAnythingButAFileIsLookedIntoOrShown)
{
    const RefusedPaths refused(database.File(), {.links = Scratch() / "refused", .extension = ".txt"});
    for (const RefusedPath& path : refused.All()) {
        ExpectMessage(path.Reason());
        EXPECT_FALSE(KSOpenFile(path.Path())) << path.what;
    }
    EXPECT_EQ(viewer.Take(), "");
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(Opening, FailuresAreReported)
{
    ExpectMessage(ErrorMessageText(KSOpenResult::FileNotFound));
    EXPECT_FALSE(KSOpenFile(Scratch() / "missing.txt"));

    // The opener's verdict comes later, unasked.
    viewer.ReplaceWith("exit 3");
    ExpectMessage(ErrorMessageText(KSOpenResult::NoAssociation));
    KSOpenFile(MakeFile("notes.odd", "notes"));
    viewer.Take();
    EXPECT_TRUE(WaitForExpectations());
}

TEST_F(Opening, ANotificationFetchesItsRecordAndGoes)
{
    const std::string id = std::to_string(StoreIncident("Crash", StoreProject("/Tools")).IncidentID);
    ForgetRecords();

    KSNotifyNode(Notify(NotifyType::Incident, id)).Open();
    ASSERT_EQ(app.Cache().Incidents.GetCount(), 1U);
    EXPECT_EQ(app.Cache().Incidents.GetAt(0)->Subject, "Crash");
    EXPECT_EQ(app.Cache().Incidents.GetAt(0)->GetState(), 0U);

    database.Execute("UPDATE Incident SET Subject = 'Hang'");
    KSNotifyNode(Notify(NotifyType::Incident, id)).Open();
    ASSERT_EQ(app.Cache().Incidents.GetCount(), 1U);
    EXPECT_EQ(app.Cache().Incidents.GetAt(0)->Subject, "Hang");

    ExpectMessage("Back at noon");
    KSNotifyNode(Notify(NotifyType::Message, "Back at noon")).Open();
    KSNotifyNode(Notify(99, "")).Open();
    EXPECT_TRUE(app.Cache().Notifications.IsEmpty());
}

TEST_F(Opening, ANotificationWhoseRecordIsGoneStaysAndLeavesNoPhantom)
{
    const std::pair<std::int16_t, KSEntity> cases[] = {{NotifyType::Account, KSEntity::Account},
                                                       {NotifyType::Contact, KSEntity::Contact},
                                                       {NotifyType::Incident, KSEntity::Incident},
                                                       {NotifyType::Project, KSEntity::Project}};
    for (const auto& [type, entity] : cases) {
        KSNotifyNode(Notify(type, "4711")).Open();
        EXPECT_TRUE(app.Cache().List(entity).IsEmpty()) << type;
    }
    EXPECT_EQ(app.Cache().Notifications.GetCount(), std::size(cases));
}

} // namespace
