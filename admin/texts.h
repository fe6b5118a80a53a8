// What the administrator's console says.
#pragma once

#include "platform/ui/text.h"

namespace ConsoleTexts {

using ui::Text;

inline constexpr Text Product = "Korvane Console";

// Kinds of document
inline constexpr Text Group = "Group";
inline constexpr Text User = "User";
inline constexpr Text Report = "Report";
inline constexpr Text Reports = "Reports";

// Groups
inline constexpr Text GroupTitle = "Group - %1";
inline constexpr Text GroupName = "Group Name";

// Users
inline constexpr Text UserTitle = "User - %1";
inline constexpr Text GroupIsGone =
    "Group \"%1\" no longer exists. Security rights for user \"%2\" will be removed.";
inline constexpr Text ProjectIsGone =
    "Project \"%1\" no longer exists. Security rights for user \"%2\" will be removed.";
inline constexpr Text AdministratorUnrestricted = "The administrator has no security restrictions.";
inline constexpr Text UserUnrestricted = "With no project attached, this user has all rights on all records.";
inline constexpr Text UserRestricted =
    "A line holds for the projects below its own too. On all other projects this user has all rights.";
inline constexpr Text UserLocked = "This user is locked and cannot log on until you set a password.";
inline constexpr Text NeedsStoredGroup = "A project is attached with a group. Create a group first.";
inline constexpr Text VerificationFailed = "Verication of password failed.";
inline constexpr Text BadUserIdLength = "UserID must be between 1 and 128 characters in length";
inline constexpr Text UserIdInUse = "UserID is already used.";
inline constexpr Text UserNotRead =
    "User \"%1\" could not be read from the data source. The password has not been changed.";
inline constexpr Text UserId = "UserID";
inline constexpr Text Password = "Password";

// Report definitions
inline constexpr Text ReportTitle = "%1";
inline constexpr Text ReportName = "Report Name";
inline constexpr Text ReportFile = "Report File";
inline constexpr Text ReportDescription = "Report Description";

// Parameters
inline constexpr Text Configuration = "Configuration";
inline constexpr Text Done = "Done";
inline constexpr Text NewParameter = "New %1 Type";
inline constexpr Text ParameterName = "Parameter Name";
inline constexpr Text ParameterDescription = "Parameter Description";
inline constexpr Text ParameterExists = "%1 already exists";
inline constexpr Text ParameterReplacement = "%1 Replacement";
inline constexpr Text ParameterInUse =
    "Existing Korvane data may contain the parameter being removed. You must specify a replacement value.";

// Dump and load
inline constexpr Text WholeDatasource = "Korvane";
inline constexpr Text DumpCaption = "Dump Data Source";
inline constexpr Text LoadCaption = "Load Data Source";
inline constexpr Text DumpFiles = "Korvane Dump (*.dmp)";
inline constexpr Text Dumped = "The data source has been written to '%1'.";
inline constexpr Text Loaded = "The data source has been loaded from '%1'.";
inline constexpr Text DumpFailed = "No dump has been written.\n\n%1";
inline constexpr Text LoadFailed = "The dump has not been loaded, and the data source is unchanged.\n\n%1";
inline constexpr Text NotADump = "The file '%1' cannot be read, or is no Korvane dump.";
inline constexpr Text DamagedDump = "The file '%1' is cut off or damaged.";
inline constexpr Text DumpLocksOut = "The administrator in '%1' is missing or locked, so nobody could manage "
                                     "the data source afterwards.";
inline constexpr Text OtherAdministrator =
    "The data source has been loaded. Its administrator is now \"%1\"; log on with that UserID to go on.";

} // namespace ConsoleTexts
