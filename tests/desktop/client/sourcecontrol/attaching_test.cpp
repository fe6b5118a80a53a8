// The SCCS Attachments dialog, and detaching.
#include "tests/desktop/client/sourcecontrol/sourcetest.h"

namespace {

using AttachingSources = SourceTest;

TEST_F(AttachingSources, ProjectsAreBrowsedAndEachFileIsAddedOnce)
{
    InAttachDialog([&](QDialog& dialog) {
        EXPECT_EQ(ItemsOf(dialog, "projects"), (Texts{"$/", "src"}));
        EXPECT_EQ(ItemsOf(dialog, "files"), Texts{"README"});
        EXPECT_FALSE(CanClick(dialog, "add") || CanClick(dialog, "remove") || CanClick(dialog, "version"));
        DoubleClickRow(dialog, "files", 0);
        ExpectMessage("Source $/README is already attached.");
        DoubleClickRow(dialog, "files", 0);

        for (const int project : {1, 2, 1})
            SelectRows(dialog, "projects", {project});
        EXPECT_EQ(ItemsOf(dialog, "projects"), (Texts{"$/", "src", "ui"}));
        EXPECT_EQ(TextOf(dialog, "contents"), "Contents of $/src");
        EXPECT_EQ(ItemsOf(dialog, "files"), (Texts{"main.c", "util.c"}));

        DoubleClickRow(dialog, "files", 0);
        SelectRows(dialog, "files", {0, 1});
        ExpectMessage("Source $/src/main.c is already attached.", ui::Answer::Cancel);
        Click(dialog, "add");
        EXPECT_EQ(ItemsOf(dialog, "sources"), (Texts{"$/README", "$/src/main.c"}));
        Click(dialog, "addAll");
        EXPECT_EQ(ItemsOf(dialog, "sources"), (Texts{"$/README", "$/src/main.c", "$/src/util.c"}));
        Screenshot(dialog, "attachments");

        Click(dialog, "remove");
        EXPECT_TRUE(CanClick(dialog, "remove")) << "the entry before is selected";
        SelectRows(dialog, "sources", {0});
        Click(dialog, "remove");
        EXPECT_FALSE(CanClick(dialog, "remove") || CanClick(dialog, "version"));
        Click(dialog, "ok");
    });
    EXPECT_EQ(Files(), Texts{"$/src/main.c"});
    EXPECT_EQ(StoredVersions(), "") << "not before the incident is stored";
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "$/src/main.c@2");
}

TEST_F(AttachingSources, APickedVersionCountsOnlyWhenBothDialogsAreAccepted)
{
    AttachFromSrc({0});
    const struct {
        const char* inHistory;
        const char* inAttachments;
        const char* version;
    } cases[] = {{"ok", "cancel", "2"}, {"cancel", "ok", "2"}, {"ok", "ok", "1"}};
    for (const auto& c : cases) {
        InAttachDialog([&](QDialog& dialog) {
            ExpectDialog("SCCS History", [&](QDialog& history) {
                SelectRows(history, "versions", {2});
                Click(history, c.inHistory);
            });
            SelectRows(dialog, "sources", {0});
            Click(dialog, "version");
            Click(dialog, c.inAttachments);
        });
        EXPECT_EQ(Versions(), Texts{c.version}) << c.inHistory << ", " << c.inAttachments;
    }
    Trigger(Cmd::Update);
    RestartAs("alice");
    EXPECT_EQ(Versions(), Texts{"1"});

    ExpectOk("SCCS History");
    Trigger(Cmd::SourceHistory);
    EXPECT_EQ(Versions(), Texts{"1"}) << "the history starts on the attached version";
    EXPECT_EQ(Incident().GetState(), 0U);
}

TEST_F(AttachingSources, NothingIsDetachedWhenTheRootCannotBeRead)
{
    AttachFromSrc({0});
    ASSERT_TRUE(core::WriteFile(server.Repository() / ".git/refs/heads/main", std::string(40, 'a') + '\n'));

    ExpectMessage("The repository reports");
    ExpectMessage(ErrorMessageText(KVResult::ReadFailed));
    InAttachDialog([&](QDialog& dialog) {
        EXPECT_EQ(ItemsOf(dialog, "projects"), Texts{});
        ExpectMessage("The repository reports");
        Click(dialog, "ok");
    });
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "$/src/main.c@2");
}

TEST_F(AttachingSources, FilesGoByDetachingOrByAnEmptyList)
{
    InAttachDialog([](QDialog& dialog) { Click(dialog, "ok"); });
    EXPECT_EQ(Incident().GetState(), 0U) << "none before, none after";

    AttachFromSrc({0, 1});
    RestartAs("alice");
    Click(ActiveWindow(), "detach");
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "$/src/util.c@1");

    Trigger(Cmd::IncidentGeneralPage);
    ExpectDialog("SCCS Attachments", [](QDialog& dialog) {
        SelectRows(dialog, "sources", {0});
        Click(dialog, "remove");
        Click(dialog, "ok");
    });
    Trigger(Cmd::AttachSources);
    EXPECT_EQ(Files(), Texts{});
    Trigger(Cmd::Update);
    EXPECT_EQ(StoredVersions(), "");
}

} // namespace
