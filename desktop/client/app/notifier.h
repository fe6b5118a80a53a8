// Brings the notification client's news into the cache, and announces it.
#pragma once

#include <QObject>

/// One exists at a time, on the thread that owns the windows.
class KMNotifier : public QObject {
public:
    KMNotifier();
    ~KMNotifier() override;

    /// Polling runs between these two, which belong to logon and logoff.
    void Start();
    void Stop();

    /// Hands the interval and the options of the settings to the notification client.
    void ApplySettings() const;

    /// Polls without waiting for the interval, and announces nothing. False for a failure, which is shown.
    static bool FetchNow();

private:
    static int NotifyArrivedCallback();
    void OnNotificationsArrived();
    /// Asks whether to show the Notifications window, unasked as the question is.
    void AskToView();

    bool m_asking = false;
};
