// The command table of the desktop programs: each command's text, status tip, icon and shortcut.
#pragma once

#include "desktop/framework/icons.h"
#include "platform/ui/command.h"

namespace Cmd {

using ui::Command;

// File
inline constexpr Command New("&New...", "Create a new record", Icons::New);
inline constexpr Command NewIncident("New &Incident", "Create a new incident", Icons::NewIncident, "Ctrl+N");
inline constexpr Command NewProject("New &Project", "Create a new project", Icons::NewProject,
                                    "Ctrl+Shift+P");
inline constexpr Command NewContact("New &Contact", "Create a new contact", Icons::NewContact,
                                    "Ctrl+Shift+C");
inline constexpr Command NewAccount("New &Account", "Create a new account", Icons::NewAccount,
                                    "Ctrl+Shift+A");
inline constexpr Command NewUser("New &User", "Create a new user", Icons::NewUser, "Ctrl+N");
inline constexpr Command NewGroup("New &Group", "Create a new group", Icons::NewGroup, "Ctrl+Shift+N");
inline constexpr Command NewReport("New &Report", "Create a new report definition", Icons::Report);
inline constexpr Command Open("&Open...", "Open a record that was saved to a file", Icons::Open, "Ctrl+O");
inline constexpr Command Close("&Close", "Close the active window", {}, "Ctrl+W");
inline constexpr Command Save("&Save to File", "Save the record to a file, not to the data source",
                              Icons::Save);
inline constexpr Command SaveAs("Save to File &As...", "Save the record to a file with a new name", {},
                                "Ctrl+Shift+S");
inline constexpr Command Import("&Import...", "Read records from a data file", Icons::Import);
inline constexpr Command Export("&Export...", "Write records to a data file", Icons::Export);
inline constexpr Command DumpDatasource("Du&mp Data Source...", "Write the whole data source to a dump file",
                                        Icons::Database);
inline constexpr Command LoadDatasource("&Load Data Source...",
                                        "Replace the whole data source by a dump file");
inline constexpr Command Print("&Print...", "Print the records", Icons::Print, "Ctrl+P");
inline constexpr Command PrintPreview("Print Pre&view", "Show the records as they would be printed",
                                      Icons::Preview);
inline constexpr Command PrintGraph("Print &Graph...", "Print or preview a graph of the incidents",
                                    Icons::Graph);
inline constexpr Command PrintSetup("P&rint Setup...", "Choose the printer and the paper");
inline constexpr Command SendMail("Sen&d...", "Send the record by mail", Icons::Mail, "Ctrl+M");
inline constexpr Command Exit("E&xit", "Quit the program; asks about unsaved changes", Icons::Exit, "Ctrl+Q");

// Edit
inline constexpr Command Undo("&Undo", "Undo the last change to the text", Icons::Undo, "Ctrl+Z");
inline constexpr Command Cut("Cu&t", "Move the selection to the clipboard", Icons::Cut, "Ctrl+X");
inline constexpr Command Copy("&Copy", "Copy the selection to the clipboard", Icons::Copy, "Ctrl+C");
inline constexpr Command Paste("&Paste", "Insert what is on the clipboard", Icons::Paste, "Ctrl+V");
inline constexpr Command Preferences("Pr&eferences...", "Change the settings for this data source",
                                     Icons::Preferences, "Ctrl+,");
inline constexpr Command Configure("Con&figure...", "Change the parameter lists", Icons::Parameter);

// Datasource. A record is either new or stored, so Insert and Update can share a shortcut.
inline constexpr Command Insert("&Insert", "Store the new record in the data source", Icons::Insert,
                                "Ctrl+S");
inline constexpr Command Update("&Update", "Store the changes in the data source", Icons::Update, "Ctrl+S");
inline constexpr Command Refresh("&Refresh", "Read the record again from the data source", Icons::Refresh,
                                 "F5");
inline constexpr Command Delete("&Delete", "Delete the record from the data source", Icons::Delete);
inline constexpr Command Logon("&Logon...", "Connect to a data source", Icons::Logon);
inline constexpr Command Logoff("Log&off", "Disconnect from the data source", Icons::Logoff);

// Search
inline constexpr Command Find("&Find...", "Type a text to look for in the record", Icons::Find, "Ctrl+F");
inline constexpr Command FindNext("Find &Next", "Find the next occurrence of the text", {}, "F3");
inline constexpr Command BuildQuery("&Build Query...", "Build, save and run a query", Icons::BuildQuery,
                                    "Ctrl+B");
inline constexpr Command ExecuteQuery("&Execute Query", "Execute current query", Icons::Run);
inline constexpr Command FetchAllIncidents("All &Incidents", "Fetch all incidents from the data source",
                                           Icons::Incident);
inline constexpr Command FetchAllProjects("All &Projects", "Fetch all projects from the data source",
                                          Icons::Project);
inline constexpr Command FetchAllContacts("All &Contacts", "Fetch all contacts from the data source",
                                          Icons::Contact);
inline constexpr Command FetchAllAccounts("All &Accounts", "Fetch all accounts from the data source",
                                          Icons::Account);

// View
inline constexpr Command ViewToolbar("&Toolbar", "Show or hide the toolbar");
inline constexpr Command ViewStatusBar("&Status Bar", "Show or hide the status bar");

// Window
// The shortcuts go by the places in the desktop client's Window menu.
inline constexpr Command WindowBrowser("&Browser", "Show or hide the tree of projects", Icons::Browser,
                                       "Ctrl+1");
inline constexpr Command WindowAccounts("&Accounts", "Show or hide the list of accounts", Icons::Account,
                                        "Ctrl+2");
inline constexpr Command WindowContacts("&Contacts", "Show or hide the list of contacts", Icons::Contact,
                                        "Ctrl+3");
inline constexpr Command WindowIncidents("&Incidents", "Show or hide the list of incidents", Icons::Incident,
                                         "Ctrl+4");
inline constexpr Command WindowProjects("&Projects", "Show or hide the list of projects", Icons::Project,
                                        "Ctrl+5");
inline constexpr Command WindowNotifications("&Notifications", "Show or hide your notifications",
                                             Icons::Notification, "Ctrl+6");
inline constexpr Command WindowUsers("&Users", "Show the list of users", Icons::User);
inline constexpr Command WindowGroups("&Groups", "Show the list of groups", Icons::Group);
inline constexpr Command WindowReports("&Reports", "Show the list of report definitions", Icons::Report);
inline constexpr Command NewWindow("New &Window", "Open another window on the record");
inline constexpr Command Cascade("Casca&de", "Arrange the windows so that they overlap");
inline constexpr Command Tile("&Tile", "Arrange the windows side by side");
inline constexpr Command CloseAll("C&lose All", "Close all windows", {}, "Ctrl+Shift+W");

// Help
inline constexpr Command Help("&Help", "Show the help for the active window", Icons::Help, "F1");
inline constexpr Command HelpIndex("&Contents", "List the pages of the help");
inline constexpr Command UsingHelp("&Using Help", "Explain how to use the help");
inline constexpr Command ContextHelp("&What's This?", "Explain the command that you click next", Icons::Help,
                                     "Shift+F1");
inline constexpr Command TipOfTheDay("Ti&p of the Day...", "Show a tip", Icons::Tip);
inline constexpr Command About("&About...", "Show the version of the program", Icons::About);

// The pages of an incident's window. A page's tab is captioned with its command's text.
inline constexpr Command IncidentGeneralPage("&General", "View the summary of the incident");
inline constexpr Command IncidentAttributesPage("&Attributes", "View the attributes of the incident");
inline constexpr Command IncidentContactsPage("&Contacts", "View the contacts of the incident");
inline constexpr Command IncidentDescriptionPage("&Description", "View the description of the incident");
inline constexpr Command IncidentDocumentsPage("D&ocuments", "View the documents attached to the incident");
inline constexpr Command IncidentHistoryPage("&History", "View the history of the incident");
inline constexpr Command IncidentIncidentsPage("&Incidents", "View the incidents related to the incident");
inline constexpr Command IncidentResolutionPage("&Resolution", "View the resolution of the incident");
inline constexpr Command IncidentSourcesPage("SCCS", "View the source files attached to the incident");
inline constexpr Command IncidentWorkaroundPage("&Work Around", "View the work around for the incident");
inline constexpr Command IncidentTimelinePage("Time&lines", "View the timelines for the selected incident");

// The pages of a contact's window
inline constexpr Command ContactCommunicationPage("&Communication", "View how to reach the contact");
inline constexpr Command ContactAddressPage("&Address", "View the address of the contact");
inline constexpr Command ContactDescriptionPage("&Description", "View the description of the contact");
inline constexpr Command ContactIncidentsPage("&Incidents", "View the incidents of the contact");

// The pages of a project's window
inline constexpr Command ProjectVersionsPage("&Versions", "View the versions of the project");
inline constexpr Command ProjectAccountPage("&Account", "View the account of the project");
inline constexpr Command ProjectDescriptionPage("&Description", "View the description of the project");
inline constexpr Command ProjectProjectsPage("&Projects", "View the projects related to the project");
inline constexpr Command ProjectIncidentsPage("&Incidents", "View the incidents of the project");

// The pages of an account's window
inline constexpr Command AccountDescriptionPage("&Description", "View the description of the account");
inline constexpr Command AccountContactsPage("&Contacts", "View the contacts of the account");
inline constexpr Command AccountProjectsPage("&Projects", "View the projects of the account");

// Actions on related records; they mean the record of whichever window is active.
inline constexpr Command AttachContacts("&Attach...", "Attach contacts", Icons::Attach);
inline constexpr Command DetachContacts("&Detach", "Detach the selected contacts", Icons::Detach);
inline constexpr Command LaunchContacts("&Launch", "Open the selected contacts", Icons::Launch);
inline constexpr Command AttachIncidents("&Attach...", "Attach incidents", Icons::Attach);
inline constexpr Command DetachIncidents("&Detach", "Detach the selected incidents", Icons::Detach);
inline constexpr Command LaunchIncidents("&Launch", "Open the selected incidents", Icons::Launch);
inline constexpr Command AttachProjects("&Attach...", "Attach projects", Icons::Attach);
inline constexpr Command DetachProjects("&Detach", "Detach the selected projects", Icons::Detach);
inline constexpr Command LaunchProjects("&Launch", "Open the selected projects", Icons::Launch);
inline constexpr Command AttachAccount("&Attach...", "Attach an account", Icons::Attach);
inline constexpr Command DetachAccount("&Detach", "Detach the account", Icons::Detach);
inline constexpr Command LaunchAccount("&Launch", "Open the account", Icons::Launch);
inline constexpr Command AttachDocuments("&Attach...", "Attach files", Icons::Attach);
inline constexpr Command DetachDocuments("&Detach", "Detach the selected documents", Icons::Detach);
inline constexpr Command LaunchDocuments("&Launch", "Open the selected documents", Icons::Launch);
inline constexpr Command NewVersion("&New...", "Add a version to the project", Icons::Version);
inline constexpr Command DeleteVersions("&Delete", "Delete the selected versions", Icons::Delete);
inline constexpr Command MoveProject("&Move...", "Move the project under another project", Icons::Move);
inline constexpr Command EditIncident("&Edit Incident", "Edit the current Incident into the data source",
                                      Icons::Incident);
inline constexpr Command OpenSelection("&Open", "Open the selected records", Icons::Launch);
inline constexpr Command ChangePassword("Change &Password...", "Change the password of the user",
                                        Icons::Password);

// Source control
inline constexpr Command AttachSources("&Attach...", "Attach source files", Icons::Attach);
inline constexpr Command DetachSources("&Detach", "Detach the selected source files", Icons::Detach);
inline constexpr Command CheckIn("&Check In...", "Check the selected source files in", Icons::CheckIn);
inline constexpr Command CheckOut("Check &Out", "Check the selected source files out", Icons::CheckOut);
inline constexpr Command UndoCheckOut("&Uncheck Out", "Undo the check-out of the selected source files",
                                      Icons::Undo);
inline constexpr Command GetSources("&Get", "Get the attached version of the selected source files",
                                    Icons::Source);
inline constexpr Command SourceDetails("D&etails...", "Show the details of the selected source file",
                                       Icons::About);
inline constexpr Command SourceHistory("&History...", "Show the history of the selected source file",
                                       Icons::History);

} // namespace Cmd
