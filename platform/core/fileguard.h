// Which paths a program may open on behalf of its user: no device or pipe where a file is read, and never
// a file of the data source that the engine is connected to.
//
// A feature that wrote into the database or one of its journals, or replaced it, would damage it, and one
// that only read it would show the user a file that is not theirs to handle. Only the driver may open these
// files.
#pragma once

#include "platform/core/message.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace core {

enum class FileRefusal {
    None,
    DataSourceFile, ///< The database of a data source, or its journal, write-ahead log or shared memory.
    NotAFile,       ///< A device, a pipe, a socket or a directory.
};

/// Makes `database`, and the journals that the driver keeps beside it, what no path may name, in place of
/// the database named before. The engine calls it at every logon to an SQLite data source.
void GuardDataSourceFiles(const std::filesystem::path& database);

/// Why the database driver cannot open the database `file`, or nothing: it is on a file system that is
/// mounted read-only, where the driver cannot keep its journals beside it. The engine asks when a logon
/// fails.
std::string ReadOnlyMountText(const std::filesystem::path& file);

/// Why `path` may be neither read nor created nor replaced, or None. A path that does not exist yet is
/// refused only when it names a guarded file. It opens nothing.
FileRefusal RefusalFor(const std::filesystem::path& path);

/// A sentence for the user, such as "The file /home/ann/korvane.db belongs to the database and can be
/// opened by Korvane's database driver only."
std::string RefusalText(FileRefusal refusal, const std::filesystem::path& path);

/// Shows a message whose text is a RefusalText, as ShowMessage does, and lets RefusalsTold know.
void TellRefusal(const Message& message);

/// Sees whether a refused path was explained to the user on this thread while it lives. A caller that shows
/// a box of its own for a failed call leaves it out then: the user knows already why, and better.
class RefusalsTold {
public:
    RefusalsTold();
    bool Any() const;

private:
    std::uint64_t m_before;
};

} // namespace core
