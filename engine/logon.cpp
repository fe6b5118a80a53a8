// The engine's logon and logoff.
#include "engine/engine.h"

#include "engine/datasource/odbcini.h"
#include "engine/datasource/waits.h"
#include "engine/kordata.h"
#include "engine/rows/usertables.h"
#include "records/logoninfo.h"
#include "records/user.h"

#include <chrono>
#include <cstdlib>
#include <unistd.h>
#include <utility>

namespace {

odbc::Credentials CredentialsOf(const KSLogonInfo& info)
{
    const bool system = info.flags & LogonFlag::SystemAccount;
    const std::string dataSource(info.DataSource());
    return {dataSource, std::string(system ? info.SystemUserId() : info.UserId()),
            std::string(system ? info.SystemPassword() : info.Password()),
            (info.flags & LogonFlag::DriverPrompt) != 0};
}

} // namespace

int KEEngine::Logon(KSLogonInfo& info)
{
    if (const int refused = RefuseInsideAWait())
        return refused;
    Lock();
    Logoff();
    odbc::Credentials credentials = CredentialsOf(info);
    errors.ownerWindow = info.ownerWindow;
    errors.quiet = info.flags & LogonFlag::Quiet;
    errors.dataSource = credentials.dataSource;
    errors.user = credentials.user;

    const auto onWarnings = [this](const odbc::Diagnostics& warnings) { Check(errors.Report(warnings)); };
    int result = Attempt(
        [&] {
            credentials.attributes = datasource::SafeConnectionAttributes(
                credentials.dataSource, datasource::DriverWaitAttributes(credentials.dataSource));
            m_database.Start(credentials, std::string(info.UserId()), onWarnings);
        },
        false);
    if (result == KEResult::NoConnection)
        result = KEResult::ConnectFailed;
    if (result == KEResult::Ok) {
        m_loggedOn = true;
        result = Read([&](KEDatabase&) { Identify(info); });
    }

    m_loggedOn = result == KEResult::Ok;
    m_keepSession = m_loggedOn && (info.flags & LogonFlag::KeepSession);
    if (m_keepSession)
        info.connection = m_database.Connection().NativeHandle();
    if (m_loggedOn)
        LogoffAtExit();
    Unlock(true);
    return result;
}

/// Finds the user in the database, and makes them the current one if they may log on.
void KEEngine::Identify(const KSLogonInfo& info)
{
    KSUser user;
    user.UserID = info.UserId();
    const int result = KEFetchUser(&user, nullptr, nullptr, KEFlag::Row | KEFlag::Refresh);
    Check(result == KEResult::NotFound ? KEResult::UnknownUser : result);
    user.Password = StoredPassword(m_database, KEUser.ByKey(user));

    const bool checkedByDatabase =
        m_database.Dialect().checksPassword && !(info.flags & LogonFlag::SystemAccount);
    if (checkedByDatabase ? user.IsLocked() : !user.CheckPassword(info.Password()))
        throw KEFailure{KEResult::WrongPassword};
    if ((info.flags & LogonFlag::Administrator) && !user.Administrator)
        throw KEFailure{KEResult::NotAdministrator};

    KSSecurityList& entries = m_user->GetSecurity();
    m_user->CopyFrom(user);
    m_user->RestoreWords(user.GetFlags(), user.GetState());
    entries.DeleteAll();
    m_groups->DeleteAll();
    Check(KEFetchUserSecurity(m_user.get(), &entries, m_groups.get(),
                              KEUserSet::Security | KEFlag::Refresh | KEFlag::AddToLookup));
    entries.Normalize();
}

int KEEngine::Logoff()
{
    if (const int refused = RefuseInsideAWait())
        return refused;
    Lock();
    // The caller's open transaction goes with the session, and its end must not pass for a commit.
    if (m_database.IsWriting())
        m_transactionFailure = KEResult::NotLoggedOn;
    m_database.CloseSession();
    m_loggedOn = false;
    m_keepSession = false;
    Unlock(true);
    return KEResult::Ok;
}

/// A program that ends without a logoff still leaves a closed database, and threads that call on find the
/// engine logged off. Registered after the driver was loaded, this runs before the driver's own clean-up.
void KEEngine::LogoffAtExit()
{
    static pid_t connectedProcess = 0;
    if (std::exchange(connectedProcess, getpid()) == getpid())
        return;

    std::atexit([] {
        using namespace std::chrono_literals;
        KEEngine& engine = Engine();
        // A forked child must leave its parent's connection alone.
        if (getpid() != connectedProcess || engine.m_lock.IsMine())
            return;
        const auto giveUp = std::chrono::steady_clock::now() + 5s;
        while (!engine.m_lock.LockIfFree()) {
            if (std::chrono::steady_clock::now() > giveUp)
                return;
            std::this_thread::sleep_for(10ms);
        }
        engine.Logoff();
        engine.Unlock(true);
    });
}
