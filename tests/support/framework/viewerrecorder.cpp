#include "tests/support/framework/viewerrecorder.h"

#include "platform/core/files.h"
#include "tests/support/windows/user.h"

#include <QCoreApplication>
#include <QProcess>

namespace {

constexpr char Recording[] = R"(exec >"$(dirname "$0")/opened"
test $# = 1 || echo "$# arguments"
test -x "$1" && echo executable
cat "$1")";

} // namespace

ViewerRecorder::ViewerRecorder() : m_path("PATH", (m_directory / "").string() + ':' + std::getenv("PATH"))
{
    ReplaceWith(Recording);
}

void ViewerRecorder::ReplaceWith(const std::string& commands) const
{
    const std::filesystem::path opener = m_directory / "xdg-open";
    if (!core::WriteFile(opener, "#!/bin/sh\n" + commands + '\n'))
        throw std::runtime_error("cannot write " + opener.string());
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
}

std::string ViewerRecorder::Take() const
{
    if (!WaitUntil([] { return !qApp->findChild<QProcess*>(); }))
        throw std::runtime_error("The opener does not end");
    const std::string content = core::ReadFile(m_directory / "opened").value_or("");
    std::filesystem::remove(m_directory / "opened");
    return content;
}
