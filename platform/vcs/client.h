// The source-control component: a team's Git repository as numbered versions and exclusive check-outs.
// It is loaded at run time and has one entry point. No exception leaves it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vcs {

enum class Status {
    Ok,
    Failed,
    Cancelled,
    NotFound,
    BadServer,
    UnknownUser,
    WrongPassword,
    AccessDenied,
    BadPath
};

/// What a message is about. Every topic but Refusal and RefusedFile is a question.
enum class Topic {
    Refusal,
    ReplaceLocalChanges,
    DiscardLocalChanges,
    ReplaceNewerVersion,
    OtherComputer,
    RefusedFile, ///< A refusal that says why a path may not be opened.
};
enum class Reply { Yes, No, Cancel };
using ErrorHandler = std::function<Reply(Topic, const std::string& text)>;

struct Logon {
    std::filesystem::path serverFile;
    std::string user;
    std::string password;
    std::filesystem::path workingDirectory; ///< Empty for the one that the server file names.
    ErrorHandler handler;
};

struct Options {
    bool keepCheckedOut = false;
    bool removeLocalCopy = false;
    bool readOnlyCopy = false;
    bool versionTime = false;
};

/// An item is named by its path: "$/" is the branch's tree, "$/src/main.c" a file in it.
inline constexpr char RootItem[] = "$/";

struct Entry {
    std::string item;
    bool isFolder = false;
};

/// A tag without a message has only its name.
struct Label {
    std::string name;
    std::string user;
    std::string comment;
    std::int64_t time = 0;
};

enum class Change { Created, Updated, Deleted };

struct Version {
    int number = 0;        ///< From 1.
    std::int64_t time = 0; ///< Seconds since 1970.
    Change change = Change::Updated;
    bool isFolder = false;
    std::string user;
    std::string comment;
    std::vector<Label> labels; ///< Only in a history; oldest first.
};

/// The number of a version; nothing picks the latest.
using Pick = std::optional<int>;

struct Holder {
    std::string user;
    std::filesystem::path copy; ///< On that user's computer.
};

struct Details {
    Version version;
    std::optional<Holder> checkedOutBy;
    /// Given as the caller's copy, and kept while it holds the version. Else the user's check-out, or empty.
    std::filesystem::path copy;
};

/// One user's session. It is not for several threads at once.
class Client {
public:
    virtual ~Client() = default;

    virtual Status CheckPath(const std::string& item) = 0;
    virtual Status Users(std::vector<std::string>& names) = 0;
    virtual Status RecommendedOptions(Options& options) = 0;

    virtual Status List(const std::string& folder, std::vector<Entry>& entries) = 0;
    virtual Status Describe(const std::string& item, const Pick& pick, Details& details) = 0;
    virtual Status History(const std::string& item, std::vector<Version>& oldestFirst) = 0;
    virtual Status Differs(const std::string& file, const std::filesystem::path& copy, bool& differs) = 0;

    virtual Status Get(const std::string& file, const Pick& pick, const Options& options,
                       std::filesystem::path& copy) = 0;

    /// `copy` may propose a place inside the working directory, and receives the place taken.
    virtual Status CheckOut(const std::string& file, const std::string& comment,
                            std::filesystem::path& copy) = 0;
    virtual Status CheckIn(const std::string& file, const std::string& comment, const Options& options) = 0;
    virtual Status UndoCheckOut(const std::string& file, const Options& options) = 0;
    virtual Status Add(const std::string& folder, const std::filesystem::path& file,
                       const std::string& comment) = 0;
};

inline constexpr char LibraryFile[] = "libkorvcs.so";
inline constexpr char EntryPoint[] = "VcsConnect";

} // namespace vcs

extern "C" vcs::Status VcsConnect(const vcs::Logon& logon, std::unique_ptr<vcs::Client>& client);
