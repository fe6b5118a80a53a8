// A library that is bound at run time, so that its absence is an error code and not a failed start.
#pragma once

#include <filesystem>

namespace core {

/// The code stays mapped until the process ends: callbacks and Qt's type tables may point into it.
class SharedLibrary {
public:
    /// A bare file name is looked for among Korvane's own libraries.
    explicit SharedLibrary(const std::filesystem::path& file);

    explicit operator bool() const { return m_handle != nullptr; }

    /// Points `function` at the export of that name. False, and null, when there is none.
    template <class Function>
    bool Bind(Function*& function, const char* name) const
    {
        function = reinterpret_cast<Function*>(Symbol(name));
        return function != nullptr;
    }

private:
    void* Symbol(const char* name) const;

    void* m_handle;
};

} // namespace core
