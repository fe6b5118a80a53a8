// Logging on and off, and the switches that only pass through to the engine.
#include "publicapi/korlink.h"

#include "engine/kordata.h"
#include "platform/core/display.h"
#include "platform/core/guarded.h"
#include "platform/core/sharedlibrary.h"
#include "records/logoninfo.h"

// korlink.h stands alone, so it has to repeat these numbers.
static_assert(KI_NOT_FOUND == KEResult::NotFound && KI_NO_CONNECTION == KEResult::NoConnection &&
              KI_NO_ROW == KEResult::NoRow && KI_NOT_LOGGED_ON == KEResult::NotLoggedOn &&
              KI_PERMISSION_DENIED == KEResult::NoRight && KI_NULL_ARGUMENT == KEResult::NullArgument &&
              KI_UNKNOWN_USER == KEResult::UnknownUser && KI_WRONG_PASSWORD == KEResult::WrongPassword &&
              KI_CONNECT_FAILED == KEResult::ConnectFailed && KI_TABLE_NOT_FOUND == KEResult::NoTable &&
              KI_DATA_CHANGED == KEResult::Changed && KI_NOT_ADMINISTRATOR == KEResult::NotAdministrator &&
              KI_DATABASE_ERROR == KEResult::Failed);
static_assert(KI_LOGON_KEEP_CONNECTION == LogonFlag::KeepSession &&
              KI_LOGON_DRIVER_PROMPT == LogonFlag::DriverPrompt &&
              KI_LOGON_SYSTEM_USER == LogonFlag::SystemAccount && KI_LOGON_QUIET == LogonFlag::Quiet &&
              KI_LOGON_ADMINISTRATOR == LogonFlag::Administrator);

namespace {

/// A block that shares the caller's buffers.
KSLogonInfo ViewOf(const KILogonInfo& info)
{
    return {.dataSource = info.DataSource,
            .userId = info.UserID,
            .password = info.Password,
            .systemUserId = info.SystemUserID,
            .systemPassword = info.SystemPassword,
            .dataSourceCapacity = info.DataSourceCapacity,
            .userIdCapacity = info.UserIDCapacity,
            .passwordCapacity = info.PasswordCapacity,
            .systemUserIdCapacity = info.SystemUserIDCapacity,
            .systemPasswordCapacity = info.SystemPasswordCapacity,
            .connection = info.Connection,
            .flags = static_cast<KSLogonFlags>(info.Flags),
            .ownerWindow = info.OwnerWindow};
}

void CopyBack(const KSLogonInfo& working, KILogonInfo& info)
{
    KSLogonInfo buffers = ViewOf(info);
    buffers.SetDataSource(working.DataSource());
    buffers.SetUserId(working.UserId());
    buffers.SetPassword(working.Password());
    buffers.SetSystemUserId(working.SystemUserId());
    buffers.SetSystemPassword(working.SystemPassword());
    info.Connection = working.connection;
    info.Flags = static_cast<std::int32_t>(working.flags);
    info.OwnerWindow = working.ownerWindow;
}

/// The dialog's library brings Qt with it, so it is loaded only when it is needed.
int LogonThroughDialog(KSLogonInfo& working)
{
    int (*logon)(KSLogonInfo*) = nullptr;
    const core::SharedLibrary library("libkorlogin.so");
    return library && library.Bind(logon, "KSLogon") ? logon(&working) : KI_NO_LOGON_DIALOG;
}

} // namespace

int KILogon(KILogonInfo* info)
{
    if (!info)
        return KI_NULL_ARGUMENT;
    return core::Guarded(KI_DATABASE_ERROR, [&] {
        KSLogonBlock working(ViewOf(*info));
        int result = working.flags & LogonFlag::Quiet ? KELogon(&working) : KI_NO_LOGON_DIALOG;
        if (result != KI_OK && core::HasDisplay())
            result = LogonThroughDialog(working);
        CopyBack(working, *info);
        return result;
    });
}

int KILogoff()
{
    return KELogoff();
}

int KISetAutoNotify(int on)
{
    return KESetAutoNotify(on);
}

int KIPing()
{
    KEPing();
    return KI_OK;
}
