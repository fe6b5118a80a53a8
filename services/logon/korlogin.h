// The logon library, libkorlogin: asks for data source, user and password, and logs the engine on.
//
// It may be loaded by file name and bound by name, also by a program that knows nothing of Qt.
#pragma once

struct KSLogonInfo;

/// What KSLogon returns besides the results of the engine's logon.
namespace KSLogonResult {
inline constexpr int Cancelled = 4000;     ///< Also when no dialog can be shown.
inline constexpr int NoConnection = -4000; ///< The connection failed, with the driver's prompt as well.
} // namespace KSLogonResult

extern "C" {

/// Runs the dialog once and, after OK, the engine's logon; the caller reports a failure and may call again.
/// Fields that are empty start with what the profile remembers. Whatever the outcome, the block receives the
/// dialog's values. Its owner window is a QWidget or null. Call it on the thread that owns the windows.
int KSLogon(KSLogonInfo* info);

/// Any page of the help; the Help button shows the logon page beside it. With null the button is disabled.
void KSSetHelpFile(const char* path);
}
