// Reading a file whole, and writing one so that a failure, a crash or a kill leaves the old one, and at most
// a hidden copy that a later replacement in its folder removes.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

enum class FileAccess {
    Ordinary, ///< As the file that is replaced, or as the umask has it.
    Private,  ///< Mode 0600, for a file that holds passwords.
};

/// Begins the name of every file that is written beside its target, and of no file that anybody uses.
inline constexpr std::string_view TemporaryPrefix = ".korvane-";

/// A name that nobody uses, for a file that is on its way to another: TemporaryPrefix, random digits, and
/// then `ending`, which begins with a dot and says what the file is for.
std::string HiddenName(std::string_view ending);

/// The files under a hidden name in `folder` that writers which were killed left there: those that nobody has
/// written for a day, or, where a file has other names as well, given a name for a day. No live writer is
/// about to rename one of those.
std::vector<std::filesystem::path> AbandonedFiles(const std::filesystem::path& folder);

/// Removes the AbandonedFiles of the folder, the first time that the process asks for that folder: a folder
/// can hold many files, and a writer that is killed again later leaves no more than a file or two.
void SweepAbandoned(const std::filesystem::path& folder);

/// How far a name that a file is given must outlast.
enum class Naming {
    Lasting, ///< A power failure, once it is given.
    Passing, ///< Only the process: a crash may take it, and whoever renames the file makes that name last.
};

/// A file that is written in a folder without a name, and takes one only when it is complete: nobody meets
/// it half written. Where the file system has no files without a name, it is written under a HiddenName; a
/// file that replaces another takes such a name for a moment too, since no link replaces. A process that is
/// killed meanwhile leaves the file under that name, and nothing otherwise. The first Replace of a process in
/// a folder sweeps it (SweepAbandoned).
class NewFile {
public:
    explicit NewFile(const std::filesystem::path& folder, FileAccess access = FileAccess::Ordinary);
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile();

    /// Binary and seekable; in the failed state when the file could not be made.
    std::ostream& Stream() { return m_stream; }

    /// Gives the file exactly these permissions, whatever the umask.
    void SetMode(unsigned mode);

    /// Names it `name`, which must be free, once everything written has reached the disk. Returns 0, or
    /// EEXIST while something has that name (and then another may be tried), or another errno.
    [[nodiscard]] int Name(const std::filesystem::path& name, Naming naming = Naming::Lasting);

    /// Puts it in the place of `target`, once everything written has reached the disk.
    [[nodiscard]] bool Replace(const std::filesystem::path& target);

    /// Where what has been written can be read back, after a first Name.
    std::filesystem::path Contents() const;

private:
    /// Ends the writing. Returns 0 once it has all reached the disk, else an errno.
    int Finish();
    /// Gives the file without a name a name that must be free. Returns 0 or an errno.
    int Link(const std::filesystem::path& name) const;

    std::filesystem::path m_folder;
    std::filesystem::path m_hidden; ///< The file's name while it has one that nobody uses.
    std::ofstream m_stream;
    int m_descriptor = -1;
    std::optional<int> m_finished; ///< What Finish returns, once it is known.
};

/// A file that is written beside its target and takes the target's place only at Commit.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::filesystem::path& target, FileAccess access = FileAccess::Ordinary);

    /// Binary and seekable; in the failed state when the file could not be created, or when the target is
    /// refused (fileguard.h).
    std::ostream& Stream() { return m_file.Stream(); }

    /// False, with the target untouched, unless everything written has reached the disk.
    [[nodiscard]] bool Commit();

private:
    std::filesystem::path m_target;
    NewFile m_file;
};

[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Ordinary);

/// Gives a file another name, in one step that fails with EEXIST while something has that name, and takes
/// the old name away. Returns 0 or an errno.
[[nodiscard]] int ClaimName(const std::filesystem::path& file, const std::filesystem::path& name);

/// Makes the names in a directory outlast a power failure.
void SyncDirectory(const std::filesystem::path& directory);

/// Nothing when the file cannot be opened or read to its end, or is refused (fileguard.h): a device or a
/// pipe is never waited for.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace core
