#include "desktop/framework/app/session.h"

#include "desktop/errors/errordisplay.h"
#include "engine/kordata.h"
#include "platform/core/installation.h"
#include "services/logon/korlogin.h"

bool KSSession::Open(QWidget* owner)
{
    // A fresh block: the system logon may have been changed or switched off since the last time.
    KSLogonBlock block(m_last.Datasource, m_last.UserID, {},
                       LogonFlag::KeepSession | LogonFlag::DriverPrompt);
    if (m_role == KSLogonRole::Administrator)
        block.flags |= LogonFlag::Administrator;
    block.ownerWindow = owner;
    KSSetHelpFile((core::DataDirectory() / "help" / "index.md").c_str());

    for (int result = KSLogon(&block); !DisplayErrorMessage(result); result = KSLogon(&block)) {
        if (result == KSLogonResult::Cancelled)
            return false;
        // The attempt has ended whatever connection there was.
        m_block.connection = nullptr;
        block.SetPassword({});
    }
    m_block = block;
    m_last = {std::string(block.DataSource()), std::string(block.UserId())};
    return true;
}

bool KSSession::Close()
{
    m_block = KSLogonBlock();
    return KELogoff() == KEResult::Ok;
}
