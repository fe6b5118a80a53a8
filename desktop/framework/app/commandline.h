// What a desktop program is started with: [-Embedding] [file...]
#pragma once

#include <filesystem>
#include <vector>

class QString;
template <class T>
class QList;

struct KSCommandLine {
    /// The arguments without the program's name.
    static KSCommandLine Parse(const QList<QString>& arguments);

    bool embedding = false; ///< Started on behalf of another program: log on, and show nothing else.
    std::vector<std::filesystem::path> files;
};
