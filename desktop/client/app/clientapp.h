// The application object of the desktop client, kordesk.
#pragma once

#include "desktop/framework/app/commandline.h"
#include "desktop/interchange/transfer/interchangeapp.h"

class KMMainFrame;
class KMNotifier;

/// Owns the main frame. Its documents and its own commands are listed in features.cpp.
class KMApp : public KSInterchangeApp {
public:
    /// The whole program.
    static int Main(int argc, char** argv);

    explicit KMApp(KSCommandLine commandLine = {});
    ~KMApp() override;

    /// Shows the main frame, logs on, and brings back the windows of the last run. False ends the program.
    bool InitInstance() override;

    /// From InitInstance on.
    KMMainFrame& Frame() const { return *m_frame; }

    bool Logon() override;
    bool Logoff() override;
    bool ReadDatasourceSettings() override;
    bool ApplyServiceSettings() override;
    bool SaveSettings() override;

    /// Outside a batch the result is shown too, in the query's window.
    bool RunQuery(const std::shared_ptr<KSQuery>& query, KSRecordList* results) override;

private:
    void AddFeatures();

    KSCommandLine m_commandLine;
    std::unique_ptr<KMNotifier> m_notifier;
    std::unique_ptr<KMMainFrame> m_frame;
};
