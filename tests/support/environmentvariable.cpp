#include "tests/support/environmentvariable.h"

#include <cstdlib>

EnvironmentVariable::EnvironmentVariable(const char* name, const std::string& value) : m_name(name)
{
    if (const char* before = std::getenv(name))
        m_before = before;
    setenv(name, value.c_str(), 1);
}

EnvironmentVariable::~EnvironmentVariable()
{
    if (m_before)
        setenv(m_name.c_str(), m_before->c_str(), 1);
    else
        unsetenv(m_name.c_str());
}
