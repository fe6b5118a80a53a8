// The browser, list and query windows that are open at the end of one run open again in the next.
#pragma once

/// Puts the open windows into the settings, in place of the desktop client's earlier ones.
void KMNoteStartupWindows();

/// Runs the start-up queries and opens the windows of the settings where they were. Without any, the browser
/// stands above the list of incidents.
void KMOpenStartupWindows();
