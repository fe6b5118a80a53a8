// Who is logged on to which data source.
#pragma once

#include "records/logoninfo.h"
#include "services/logon/logonprofile.h"

class QWidget;

class KSSession {
public:
    explicit KSSession(KSLogonRole role) : m_role(role) {}

    KSLogonRole Role() const { return m_role; }
    bool IsLoggedOn() const { return m_block.connection != nullptr; }

    /// Those of the last logon that succeeded, in this run or an earlier one.
    const KSLastLogon& Last() const { return m_last; }
    const std::string& UserID() const { return m_last.UserID; }
    const std::string& Datasource() const { return m_last.Datasource; }
    void SetLast(KSLastLogon last) { m_last = std::move(last); }

    /// For the services that share the engine's logon.
    const KSLogonInfo& LogonInfo() const { return m_block; }

    /// Shows the logon dialog, and again after each refusal. False when the user cancels.
    bool Open(QWidget* owner);

    /// False when the engine objects; the session has ended all the same.
    bool Close();

private:
    KSLogonRole m_role;
    KSLastLogon m_last;
    KSLogonBlock m_block;
};
