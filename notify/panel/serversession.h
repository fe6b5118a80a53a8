// One run of the server, from logon to logoff, with what the profile remembers of it. It has no window.
#pragma once

#include "notify/panel/commandline.h"
#include "notify/server/koralertsrv.h"
#include "records/logoninfo.h"

#include <string>

class QWidget;

class KNServerSession {
public:
    explicit KNServerSession(const KNCommandLine& commandLine);
    KNServerSession(const KNServerSession&) = delete;
    ~KNServerSession() { Shutdown(); }

    bool IsUnattended() const { return m_unattended; }

    /// Tries once to log on, and then starts the server. Unless the session is unattended, the logon dialog
    /// comes up over `owner`. Returns the logon's result and shows no message.
    int Startup(QWidget* owner);

    /// Stops a running or paused server, logs off and writes the profile.
    void Shutdown();

    /// Those of the last logon, or attempt at one.
    std::string DataSource() const { return std::string(m_logon.DataSource()); }
    std::string UserID() const { return std::string(m_logon.UserId()); }

    int Interval() const { return m_interval; }

    /// From now on this holds over what the profile has for any data source.
    void ChooseInterval(int seconds);

private:
    void ApplyInterval() const;

    bool m_unattended;
    KSLogonBlock m_logon;
    int m_interval = KNServerOptions::DefaultInterval;
    bool m_intervalChosen = false;
};
