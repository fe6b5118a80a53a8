#pragma once

#include <optional>
#include <string>

/// Sets a variable of the process's environment for as long as it lives.
class EnvironmentVariable {
public:
    EnvironmentVariable(const char* name, const std::string& value);
    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
    ~EnvironmentVariable();

private:
    std::string m_name;
    std::optional<std::string> m_before;
};
