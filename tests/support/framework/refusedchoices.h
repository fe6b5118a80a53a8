// Paths that a user may choose or type, and that no feature may open while the engine is logged on to a
// SQLite database: the database's files under their own and other names, and what is no file. A test drives
// them through one feature, through its file dialogs where it has them, and checks that the box came and that
// nothing was read or written.
#pragma once

#include "tests/support/database/testdatabase.h"

#include <string>
#include <vector>

class WindowSession;

struct RefusedChoice {
    std::string what;
    std::filesystem::path path;
    bool exists = true;
    bool isFolder = false;
};

/// How a file dialog was asked for the file, which decides what it hands over.
enum class FileChoice {
    ToOpen, ///< Only a file that exists.
    ToSave, ///< A name without an extension gets the dialog's.
    Any,    ///< Any name, as the reject file is chosen.
};

class RefusedChoices {
public:
    /// The engine must be logged on to `database`. The links, the pipe and the folder are made in `folder`,
    /// with names that end in `extension`.
    RefusedChoices(const TestDatabase& database, const std::filesystem::path& folder,
                   const std::string& extension = ".dat");

    const std::vector<RefusedChoice>& All() const { return m_paths; }

    /// Those that a file dialog hands over to the program: never a folder, which it goes into instead.
    std::vector<RefusedChoice> Choosable(FileChoice choice) const;

    /// What the box says about the path, without the path itself, which a feature may have made absolute.
    static std::string Refusal(const std::filesystem::path& path);

    /// Empty while nothing among the database's files and in the folder has changed since construction;
    /// else what has.
    std::string Changes() const;

private:
    std::vector<std::filesystem::path> m_watched;
    std::vector<RefusedChoice> m_paths;
    std::string m_before;
};

/// Folders under `parent`, each with a file `name` that is another name for the database or no file: a hard
/// link, a symbolic link, a pipe, a folder. Made before RefusedChoices, they are watched with the database.
std::vector<std::filesystem::path> FoldersHoldingRefused(const TestDatabase& database,
                                                         const std::filesystem::path& parent,
                                                         const std::string& name);

/// Arms a file dialog in which the user chooses the path, the box that refuses it, and the file dialog that
/// comes back, which the user cancels.
void ExpectRefusedChoice(WindowSession& session, const RefusedChoice& refused, FileChoice choice);
