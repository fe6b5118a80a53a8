// The panel: shows the server's state, and starts, pauses, resumes and shuts it down.
#pragma once

#include "platform/ui/controls.h"
#include "platform/ui/dialog.h"

class KNServerSession;

class KNServerDialog : public ui::Dialog {
public:
    /// The session may be running already, and must outlive the panel.
    explicit KNServerDialog(KNServerSession& session);

    /// However the panel is closed, the server is shut down; while it is running, after a question.
    void done(int result) override;

private:
    void Startup();
    void ChangeOptions();
    void Refresh();

    /// A button that refreshes the panel after its command.
    QPushButton* CommandButton(const char* name, const QString& text, std::function<void()> command);

    KNServerSession& m_session;
    QLabel* m_dataSource = ui::Label("dataSource");
    QLabel* m_status = ui::Label("status");
    QLabel* m_queue = ui::Label("queue");
    QLabel* m_processed = ui::Label("processed");
    QPushButton* m_startup;
    QPushButton* m_shutdown;
    QPushButton* m_pause;
    QPushButton* m_resume;
};
