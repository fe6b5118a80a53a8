// What the entity operations say to the user. %1 is the record's name.
#pragma once

#include "platform/ui/text.h"

struct KSEntityTexts {
    // The questions; an empty one is not asked.
    ui::Text askInsert{};
    ui::Text askModify{};
    ui::Text askDelete;
    ui::Text askRefresh;
    ui::Text askReplace;

    // The status bar's
    ui::Text inserting;
    ui::Text modifying;
    ui::Text deleting;
    ui::Text fetching;
    ui::Text fetchingAll;
};

namespace OperationTexts {

using ui::Text;

inline constexpr KSEntityTexts Account{
    .askInsert = "Account '%1' has not been inserted.\n"
                 "Do you wish to insert Account into the data source?",
    .askModify = "Account '%1' has changed.\nDo you wish to update Account into the data source?",
    .askDelete = "Deleting Account '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Account '%1' will cause you to lose your changes.\n"
                  "Do you wish to update changes first?",
    .askReplace = "Account '%1' already exists.\nDo you wish to replace Account?",
    .inserting = "Inserting Account into the data source",
    .modifying = "Updating Account information in the data source",
    .deleting = "Deleting Account information from the data source",
    .fetching = "Fetching Account information from the data source",
    .fetchingAll = "Fetching all Account information from the data source",
};

inline constexpr KSEntityTexts Contact{
    .askInsert = "Contact '%1' has not been inserted.\n"
                 "Do you wish to insert Contact into the data source?",
    .askModify = "Contact '%1' has changed.\nDo you wish to update Contact into the data source?",
    .askDelete = "Deleting Contact '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Contact '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "Contact '%1' already exists.\nDo you wish to replace Contact?",
    .inserting = "Inserting Contact information into the data source",
    .modifying = "Updating Contact information in the data source",
    .deleting = "Deleting Contact information from the data source",
    .fetching = "Fetching Contact information from the data source",
    .fetchingAll = "Fetching all Contact information from the data source",
};

inline constexpr KSEntityTexts Incident{
    .askInsert = "Incident '%1' has not been inserted.\n"
                 "Do you wish to insert Incident into the data source?",
    .askModify = "Incident '%1' has changed.\nDo you wish to update Incident into the data source?",
    .askDelete = "Deleting Incident '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Incident '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "Incident '%1' already exists.\nDo you wish to replace Incident?",
    .inserting = "Inserting Incident information into the data source",
    .modifying = "Updating Incident information in the data source",
    .deleting = "Deleting Incident information from the data source",
    .fetching = "Fetching Incident information from the data source",
    .fetchingAll = "Fetching all Incident information from the data source",
};

inline constexpr KSEntityTexts Project{
    .askInsert = "Project '%1' has not been inserted.\n"
                 "Do you wish to insert Project into the data source?",
    .askModify = "Project '%1'has changed.\nDo you wish to update Project into the data source?",
    .askDelete = "Deleting Project '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Project '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "Project '%1' already exists.\nDo you wish to replace Project?",
    .inserting = "Inserting Project information into the data source",
    .modifying = "Updating Project information in the data source",
    .deleting = "Deleting Project information from the data source",
    .fetching = "Fetching Project information from the data source",
    .fetchingAll = "Fetching all Project information from the data source",
};

inline constexpr KSEntityTexts Group{
    .askInsert = "Group '%1' has not been inserted.\n"
                 "Do you wish to insert Group into the data source?",
    .askModify = "Group '%1' has changed.\nDo you wish to update Group into the data source?",
    .askDelete = "Deleting Group '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Group '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "Group '%1' already exists.\nDo you wish to replace Group?",
    .inserting = "Inserting Group information into the data source",
    .modifying = "Updating Group information in the data source",
    .deleting = "Deleting Group information from the data source",
    .fetching = "Fetching Group information from the data source",
    .fetchingAll = "Fetching all Group information from the data source",
};

inline constexpr KSEntityTexts User{
    .askInsert = "User '%1' has not been inserted.\n"
                 "Do you wish to insert User into the data source?",
    .askModify = "User '%1' has changed.\nDo you wish to update User into the data source?",
    .askDelete = "Deleting User '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing User '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "User '%1' already exists.\nDo you wish to replace User?",
    .inserting = "Inserting User information into the data source",
    .modifying = "Updating User information in the data source",
    .deleting = "Deleting User information from the data source",
    .fetching = "Fetching User information from the data source",
    .fetchingAll = "Fetching all User information from the data source",
};

inline constexpr KSEntityTexts Report{
    .askDelete = "Deleting Report '%1' will result in the permanent loss of data.\n"
                 "Do you wish to continue?",
    .askRefresh = "Refreshing Report '%1' will cause you to lose your changes.\n"
                  "Do you want to update changes first?",
    .askReplace = "Report '%1' already exists.\nDo you wish to replace Report?",
    .inserting = "Inserting Report information into the data source",
    .modifying = "Updating Report information in the data source",
    .deleting = "Deleting Report information from the data source",
    .fetching = "Fetching Report information from the data source",
    .fetchingAll = "Fetching all Report information from the data source",
};

inline constexpr Text NeedsAccountName = "Account '%1' requires an Account name.";
inline constexpr Text NeedsAccountCode = "Account '%1' requires an Account code.";
inline constexpr Text NeedsFirstName = "Contact '%1' requires a first name.";
inline constexpr Text NeedsLastName = "Contact '%1' requires a last name.";
inline constexpr Text NeedsContactType = "Contact '%1' requires a Contact type.";
inline constexpr Text NeedsProject = "Incident '%1' requires a Project.";
inline constexpr Text NeedsVersion = "Incident '%1' requires a Version.";
inline constexpr Text NeedsSubject = "Incident '%1' requires a Subject.";
inline constexpr Text NeedsProjectName = "Project '%1' requires a Project name.";
inline constexpr Text NeedsProjectVersion = "Project '%1' requires a Version.";
inline constexpr Text NeedsGroupName = "Group '%1' requires a Group name.";
inline constexpr Text NeedsUserID = "User '%1' requires a UserID.";
inline constexpr Text NeedsReportName = "Report '%1' requires a Report name.";
inline constexpr Text NeedsReportFile = "Report '%1' requires a file.";

inline constexpr Text AdministratorLocked = "The administrator can not be locked. Set a password first.";
inline constexpr Text UpdateProjectFirst =
    "Project '%1' must be updated first for the current action to continue.\n"
    "Do you want to update changes first?";
inline constexpr Text EmptyProjectName = "A project requires a name.";
inline constexpr Text InvalidProjectName =
    "Invalid project name. The characters [/,] are illegal for project names.";
inline constexpr Text PathTaken = "There is a project '%1' already.";
inline constexpr Text PathTooLong =
    "The path of this project, or of one below it, would be %1 characters long. The limit is %2.";
inline constexpr Text MoveBelowItself = "Project '%1' can not be moved directly to a child Project.\n"
                                        "Unable to complete action.";
inline constexpr Text ReplacePartRead =
    "%1 of '%2' holds a zero character, stored by another program, after which this program cannot read it. "
    "You have changed the part before it.\n\nStore your text, and lose what follows the zero character?\n"
    "No keeps the text as it is stored, and stores your other changes.";
inline constexpr Text DeletingNotification = "Deleting Notification information from the data source";

} // namespace OperationTexts
