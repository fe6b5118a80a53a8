#include "tests/support/windows/realscreen.h"

#include "tests/support/childprocess.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/eventually.h"
#include "tests/support/xserver.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>

namespace {

constexpr const char* OnScreen = "KORVANE_TEST_ON_SCREEN";

} // namespace

bool IsOnRealScreen()
{
    return std::getenv(OnScreen) != nullptr;
}

bool RanOnRealScreen()
{
    if (IsOnRealScreen())
        return false;
    ChildProcess server(
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"});
    if (!Eventually([&] { return !DisplayNumber(server).empty(); })) {
        ADD_FAILURE() << "Xvfb does not start: " << server.Output();
        return true;
    }
    {
        const EnvironmentVariable display("DISPLAY", ":" + DisplayNumber(server));
        const EnvironmentVariable marker(OnScreen, "1");
        const testing::TestInfo& test = *testing::UnitTest::GetInstance()->current_test_info();
        ChildProcess run({std::filesystem::read_symlink("/proc/self/exe").string(),
                          std::string("--gtest_filter=") + test.test_suite_name() + "." + test.name()});
        EXPECT_EQ(run.Wait(), 0) << run.Output();
    }
    server.Signal(SIGTERM);
    server.Wait();
    return true;
}
