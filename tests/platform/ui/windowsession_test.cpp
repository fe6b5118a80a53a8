#include "platform/ui/text.h"
#include "tests/support/windows/windowtest.h"

#include <QSettings>
#include <gmock/gmock.h>

#include <vector>

using testing::StartsWith;

// Qt's own settings are written by its file dialogs whenever one closes.
TEST(WindowSessions, KeepQtsOwnSettingsInsideTheirFolderAndLeaveNothingBehind)
{
    std::vector<std::filesystem::path> scratches;
    for (int session = 0; session < 2; ++session) {
        const WindowSession window;
        scratches.push_back(window.Scratch().Path());
        QSettings qt(QSettings::UserScope, "QtProject");
        EXPECT_THAT(ui::FromQt(qt.fileName()), StartsWith(window.Scratch().Path().native()));
        qt.setValue("FileDialog/lastVisited", "file:///");
    }
    QSettings(QSettings::UserScope, "QtProject").setValue("FileDialog/lastVisited", "file:///");
    for (const std::filesystem::path& scratch : scratches)
        EXPECT_FALSE(std::filesystem::exists(scratch)) << scratch;
}
