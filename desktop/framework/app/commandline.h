// What a desktop program is started with: [-Embedding] [file...]
#pragma once

#include "platform/core/usage.h"

#include <filesystem>
#include <vector>

class QString;
template <class T>
class QList;

struct KSCommandLine {
    /// The options that Parse takes; every other argument is a file. -Automation is the same as -Embedding.
    static constexpr core::Option Options[] = {{"-Embedding", false, true}, {"-Automation", false, true}};

    /// The arguments without the program's name, after core::CheckArguments.
    static KSCommandLine Parse(const QList<QString>& arguments);

    bool embedding = false; ///< Started on behalf of another program: log on, and show nothing else.
    std::vector<std::filesystem::path> files;
};
