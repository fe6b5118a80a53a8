// Checking out, checking in, getting and opening from an incident's SCCS page.
#include "tests/desktop/client/sourcecontrol/sourcetest.h"

#include <QComboBox>

namespace {

using testing::HasSubstr;
using testing::Not;
using SourceActions = SourceTest;

TEST_F(SourceActions, AFileIsAttachedCheckedOutChangedAndCheckedIn)
{
    AttachFromSrc({0});
    EXPECT_EQ(StoredVersions(), "$/src/main.c@2");

    ExpectDialog("Check Out main.c", [](QDialog& dialog) {
        EXPECT_THAT(TextOf(dialog, "comment"),
                    HasSubstr("Incident: " + std::to_string(Incident().IncidentID)));
        EXPECT_THAT(TextOf(dialog, "comment"), Not(HasSubstr("Crash on exit")));
        Choose(dialog, "status", "In Progress");
        Screenshot(dialog, "checkout");
        Click(dialog, "ok");
    });
    Click(ActiveWindow(), "checkOut");
    EXPECT_EQ(core::ReadFile(CopyOf("main.c")), "two");
    EXPECT_EQ(Column(2), Texts{"alice"});
    Screenshot(Frame(), "sources");
    Trigger(Cmd::Update);
    EXPECT_EQ(database.Value("SELECT Status FROM Incident"), "In Progress");
    Edit("main.c", "three");

    RestartAs("bob");
    EXPECT_EQ(Column(2), Texts{"alice"});
    EXPECT_FALSE(IsEnabled(Cmd::CheckOut));

    RestartAs("alice");
    ExpectDialog("Check In main.c", [](QDialog& dialog) {
        EXPECT_THAT(TextOf(dialog, "comment"), testing::StartsWith("*=* Korvane *=*\n"));
        EXPECT_THAT(TextOf(dialog, "comment"), HasSubstr("Crash on exit"));
        EXPECT_EQ(TextOf(dialog, "status"), "In Progress");
        Screenshot(dialog, "checkin");
        Type(dialog, "comment", "Close the log first");
        Choose(dialog, "status", "Resolved");
        Click(dialog, "ok");
    });
    Click(ActiveWindow(), "checkIn");
    EXPECT_EQ(server.Git({"log", "-1", "--format=%an: %s"}), "alice: Close the log first");
    EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), "three");
    EXPECT_FALSE(CanClick(ActiveWindow(), "checkIn"));
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "$/src/main.c@3");
    EXPECT_EQ(database.Value("SELECT Status FROM Incident"), "Resolved");

    ExpectDialog("SCCS History", [&](QDialog& history) {
        EXPECT_EQ(TextOf(history, "file"), "$/src/main.c");
        EXPECT_EQ(ItemsOf(history, "versions"), (Texts{"3", "2", "v1.0", "1"}));
        Screenshot(history, "history");
        ExpectDialog("SCCS Details", [](QDialog& details) {
            EXPECT_EQ(TextOf(details, "label"), "v1.0");
            EXPECT_THAT(TextOf(details, "comment"), HasSubstr("First release"));
            Screenshot(details, "details");
            Click(details, "close");
        });
        DoubleClickRow(history, "versions", 2);
        Click(history, "ok");
    });
    Trigger(Cmd::SourceHistory);
    DoubleClickRow(ActiveWindow(), "related", 0);
    EXPECT_EQ(viewer.Take(), "one");
    EXPECT_EQ(Versions(), Texts{"1"}) << "the version, not its label";
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "$/src/main.c@1");
}

TEST_F(SourceActions, ARefusedCheckOutStopsThereAndLeavesTheStatus)
{
    AttachFromSrc({0, 1});
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);

    RestartAs("bob");
    const std::string status = Incident().Status;
    SelectRows(ActiveWindow(), "related", {0, 1});
    ExpectDialog("Check Out Multiple", [](QDialog& dialog) {
        Choose(dialog, "status", "Closed");
        Click(dialog, "ok");
    });
    ExpectMessage("$/src/main.c is checked out by alice.");
    ExpectMessage(ErrorMessageText(KVResult::GetFailed));
    Trigger(Cmd::CheckOut);

    EXPECT_EQ(Column(2), (Texts{"alice", "carol"}));
    EXPECT_FALSE(std::filesystem::exists(server.WorkingDirectory("bob") / "src"));
    EXPECT_EQ(Incident().Status, status);
    EXPECT_EQ(Incident().GetState(), 0U);
}

TEST_F(SourceActions, CommandsFollowTheSelection)
{
    const auto enabled = [] {
        std::string names;
        for (const char* button : {"attach", "detach", "checkIn", "checkOut", "details"})
            names += CanClick(ActiveWindow(), button) ? button + std::string(" ") : "";
        for (const ui::Command* command : {&Cmd::UndoCheckOut, &Cmd::GetSources, &Cmd::SourceHistory})
            names += IsEnabled(*command) ? command->text.View() : "";
        return names;
    };
    EXPECT_EQ(enabled(), "attach ");
    EXPECT_FALSE(KVIsLogon()) << "an incident without files does not need source control";

    AttachFromSrc({0, 1});
    EXPECT_EQ(enabled(), "attach detach checkOut details &Get&History...");
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);
    EXPECT_EQ(enabled(), "attach detach checkIn details &Uncheck Out&Get&History...");
    SelectRows(ActiveWindow(), "related", {0, 1});
    EXPECT_EQ(enabled(), "attach detach checkIn checkOut &Uncheck Out&Get");

    Trigger(Cmd::IncidentGeneralPage);
    EXPECT_FALSE(IsEnabled(Cmd::CheckIn));
    EXPECT_TRUE(IsEnabled(Cmd::AttachSources));
}

TEST_F(SourceActions, CheckInOptionsAndAStatusThatIsNotConfigured)
{
    AttachFromSrc({0});
    database.Execute("UPDATE Incident SET Status = 'Retired'");
    RestartAs("alice");
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);
    EXPECT_EQ(Incident().GetState(), 0U);

    const auto checkIn = [&](const char* option, const std::string& content) {
        Edit("main.c", content);
        ExpectDialog("Check In main.c", [&](QDialog& dialog) {
            EXPECT_EQ(Find<QComboBox>(dialog, "status").currentIndex(), -1);
            Click(dialog, option);
            Click(dialog, "ok");
        });
        Trigger(Cmd::CheckIn);
        EXPECT_EQ(server.Git({"show", "HEAD:src/main.c"}), content);
    };
    checkIn("keepCheckedOut", "three");
    checkIn("removeLocalCopy", "four");
    EXPECT_FALSE(std::filesystem::exists(CopyOf("main.c")));
    EXPECT_FALSE(IsEnabled(Cmd::CheckIn));
    EXPECT_EQ(Incident().Status, "Retired");
    EXPECT_EQ(Incident().GetState(), KSIncident::Part::Sources);
}

TEST_F(SourceActions, TheProposedCommentHasOneLineEndForEachOfTheIncidentsTexts)
{
    AttachFromSrc({0});
    database.Execute("UPDATE Incident SET Description = ?", {"one\r\ntwo"});
    RestartAs("alice");
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);
    Edit("main.c", "three");
    ExpectDialog("Check In main.c", [](QDialog& dialog) {
        EXPECT_THAT(TextOf(dialog, "comment"), HasSubstr("*=* Description *=*\none\ntwo\n\n"));
        Click(dialog, "ok");
    });
    Trigger(Cmd::CheckIn);
    const std::string comment = server.Git({"log", "-1", "--format=%B"});
    EXPECT_THAT(comment, HasSubstr("one\ntwo\n"));
    EXPECT_THAT(comment, Not(HasSubstr("\r")));
}

TEST_F(SourceActions, ChangedCopiesAreReplacedOnlyWithConsent)
{
    AttachFromSrc({0, 1});
    SelectRows(ActiveWindow(), "related", {0, 1});
    Trigger(Cmd::GetSources);
    EXPECT_EQ(Column(4), (Texts{CopyOf("main.c"), CopyOf("util.c")}));

    Edit("main.c", "mine");
    Edit("util.c", "mine");
    ExpectMessage("has local changes", ui::Answer::NoAll);
    Trigger(Cmd::GetSources);
    EXPECT_EQ(core::ReadFile(CopyOf("util.c")), "mine");

    ExpectOk("Check Out Multiple");
    ExpectMessage("has local changes", ui::Answer::NoAll);
    Trigger(Cmd::CheckOut);
    ExpectMessage("Discard your changes?", ui::Answer::YesAll);
    Trigger(Cmd::UndoCheckOut);
    EXPECT_EQ(core::ReadFile(CopyOf("util.c")), "util");
    EXPECT_FALSE(IsEnabled(Cmd::UndoCheckOut));
    EXPECT_EQ(Incident().GetState(), 0U);
}

TEST_F(SourceActions, OpeningShowsTheAttachedVersionOrTheUsersWork)
{
    AttachFromSrc({0});
    const auto open = [&] {
        DoubleClickRow(ActiveWindow(), "related", 0);
        return viewer.Take();
    };
    EXPECT_EQ(open(), "two");
    std::filesystem::remove(CopyOf("main.c"));
    EXPECT_EQ(open(), "two") << "the copy was removed";
    Edit("main.c", "one");
    EXPECT_EQ(open(), "two") << "another incident's version had taken its place";

    server.Commit({{"src/main.c", "three"}});
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);
    EXPECT_EQ(open(), "three");
    Edit("main.c", "mine");
    EXPECT_EQ(open(), "mine");
}

TEST_F(SourceActions, AWorkingCopyThatIsAFileOfTheDatabaseOrNoFileIsRefusedInOneBox)
{
    AttachFromSrc({0});
    ExpectOk("Check Out main.c");
    Trigger(Cmd::CheckOut);
    const std::string log = server.Git({"log", "--format=%H"});
    const RefusedPaths refused(database.File());
    const std::filesystem::path copy = CopyOf("main.c");
    for (const RefusedPath& path : refused.All()) {
        SCOPED_TRACE(path.what);
        std::filesystem::remove(copy);
        std::filesystem::create_symlink(path.Path(), copy);
        ExpectMessage(RefusalReason(copy));
        Trigger(Cmd::GetSources);
        VerifyExpectations();

        ExpectOk("Check In main.c");
        ExpectMessage(RefusalReason(copy));
        Trigger(Cmd::CheckIn);
        VerifyExpectations();

        ExpectMessage(RefusalReason(copy));
        DoubleClickRow(ActiveWindow(), "related", 0);
        VerifyExpectations();
    }
    std::filesystem::remove(copy);
    EXPECT_EQ(viewer.Take(), "");
    EXPECT_EQ(server.Git({"log", "--format=%H"}), log);
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(SourceActions, AUsersFileThatIsAFileOfTheDatabaseOrNoFileIsRefusedInOneBox)
{
    AttachFromSrc({0});
    const RefusedPaths refused(database.File(), {.hardLinks = false});
    for (const RefusedPath& path : refused.All()) {
        server.NameUsersFile(path.Path());
        ExpectMessage(path.Reason());
        RestartAs("alice");
        VerifyExpectations();
    }
    EXPECT_EQ(refused.Changes(), "");
}

TEST_F(SourceActions, DetailsAreReadAnewAndAFailedLogonChangesNothing)
{
    AttachFromSrc({0});
    database.Execute("INSERT INTO Incident_Sources (IncidentID, Name, Version) "
                     "SELECT IncidentID, '$/README', 1 FROM Incident");
    Trigger(Cmd::Refresh);
    EXPECT_EQ(Column(2), (Texts{"carol", "carol"}));

    ExpectDialog("SCCS Details", [](QDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, "file"), "$/src/main.c");
        EXPECT_EQ(TextOf(dialog, "version"), "2");
        EXPECT_EQ(TextOf(dialog, "user"), "carol");
        EXPECT_EQ(TextOf(dialog, "label"), "");
        EXPECT_NE(TextOf(dialog, "date"), "");
        EXPECT_THAT(TextOf(dialog, "comment"), HasSubstr("Improve main"));
        Click(dialog, "close");
    });
    Click(ActiveWindow(), "details");

    ExpectMessage(ErrorMessageText(KVResult::InvalidUser));
    RestartAs("mallory");
    EXPECT_THAT(Versions(), testing::UnorderedElementsAre("1", "2"));
    for (const ui::Command* command :
         {&Cmd::AttachSources, &Cmd::CheckOut, &Cmd::GetSources, &Cmd::SourceDetails, &Cmd::SourceHistory}) {
        ExpectMessage(ErrorMessageText(KVResult::InvalidUser));
        Trigger(*command);
    }
    EXPECT_EQ(Incident().GetState(), 0U);
}

} // namespace
