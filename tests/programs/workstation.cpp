#include "tests/programs/workstation.h"

#include <cstdlib>
#include <stdexcept>

namespace fs = std::filesystem;

Workstation::Workstation()
{
    const fs::path runtime = m_root / "runtime";
    fs::create_directory(Home());
    fs::create_directory(runtime);
    fs::permissions(runtime, fs::perms::owner_all);

    Export("PATH", (Prefix() / "bin").native() + ":" + std::getenv("PATH"));
    Export("HOME", Home());
    Export("XDG_RUNTIME_DIR", runtime);
    Export("ODBCINI", Home() / ".odbc.ini"); // The driver manager does not go by HOME.
    Export("LANG", "C.UTF-8");
    Export("DBUS_SESSION_BUS_ADDRESS", "disabled:");

    // The libraries behind a real display leak, and synchronise in ways that the sanitizers cannot see.
    Export("ASAN_OPTIONS", "detect_leaks=0");
    Export("TSAN_OPTIONS", "report_bugs=0");

    // Naming the component spares the manifest of the developer's own installation.
    Run({KORVANE_CMAKE, "--install", KORVANE_BUILD_DIR, "--prefix", Prefix(), "--component", "Unspecified"});
}

void Workstation::Export(const std::string& name, const std::string& value)
{
    m_environment.push_back(name + "=" + value);
}

std::unique_ptr<ChildProcess> Workstation::Start(const Command& command, const std::string& input) const
{
    Command whole = m_environment;
    whole.insert(whole.end(), command.begin(), command.end());
    return std::make_unique<ChildProcess>(whole, input);
}

std::string Workstation::Run(const Command& command, const std::string& input) const
{
    const auto process = Start(command, input);
    if (process->Wait() != EXIT_SUCCESS)
        throw std::runtime_error(command.front() + " failed: " + process->Output());
    std::string output = process->Output();
    if (output.ends_with('\n'))
        output.pop_back();
    return output;
}

std::string Workstation::CreateDataSource() const
{
    Run({KORVANE_SOURCE_DIR "/scripts/firstuse", "kornewdb"});
    return Run({"cat", DataFolder() / "Korvane.password"});
}

std::string Workstation::Query(const std::string& sql) const
{
    return Run({"sqlite3", "-cmd", ".timeout 100000", DataFolder() / "Korvane.db", sql});
}
