// The fixture of tests that run the desktop client. Link clienttestsupport, which brings main().
#pragma once

#include "desktop/client/app/clientapp.h"
#include "desktop/framework/commands.h"
#include "tests/support/framework/apptest.h"

/// The real application object and main frame as after a first start: logged on as the administrator, with
/// the browser above the list of incidents. App() gives the application object.
class ClientTest : public DatabaseWindowTest {
protected:
    explicit ClientTest(DatabaseKind kind = DatabaseKind::SQLite);
    ~ClientTest() override;

    /// Exits as a user does, so a question about unsaved changes must be expected, and starts again. Every
    /// record and window of the run before is gone.
    void Restart(const std::string& user = TestDatabase::Administrator, KMCommandLine commandLine = {});

    static QWidget& Frame();

    /// The open child window whose caption begins so. Throws when there is none.
    static ui::ChildWindow& Window(const std::string& caption);

    /// The captions of the open child windows, the bottom one first.
    static std::vector<std::string> Captions();

private:
    void Start(const std::string& user, KMCommandLine commandLine);
    void End();

    std::unique_ptr<KMApp> m_app;
};
