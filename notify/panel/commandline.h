// The switches of koralertd: -U user, -P password, -D data source.
#pragma once

#include <optional>
#include <string>

struct KNCommandLine {
    std::optional<std::string> UserID;
    std::optional<std::string> Password;
    std::optional<std::string> DataSource;

    /// A value is joined to its switch or is the next argument. The switches are taken out of `argv`, which
    /// leaves the rest for Qt, and the password is wiped from the memory that other users can list.
    static KNCommandLine Take(int& argc, char** argv);

    /// With all three the program asks nothing.
    bool IsUnattended() const { return UserID && Password && DataSource; }
};
