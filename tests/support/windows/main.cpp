// The main() of every test program that shows windows.
#include "platform/ui/application.h"
#include "tests/support/temporarydirectory.h"
#include "tests/support/windows/realscreen.h"

#include <gmock/gmock.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleMock(&argc, argv);

    // Nothing of the developer's desktop is within reach: no screen, no settings, and no bus to a keyring.
    const TemporaryDirectory home;
    for (const char* name : {"HOME", "XDG_RUNTIME_DIR"})
        setenv(name, home.Path().c_str(), true);
    std::filesystem::permissions(home.Path(), std::filesystem::perms::owner_all);
    for (const char* name :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "XDG_CURRENT_DESKTOP",
          "DESKTOP_SESSION", "QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_IM_MODULE"})
        unsetenv(name);
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", true);
    setenv("QT_QPA_PLATFORM", IsOnRealScreen() ? "xcb" : "offscreen", true);

    // The offscreen platform remarks on every window that it cannot raise or resize.
    static const QtMessageHandler print =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith("This plugin does not support"))
                print(type, context, text);
        });

    ui::Application application(argc, argv, "korvanetest", "Korvane");
    application.setQuitOnLastWindowClosed(false);
    return RUN_ALL_TESTS();
}
