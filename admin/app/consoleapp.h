// The application object of the administrator's console, korconsole.
#pragma once

#include "desktop/framework/app/commandline.h"
#include "desktop/interchange/transfer/interchangeapp.h"

class KAMainFrame;
class KSUser;

/// Owns the main frame. Its cache holds every project, group, user and report definition.
class KAApp : public KSInterchangeApp {
public:
    /// The whole program.
    static int Main(int argc, char** argv);

    explicit KAApp(KSCommandLine commandLine = {});
    ~KAApp() override;

    /// Shows the main frame, logs on, and brings back the windows of the last run. False ends the program.
    bool InitInstance() override;

    bool Logon() override;

    /// A console that is logged off shows nothing of the data source: its lists are emptied.
    bool Logoff() override;

    bool SaveSettings() override;
    void OnRecordDeleted(KSRecord& record) override;

    /// Asks for a password and stores it. False for Cancel, and for a failure, which leaves the old one.
    static bool ChangePassword(KSUser& user);

protected:
    bool ChooseDataset(ui::Text caption) override;
    bool ImportDataset(KSDataTable table) override;
    bool ExportDataset(KSDataTable table) override;

private:
    void HandleCommands();
    bool FetchLists();
    bool Dump();
    bool Load();

    KSCommandLine m_commandLine;
    std::unique_ptr<KAMainFrame> m_frame;
};
