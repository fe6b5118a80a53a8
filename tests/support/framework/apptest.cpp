#include "tests/support/framework/apptest.h"

#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/hints/updatehint.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/tips/tipdialog.h"
#include "desktop/framework/windows/mainframe.h"
#include "platform/ui/documentmanager.h"
#include "records/records.h"

#include <QDialog>

namespace {

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(std::string("The test could not ") + what);
}

template <class Record>
Record& Stored(Record& record)
{
    Require(App().Insert(record) && record.IsStored(), "store a record");
    return record;
}

} // namespace

DatabaseWindowTest::DatabaseWindowTest(DatabaseKind kind) : database(kind)
{
    KSTipDialog::SetWantedAtStartup(false);
}

void DatabaseWindowTest::ExpectLogon(const std::string& user, const std::string& password)
{
    ExpectDialog("logonDialog", [this, user, password](QDialog& dialog) {
        Choose(dialog, "dataSource", database.Name());
        Type(dialog, "user", user);
        Type(dialog, "password", password);
        Click(dialog, "ok");
    });
}

KSProject& DatabaseWindowTest::StoreProject(const std::string& path)
{
    KSProject& project = NewProject();
    project.SetPath(path);
    project.LinkParent(App().Cache().Projects);
    return Stored(project);
}

KSIncident& DatabaseWindowTest::StoreIncident(const std::string& subject, KSProject& project)
{
    KSIncident& incident = NewIncident();
    incident.Subject = subject;
    incident.SetProject(project);
    incident.SetVersion(*project.GetVersions().GetAt(0));
    return Stored(incident);
}

KSContact& DatabaseWindowTest::StoreContact(const std::string& firstName, const std::string& lastName)
{
    KSContact& contact = NewContact();
    contact.FirstName = firstName;
    contact.LastName = lastName;
    contact.ContactType =
        App().Cache().Configuration.GetParameters(ParameterKind::ContactType)->GetAt(0)->Name;
    return Stored(contact);
}

KSAccount& DatabaseWindowTest::StoreAccount(const std::string& code, const std::string& name)
{
    KSAccount& account = NewAccount();
    account.Code = code;
    account.Name = name;
    return Stored(account);
}

KSGroup& DatabaseWindowTest::StoreGroup(const std::string& name)
{
    KSGroup& group = NewGroup();
    group.GroupID = name;
    group.Permissions = 0;
    return Stored(group);
}

KSUser& DatabaseWindowTest::StoreUser(const std::string& userId)
{
    KSUser& user = NewUser();
    user.UserID = userId;
    user.Password = TestDatabase::Password;
    return Stored(user);
}

void DatabaseWindowTest::FetchAll(KSEntity entity)
{
    KSRecordList found;
    const KEFlags sets = entity == KSEntity::Project ? KEProjectSet::Versions : 0;
    Require(App().FetchAll(entity, found, {}, KSFetch::Rows | sets), "fetch the records");
}

void DatabaseWindowTest::ForgetRecords()
{
    App().Documents().CloseAll();
    App().Cache().Clear();
    App().BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
    Require(App().RefreshCommonLists(), "fetch the configuration");
}

TestApp::TestApp() : KSApp(KSWindowOwner::Desktop) {}

bool TestApp::Logon()
{
    return KSApp::Logon() && ReadDatasourceSettings() && ApplyServiceSettings() && RefreshCommonLists();
}

AppTest::AppTest(DatabaseKind kind) : DatabaseWindowTest(kind)
{
    app.InitInstance();
    frame = std::make_unique<KSMainFrame>();
    ShowWindow(*frame);
    ExpectLogon();
    Require(app.Logon(), "log on");
}

AppTest::~AppTest()
{
    app.CloseAllWindows();
    Settle();
    frame.reset();
    app.ExitInstance();
}
