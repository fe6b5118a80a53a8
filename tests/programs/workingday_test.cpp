#include "tests/programs/screen.h"
#include "tests/support/eventually.h"

#include <gmock/gmock.h>

#include <csignal>
#include <thread>

namespace {

/// Each program goes on with what the one before it left in the database.
class WorkingDay : public testing::Test {
protected:
    void TearDown() override
    {
        if (HasFailure() && program)
            ADD_FAILURE() << "The last program wrote: " << program->Output();
    }

    bool Becomes(const std::string& sql, const std::string& expected) const
    {
        return Eventually([&] { return workstation.Query(sql) == expected; });
    }

    /// As the dialog proposes: the first data source and its administrator.
    void LogOn() { screen.In("Korvane Security").Type(password).Press("Return"); }

    /// Nobody asked for the tip, so it takes no key until the keyboard has rested since it came.
    void CloseTheTip()
    {
        screen.In("Tip of the Day");
        std::this_thread::sleep_for(std::chrono::milliseconds(1200));
        screen.Press("Escape");
    }

    void LogOnAs(const std::string& user, const std::string& secret)
    {
        screen.In("Korvane Security").Press("alt+u").Type(user).Press("Tab").Type(secret).Press("Return");
    }

    void LoadTheExample()
    {
        program = workstation.Start({"korsetup"});
        screen.In("Korvane Project Wizard - Step 1").Press("alt+e").Press("alt+n");
        screen.In("Korvane Project Wizard - Step 2").Press("alt+f");
        screen.In("Korvane Wizard").Press("alt+y"); // We are the administrator.
        screen.In("New Project Information").Press("Return");
        LogOn();
        screen.In("Korvane Wizard").Press("alt+y"); // It may erase what is there.

        // The progress, which takes no keys, and the message after it have the same title.
        screen.In("Korvane Wizard");
        ASSERT_TRUE(Eventually([&] {
            screen.Press("Return");
            return program->HasEnded();
        }));
        ASSERT_EQ(program->Wait(), 0);
        ASSERT_EQ(workstation.Query("SELECT Subject FROM Incident WHERE IncidentID = 3"),
                  "Recurring invoices");
    }

    void AddAUser()
    {
        program = workstation.Start({"korconsole"});
        LogOn();
        CloseTheTip();
        screen.In("Korvane Console [Korvane]").Press("ctrl+n");
        screen.In("New User").Type("nora").Press("Tab").Type("sesame").Press("Return");
        ASSERT_TRUE(Becomes("SELECT count(*) FROM Users WHERE UserID = 'nora'", "1"));
        screen.In("Korvane Console [Korvane]").Press("ctrl+q");
        ASSERT_EQ(program->Wait(), 0);
    }

    void FileAnIncidentAsThatUser()
    {
        program = workstation.Start({"kordesk"});
        LogOnAs("nora", "sesame");
        CloseTheTip();
        screen.In("Korvane [Korvane]").Press("ctrl+n").Type("Totals vanish").Press("ctrl+s");
        ASSERT_TRUE(Becomes("SELECT Subject FROM Incident WHERE RequestID = 'nora'", "Totals vanish"));
        screen.Press("ctrl+q");
        ASSERT_EQ(program->Wait(), 0);
    }

    void NotifyItsAssignee()
    {
        program = workstation.Start({"koralertd"});
        screen.In("Korvane Notification Server").Press("alt+s");
        LogOnAs(workstation.Run({"id", "-un"}), password);
        // Until the panel names its data source, it could be taken for the question that follows.
        workstation.Run({"xdotool", "search", "--sync", "--name", "^Korvane Notification Server - "});
        screen.In("Korvane Notification Server").Press("alt+n"); // Do not minimize.
        screen.In("Korvane Notification Server - [Korvane]").Press("alt+o");
        screen.In("Notification Interval").Type("1").Press("Return");
        ASSERT_TRUE(Becomes("SELECT count(*) FROM Notify JOIN Incident ON KeyValue = IncidentID "
                            "WHERE RequestID = 'nora' AND DestinationID = AssignID",
                            "1"));
        screen.In("Korvane Notification Server - [Korvane]").Press("Escape");
        screen.In("Korvane Notification Server").Press("alt+y"); // Shut down.
        ASSERT_EQ(program->Wait(), 0);
    }

    /// Whether another program gets the database to itself at once, as it can only when nobody is in the
    /// middle of a transaction.
    bool FreeForAnotherWriter() const
    {
        const auto shell =
            workstation.Start({"sqlite3", "-cmd", ".timeout 0", DataFile(), "BEGIN EXCLUSIVE; COMMIT;"});
        return shell->Wait() == 0;
    }

    std::filesystem::path DataFile() const { return workstation.Home() / ".local/share/korvane/Korvane.db"; }

    Workstation workstation;
    Screen screen{workstation};
    const std::string password = workstation.CreateDataSource();
    std::unique_ptr<ChildProcess> program;
};

TEST_F(WorkingDay, GoesFromAnEmptyHomeToANotification)
{
    ASSERT_NO_FATAL_FAILURE(LoadTheExample());
    ASSERT_NO_FATAL_FAILURE(AddAUser());
    ASSERT_NO_FATAL_FAILURE(FileAnIncidentAsThatUser());
    ASSERT_NO_FATAL_FAILURE(NotifyItsAssignee());

    // The profile has to outlast a move of the installation.
    EXPECT_THAT(workstation.Run({"grep", "-r", "", workstation.Home() / ".config"}),
                testing::Not(testing::HasSubstr(workstation.Prefix().native())));
}

TEST_F(WorkingDay, KeepsASaveWhateverTheOtherProgramsDoWithTheDatabaseFile)
{
    ASSERT_NO_FATAL_FAILURE(LoadTheExample());
    const auto desk = workstation.Start({"kordesk"});
    LogOn();
    CloseTheTip();
    // Show the folder that holds the database, as anyone looking for a file there would.
    screen.In("Korvane [Korvane]").Press("ctrl+o");
    screen.In("Open").Type(DataFile().parent_path().native() + "/").Press("Return");
    std::this_thread::sleep_for(std::chrono::seconds(1));
    screen.Press("Escape").Press("Escape"); // The list of names that the typing opened, then the dialog.
    EXPECT_TRUE(FreeForAnotherWriter());

    // Another program comes and goes.
    program = workstation.Start({"korconsole"});
    LogOn();
    CloseTheTip();
    EXPECT_TRUE(FreeForAnotherWriter());
    screen.In("Korvane Console [Korvane]").Press("ctrl+q");
    ASSERT_EQ(program->Wait(), 0);

    screen.In("Korvane [Korvane]").Press("ctrl+n").Type("Kept after a crash").Press("ctrl+s");
    ASSERT_TRUE(Becomes("SELECT count(*) FROM Incident WHERE Subject = 'Kept after a crash'", "1"));
    EXPECT_TRUE(FreeForAnotherWriter());
    desk->Signal(SIGKILL);
    desk->Wait();
    EXPECT_EQ(workstation.Query("SELECT count(*) FROM Incident WHERE Subject = 'Kept after a crash'"), "1");
    EXPECT_FALSE(std::filesystem::exists(DataFile().native() + "-wal"));
}

TEST_F(WorkingDay, LeavesTheDatabaseFreeWhileTheNotificationServerIdles)
{
    program = workstation.Start({"koralertd"});
    screen.In("Korvane Notification Server").Press("alt+s");
    LogOnAs(workstation.Run({"id", "-un"}), password);
    workstation.Run({"xdotool", "search", "--sync", "--name", "^Korvane Notification Server - "});
    screen.In("Korvane Notification Server").Press("alt+n");
    screen.In("Korvane Notification Server - [Korvane]").Press("alt+o");
    screen.In("Notification Interval").Type("1").Press("Return");
    // Through several of its passes.
    for (int check = 0; check < 10; ++check) {
        EXPECT_TRUE(FreeForAnotherWriter());
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    screen.In("Korvane Notification Server - [Korvane]").Press("Escape");
    screen.In("Korvane Notification Server").Press("alt+y");
    ASSERT_EQ(program->Wait(), 0);
}

} // namespace
