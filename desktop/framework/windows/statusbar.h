// The main frame's status bar.
#pragma once

#include "records/base/recordbase.h"

#include <QStatusBar>

#include <optional>
#include <vector>

class QLabel;

/// The status text, then panes for waiting notifications, the user, and the user's rights on what is active.
class KSStatusBar : public QStatusBar {
public:
    KSStatusBar();

    /// Paints at once, since the work that the text announces keeps the event loop from running.
    void SetText(const QString& text);

    void ShowNotifications(bool waiting);
    void ShowUser(const QString& user);
    void DrawPermissions(KSRights rights);

private:
    QLabel* m_text;
    QLabel* m_notifications;
    QLabel* m_user;
    std::vector<std::pair<KSRights, QLabel*>> m_rights;
    std::optional<bool> m_waiting;
};
