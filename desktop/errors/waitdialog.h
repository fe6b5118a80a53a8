// What a program with windows shows while a save or a read waits for another program that holds the
// database: after a moment a small modal dialog, which lets the windows repaint and the user stop waiting. It
// stays until the operation ends, and counts from its start. engine/odbc/connection.h tells how each database
// waits.
#pragma once

/// Installs the engine's wait handler. Only a call from the windows' thread shows the dialog.
void InstallWaitDialog();
void RemoveWaitDialog();
