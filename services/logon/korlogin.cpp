#include "services/logon/korlogin.h"

#include "engine/kordata.h"
#include "platform/core/display.h"
#include "platform/core/guarded.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"
#include "platform/ui/application.h"
#include "records/logoninfo.h"
#include "services/logon/logondialog.h"
#include "services/logon/logonprofile.h"

#include <QThread>

#include <clocale>
#include <filesystem>

namespace {

constexpr const char* HelpPage = "logon";

std::filesystem::path helpFile;

KSLogonRole RoleOf(const KSLogonInfo& info)
{
    return info.flags & LogonFlag::Administrator ? KSLogonRole::Administrator : KSLogonRole::User;
}

void FillFromProfile(KSLogonInfo& info)
{
    const KSLastLogon last = KSLastLogon::Read(RoleOf(info));
    if (info.UserId().empty())
        info.SetUserId(last.UserID);
    if (info.DataSource().empty())
        info.SetDataSource(last.Datasource);

    const KSSystemLogon system = KSSystemLogon::Read();
    if (!(system.Options & KSSystemLogon::Use))
        return;
    info.flags |= LogonFlag::SystemAccount;
    if (info.SystemUserId().empty())
        info.SetSystemUserId(system.UserID);
    if (info.SystemPassword().empty())
        info.SetSystemPassword(system.Password);
}

bool RunDialog(KSLogonInfo& info, QWidget* owner)
{
    const QString topic =
        helpFile.empty() ? QString() : ui::ToQt((helpFile.parent_path() / HelpPage).native());
    KSLogonDialog dialog(
        {std::string(info.DataSource()), std::string(info.UserId()), std::string(info.Password())}, topic,
        owner);
    if (!dialog.Run())
        return false;
    const KSCredentials typed = dialog.Credentials();
    info.SetDataSource(typed.dataSource);
    info.SetUserId(typed.user);
    info.SetPassword(typed.password);
    return true;
}

/// For a caller without Qt, which gets an application for as long as the dialog is up.
bool RunDialogAlone(KSLogonInfo& info)
{
    // Qt switches the C locale to the user's, which would change how the caller reads and prints numbers.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    const core::ScopeExit restoreLocale([&] { std::setlocale(LC_ALL, locale.c_str()); });

    char program[] = "korlogin";
    char* arguments[] = {program, nullptr};
    int count = 1;
    const ui::Application application(count, arguments, program, {}, ui::Icon("logon"));
    return RunDialog(info, nullptr);
}

bool Ask(KSLogonInfo& info)
{
    if (!QCoreApplication::instance())
        return core::HasDisplay() && RunDialogAlone(info);
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    return application && application->thread() == QThread::currentThread() &&
           RunDialog(info, static_cast<QWidget*>(info.ownerWindow));
}

/// The driver gets to ask its own questions only when the plain attempt fails.
int Connect(KSLogonInfo& info)
{
    const core::ScopeExit restoreFlags([&info, flags = info.flags] { info.flags = flags; });
    info.flags &= ~LogonFlag::DriverPrompt;
    if (const int result = KELogon(&info); result != KEResult::ConnectFailed)
        return result;
    info.flags |= LogonFlag::DriverPrompt;
    const int result = KELogon(&info);
    return result == KEResult::ConnectFailed ? KSLogonResult::NoConnection : result;
}

/// The block's buffers may be smaller than what was typed, so the logon works on a copy.
int Logon(KSLogonInfo& info)
{
    KSLogonBlock block(info);
    FillFromProfile(block);
    const int result = Ask(block) ? Connect(block) : KSLogonResult::Cancelled;
    KSLastLogon{std::string(block.DataSource()), std::string(block.UserId())}.Write(RoleOf(block));
    info.CopyFrom(block);
    return result;
}

} // namespace

int KSLogon(KSLogonInfo* info)
{
    return core::Guarded(KSLogonResult::Cancelled,
                         [&] { return info ? Logon(*info) : KEResult::NullArgument; });
}

void KSSetHelpFile(const char* path)
{
    helpFile = core::View(path);
}
