// The fixture of tests that run the desktop client. Link clienttestsupport, which brings main().
#pragma once

#include "desktop/client/app/clientapp.h"
#include "tests/support/framework/programtest.h"

/// The real application object and main frame as after a first start: logged on as the administrator, with
/// the browser above the list of incidents. App() gives the application object.
class ClientTest : public ProgramTest {
protected:
    explicit ClientTest(DatabaseKind kind = DatabaseKind::SQLite);

    /// Exits as a user does, so a question about unsaved changes must be expected, and starts again. Every
    /// record and window of the run before is gone.
    void Restart(const std::string& user = TestDatabase::Administrator, KSCommandLine commandLine = {});
};
