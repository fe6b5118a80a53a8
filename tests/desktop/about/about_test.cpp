#include "desktop/about/aboutdialog.h"
#include "desktop/about/splashdialog.h"
#include "engine/kordata.h"
#include "records/logoninfo.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/windows/windowtest.h"

#include <gmock/gmock.h>

namespace {

using About = WindowTest;

TEST_F(About, VersionTextNamesTheKindOfBuild)
{
    KSVersionInfo version{.Major = 1, .Minor = 2, .Build = 30, .Revision = 4};
    EXPECT_EQ(version.VersionText(), "v1.2.30.4");
    version.IsRelease = false;
    version.IsDebug = true;
    EXPECT_EQ(version.VersionText(), "v1.2.30.4 Beta Debug");
}

TEST_F(About, LeadsToTheConnectionsFactsOrToEmptyValues)
{
    TestDatabase database;
    KSAboutDialog about;
    ShowWindow(about);
    Screenshot(about, "about");
    EXPECT_THAT(TextOf(about, "title"), testing::StartsWith("Korvane v"));

    ExpectDialog("ODBC Information", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "dataSource") + TextOf(dialog, "apiConformance"), "");
        Click(dialog, "ok");
    });
    Click(about, "odbc");

    KSLogonBlock logon(database.Name(), TestDatabase::Administrator, TestDatabase::Password,
                       LogonFlag::KeepSession);
    ASSERT_EQ(KELogon(&logon), KEResult::Ok);
    ExpectDialog("ODBC Information", [&](QDialog& dialog) {
        Screenshot(dialog, "odbcinformation");
        EXPECT_EQ(TextOf(dialog, "dataSource"), database.Name());
        EXPECT_EQ(TextOf(dialog, "dbmsName"), "SQLite");
        Click(dialog, "ok");
    });
    Click(about, "odbc");
    KELogoff();
}

TEST_F(About, SplashIsStampedOnlyBeforeTheRelease)
{
    const auto stampCorner = [](bool isRelease) {
        KSVersionInfo version = KSVersionInfo::Read();
        version.IsRelease = isRelease;
        KSSplashDialog splash(version);
        Screenshot(splash, isRelease ? "splash" : "splashbeta");
        EXPECT_EQ(splash.size(), QSize(522, 312));
        return splash.pixmap().copy(400, 10, 110, 60).toImage();
    };
    EXPECT_NE(stampCorner(true), stampCorner(false));
}

} // namespace
