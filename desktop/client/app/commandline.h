// What the desktop client is started with: kordesk [-Embedding] [file...]
#pragma once

#include <filesystem>
#include <vector>

class QString;
template <class T>
class QList;

struct KMCommandLine {
    /// The arguments without the program's name.
    static KMCommandLine Parse(const QList<QString>& arguments);

    bool embedding = false; ///< Started on behalf of another program: log on, and show nothing else.
    std::vector<std::filesystem::path> files;
};
