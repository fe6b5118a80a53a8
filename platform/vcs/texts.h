// What the source-control component tells and asks the user.
#pragma once

namespace vcs::Text {

inline constexpr char CannotRead[] = "%s cannot be read.";
inline constexpr char CannotWrite[] = "%s cannot be written.";
inline constexpr char MissingKey[] = "%s has no line \"%s = ...\".";
inline constexpr char RepositoryError[] = "The repository reports: %s";
inline constexpr char NoSuchItem[] = "%s is not in source control.";
inline constexpr char NoSuchVersion[] = "%s has no such version.";
inline constexpr char NotAFile[] = "%s is not a file in this version.";
inline constexpr char AlreadyThere[] = "%s is in source control already.";
inline constexpr char OutsideWorkingDirectory[] = "%s is outside your working directory, %s.";
inline constexpr char CheckedOutByOther[] = "%s is checked out by %s.";
inline constexpr char NotCheckedOut[] = "You do not have %s checked out.";
inline constexpr char BranchBusy[] = "The branch is locked by another program. Try again later.";
inline constexpr char WorkTreeChanged[] =
    "%s has changes that are not committed. Commit or discard them first.";

inline constexpr char ReplaceLocalChanges[] = "%s has local changes. Replace it and lose them?";
inline constexpr char DiscardLocalChanges[] =
    "%s has changed since you checked it out. Discard your changes?";
inline constexpr char ReplaceNewerVersion[] =
    "%s has a newer version than the one that you checked out. Check in your copy over it?";
inline constexpr char OtherComputer[] =
    "You checked %s out on the computer %s. Check in the copy on this computer?";

inline constexpr char CheckInComment[] = "Update %s";
inline constexpr char AddComment[] = "Add %s";

} // namespace vcs::Text
