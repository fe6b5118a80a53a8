// The fixtures of tests that run on the desktop framework. Link apptestsupport, which brings main().
#pragma once

#include "desktop/framework/app/app.h"
#include "desktop/framework/app/recordcache.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/windows/windowtest.h"

class KSMainFrame;

/// A profile that only turns the start-up tip off, and a new database, for a test that brings its own
/// application object.
class DatabaseWindowTest : public WindowTest {
protected:
    explicit DatabaseWindowTest(DatabaseKind kind = DatabaseKind::SQLite);

    /// Arms one filling-in of the logon dialog.
    void ExpectLogon(const std::string& user = TestDatabase::Administrator,
                     const std::string& password = TestDatabase::Password);

    // Each makes a record of App()'s cache and stores it, or throws. A project has the version "1.0".
    static KSProject& StoreProject(const std::string& path);
    static KSIncident& StoreIncident(const std::string& subject, KSProject& project);
    static KSContact& StoreContact(const std::string& firstName, const std::string& lastName);
    static KSAccount& StoreAccount(const std::string& code, const std::string& name);
    static KSGroup& StoreGroup(const std::string& name);
    static KSUser& StoreUser(const std::string& userId);

    /// Runs the query for all records of the entity, without a window.
    static void FetchAll(KSEntity entity);

    /// Empties the cache as a restart would, and reads the configuration, reports and users again.
    static void ForgetRecords();

    TestDatabase database;
};

/// The least that a program adds to KSApp: the rest of the logon chain.
class TestApp : public KSApp {
public:
    TestApp();
    bool Logon() override;
};

/// A TestApp with a bare main frame on the screen, logged on as the administrator.
class AppTest : public DatabaseWindowTest {
protected:
    explicit AppTest(DatabaseKind kind = DatabaseKind::SQLite);
    ~AppTest() override;

    TestApp app;
    std::unique_ptr<KSMainFrame> frame;
};
