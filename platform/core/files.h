// Reading a file whole, and replacing one so that a failure or a crash leaves the old one.
#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace core {

enum class FileAccess {
    Ordinary, ///< As the file that is replaced, or as the umask has it.
    Private,  ///< Mode 0600, for a file that holds passwords.
};

/// Begins the name of every file that is written beside its target, and of no file that anybody uses.
inline constexpr std::string_view TemporaryPrefix = ".korvane-";

/// A file that is written beside its target and takes the target's place only at Commit.
class ReplacementFile {
public:
    explicit ReplacementFile(const std::filesystem::path& target, FileAccess access = FileAccess::Ordinary);
    ~ReplacementFile();

    /// Binary and seekable; in the failed state when the file could not be created, or when the target is
    /// refused (fileguard.h).
    std::ostream& Stream() { return m_stream; }

    /// False, with the target untouched, unless everything written has reached the disk.
    [[nodiscard]] bool Commit();

private:
    std::filesystem::path m_target;
    std::filesystem::path m_temporary;
    std::ofstream m_stream;
    int m_descriptor = -1;
};

[[nodiscard]] bool WriteFile(const std::filesystem::path& path, std::string_view bytes,
                             FileAccess access = FileAccess::Ordinary);

/// Makes the names in a directory outlast a power failure.
void SyncDirectory(const std::filesystem::path& directory);

/// Nothing when the file cannot be opened or read to its end, or is refused (fileguard.h): a device or a
/// pipe is never waited for.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

} // namespace core
