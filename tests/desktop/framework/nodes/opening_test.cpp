// Opening attachments, source files and notifications.
#include "desktop/framework/nodes/filenodes.h"
#include "desktop/framework/nodes/notifynode.h"
#include "desktop/framework/nodes/openfile.h"
#include "desktop/framework/settings/settings.h"
#include "platform/core/files.h"
#include "records/records.h"
#include "services/attachments/korfiles.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/framework/apptest.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

namespace fs = std::filesystem;

/// The desktop's opener is a script that notes what it is given.
class Opening : public AppTest {
protected:
    Opening()
    {
        fs::create_directory(Scratch() / "bin");
        InstallOpener("echo \"$# $(test -x \"$1\" && echo executable) $(cat \"$1\")\" >'" + m_log.string() +
                      "'");
    }

    void InstallOpener(const std::string& script)
    {
        fs::permissions(MakeFile("bin/xdg-open", "#!/bin/sh\n" + script + '\n'), fs::perms::owner_all);
    }

    fs::path MakeFile(const std::string& name, const std::string& content)
    {
        EXPECT_TRUE(core::WriteFile(Scratch() / name, content));
        return Scratch() / name;
    }

    /// The number of the opener's arguments and the file's content; empty when it was not started.
    std::string Opened()
    {
        EXPECT_TRUE(WaitUntil([] { return !qApp->findChild<QProcess*>(); }));
        const std::string log = core::ReadFile(m_log).value_or("");
        fs::remove(m_log);
        return log;
    }

    KSNotify& Notify(std::int16_t type, const std::string& key)
    {
        auto& notification =
            m_notifications.Adopt(std::make_unique<KSNotify>("ann", NotifyAction::Modify, type, key));
        app.Cache().Notifications.Add(notification);
        return notification;
    }

private:
    fs::path m_log = Scratch() / "opened";
    EnvironmentVariable m_path{"PATH", (Scratch() / "bin").string() + ":/usr/bin:/bin"};
    KSNotifyList m_notifications;
};

TEST_F(Opening, AnAttachmentIsFetchedEveryTimeAndIsOneArgument)
{
    KSAttachedDocument document;
    document.Name = MakeFile("-a b; $(reboot).txt", "notes").string();
    KSDocumentNode(document).Open();
    EXPECT_EQ(Opened(), "1  notes\n") << "before it is stored";

    ASSERT_EQ(KDInsertDocument(&document, KDFlag::RemoveSource), KDResult::Ok);
    for (int time = 0; time < 2; ++time) {
        KSDocumentNode(document).Open();
        EXPECT_EQ(Opened(), "1  notes\n");
        fs::remove(document.LocalPath);
    }

    document.DocumentID = "lost";
    ExpectMessage(ErrorMessageText(KDResult::NoStore));
    KSDocumentNode(document).Open();
    EXPECT_EQ(Opened(), "");
}

TEST_F(Opening, NothingIsHandedOverThatTheDesktopWouldRun)
{
    const fs::path script = MakeFile("build.sh", "#!/bin/sh");
    fs::permissions(script, fs::perms::owner_all);
    EXPECT_TRUE(KSOpenFile(script));
    EXPECT_EQ(Opened(), "1  #!/bin/sh\n");

    const fs::path programs[] = {MakeFile("report.desktop", "Exec=reboot"),
                                 MakeFile("photo.jpg", *core::ReadFile("/bin/sh")),
                                 MakeFile("setup.exe", "")};
    for (const fs::path& program : programs) {
        ExpectMessage("is a program");
        EXPECT_FALSE(KSOpenFile(program)) << program;
    }
    EXPECT_EQ(Opened(), "");
}

TEST_F(Opening, FailuresAreReported)
{
    ExpectMessage(ErrorMessageText(KSOpenResult::FileNotFound));
    EXPECT_FALSE(KSOpenFile(Scratch() / "missing.txt"));

    InstallOpener("exit 3");
    ExpectMessage(ErrorMessageText(KSOpenResult::NoAssociation));
    KSOpenFile(MakeFile("notes.odd", "notes"));
    Opened();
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
