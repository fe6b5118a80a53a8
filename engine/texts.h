// What the engine says to the user.
#pragma once

namespace KEText {
inline constexpr char Caption[] = "Korvane Engine";
inline constexpr char Ping[] = "Ping!!! Korvane Engine";
inline constexpr char ErrorLayout[] = "%s::%s::[%s]::%s";
inline constexpr char UnknownError[] = "Unknown Error";
inline constexpr char ConfigurationKey[] = "Configuration";
inline constexpr char ConfigurationChange[] = "Configuration change";

inline constexpr char BadSelection[] = "The selection must be one condition, with every quote closed and "
                                       "without \";\", \"?\", \"[\" or comments.";
inline constexpr char NotADate[] = "\"%s\" is not a date.";
inline constexpr char TooLong[] = "%s can hold at most %d characters.";
inline constexpr char ZeroCharacter[] = "%s cannot hold a zero character.";
inline constexpr char KeptWhole[] =
    "%s holds a zero character, stored by another program, after which this program cannot read it. The "
    "text was left as it is stored; the other changes are saved.";
inline constexpr char NoParameterKind[] = "There is no lookup list number %d.";
inline constexpr char Busy[] =
    "Another program holds the database and did not let go of it in time. Nothing is lost: your changes are "
    "kept, and saving them again will work once the other program lets go.";
inline constexpr char NoProject[] =
    "There is no project \"%s\", nor any below it: a security entry there would guard nothing.";
inline constexpr char StoppedSaving[] =
    "You stopped waiting for another program that holds the database, and nothing was saved: your changes "
    "are kept, and saving them again will work once the other program lets go.";
inline constexpr char StoppedReading[] =
    "You stopped waiting for another program that holds the database, and nothing was read. Try again once "
    "it lets go.";
inline constexpr char InsideAWait[] =
    "This cannot be done now: Korvane waits for another program to let go of the database, in the middle of "
    "an operation that nothing may join or end. Try again once that operation is over.";
inline constexpr char TooManyFiles[] =
    "This program has too many files open: the system lets it open none more to reach the database. Nothing "
    "was changed in the database. Close some of the program's windows or files, and try again.";
inline constexpr char BusyReading[] =
    "Another program holds the database and did not let go of it in time. Try again once it lets go.";
inline constexpr char KeptInALog[] =
    "Another program, or another connection of this program that is not Korvane's, has the database file %s "
    "open and keeps it in a write-ahead log. On this system Korvane keeps SQLite databases in the rollback "
    "journal, as its locks in a log could be lost to other closes of the file, and it saves nothing into a "
    "file that stays in a log. Close the other programs and connections that use the database, and log on "
    "again.";
inline constexpr char CounterExhausted[] = "The database has run out of numbers for new records.";
} // namespace KEText
