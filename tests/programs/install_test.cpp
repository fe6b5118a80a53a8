#include "platform/core/files.h"
#include "tests/programs/workstation.h"

#include <gmock/gmock.h>

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

class Installation : public testing::Test {
protected:
    Workstation workstation;
    const fs::path prefix = workstation.Prefix();
};

TEST_F(Installation, NeedsNeitherTheSourcesNorTheBuild)
{
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(prefix)) {
        SCOPED_TRACE(entry.path());
        EXPECT_FALSE(entry.is_symlink());
        if (entry.is_directory())
            continue;

        // Debugging information may name the sources; what the loader reads may not.
        std::string text = core::ReadFile(entry.path()).value();
        if (text.starts_with("\177ELF")) {
            text = workstation.Run({"readelf", "--dynamic", entry.path()});
            EXPECT_THAT(workstation.Run({"ldd", entry.path()}), Not(HasSubstr("not found")));
        }
        EXPECT_THAT(text, Not(HasSubstr(KORVANE_SOURCE_DIR "/")));
        EXPECT_THAT(text, Not(HasSubstr(KORVANE_BUILD_DIR "/")));
    }
}

TEST_F(Installation, TellsTheDesktopOfEachProgram)
{
    for (const std::string program : {"kordesk", "korconsole", "korsetup", "koralertd"}) {
        SCOPED_TRACE(program);
        const fs::path entry = prefix / "share/applications" / (program + ".desktop");
        EXPECT_EQ(workstation.Run({"desktop-file-validate", entry}), "");
        EXPECT_THAT(core::ReadFile(entry).value(),
                    HasSubstr("Exec=\"" + (prefix / "bin" / program).native()));
        EXPECT_TRUE(exists(prefix / "share/icons/hicolor/scalable/apps" / (program + ".svg")));
    }

    workstation.Run({"update-mime-database", prefix / "share/mime"});
    EXPECT_TRUE(exists(prefix / "share/mime/application/x-korvane-incident.xml"));
}

// Step by step as the README tells it, with a data source of its own that ODBCINI keeps out of the home.
TEST_F(Installation, TheExampleInCBuildsAndFilesAnIncident)
{
    const fs::path program = workstation.Home() / "fileincident";
    workstation.Export("PKG_CONFIG_PATH", prefix / "lib/pkgconfig");
    workstation.Export("ODBCINI", prefix / "odbc.ini");
    const std::string user = workstation.Run({"id", "-un"});
    workstation.Run({"kornewdb", "Trial", "--admin", user, "--file", prefix / "trial.db"}, "secret\n");
    workstation.Run({"sh", "-c", KORVANE_CC R"( "$0" -o "$1" $(pkg-config --cflags --libs korlink))",
                     prefix / "share/doc/korvane/examples/fileincident.c", program});

    EXPECT_THAT(
        workstation.Run({program, "Trial", user, "/Tools", "v1.0", user, "Crash on save"}, "secret\n"),
        StartsWith("Filed incident 1 at "));
    EXPECT_EQ(workstation.Run({"sqlite3", prefix / "trial.db", "SELECT Subject FROM Incident"}),
              "Crash on save");
    EXPECT_FALSE(exists(workstation.Home() / ".odbc.ini"));
}

// The README's recipe exports ODBCINI, and the first start's data source is not in the file that it names.
TEST_F(Installation, TheFirstStartSaysWhichOdbcIniItRead)
{
    workstation.CreateDataSource();
    workstation.Export("ODBCINI", prefix / "odbc.ini");
    EXPECT_THAT(
        workstation.Run({KORVANE_SOURCE_DIR "/scripts/firstuse", "kornewdb"}),
        HasSubstr("but no data source Korvane in " + (prefix / "odbc.ini").native() + " refers to it"));
}

} // namespace
