// A list window and a tree window side by side, over a real database.
#include "desktop/framework/app/newrecords.h"
#include "desktop/framework/commands.h"
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/lists/nodetree.h"
#include "desktop/framework/lists/nodewindows.h"
#include "desktop/framework/nodes/nodefactory.h"
#include "desktop/framework/settings/settings.h"
#include "desktop/framework/windows/mainframe.h"
#include "records/records.h"
#include "tests/support/framework/apptest.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::EndsWith;

class NodeWindows : public AppTest {
protected:
    NodeWindows()
    {
        KSProject& tools = StoreProject("/Tools");
        KSProject& editor = StoreProject("/Tools/Editor");
        StoreProject("/Billing");
        for (const char* subject : {"Crash on saving", "Slow start", "Wrong total"})
            StoreIncident(subject, editor);
        StoreIncident("No icon", tools);
        ForgetRecords();

        treeWindow = new KSTreeWindow(new KSProjectTree(app.Cache().Projects), "Browser");
        listWindow = new KSListWindow(new KSIncidentNodeList, "Incidents", &app.Cache().Incidents);
        app.CreateChildWindow(treeWindow, "Browser");
        app.CreateChildWindow(listWindow, "Incidents");
        FetchAll(KSEntity::Project);
        FetchAll(KSEntity::Incident);
        listWindow->List().SortBy({{1}});
        treeWindow->Tree().expandAll();
    }

    KSIncident& Incident(const char* subject) { return *app.Cache().Incidents.FindText(subject); }
    KSProject& Project(const char* path) { return *app.Cache().Projects.FindByName(path); }
    std::vector<std::string> Subjects() const { return ItemsOf(*listWindow, "records", 1); }

    /// The tree's rows, an incident's without its number.
    std::vector<std::string> Branches() const
    {
        std::vector<std::string> rows = ItemsOf(*treeWindow, "tree");
        for (std::string& row : rows)
            row.erase(0, row.find_first_not_of(" 0123456789"));
        return rows;
    }

    /// Drags the record over the target's place in the tree, and drops it if it is welcome there.
    Qt::DropAction DragOntoTree(KSRecord& dragged, const KSRecord& target)
    {
        const KSNodeTree& tree = treeWindow->Tree();
        const QPoint point = tree.visualRect(tree.FindNodes(target).value(0)).center();
        const auto data = KSMakeNode(dragged)->MakeDragData();
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction | Qt::LinkAction;
        QDragEnterEvent enter(point, offered, data.get(), Qt::LeftButton, {});
        QDragMoveEvent move(point, offered, data.get(), Qt::LeftButton, {});
        QDropEvent drop(point, offered, data.get(), Qt::LeftButton, {});
        QCoreApplication::sendEvent(tree.viewport(), &enter);
        QCoreApplication::sendEvent(tree.viewport(), &move);
        if (!enter.isAccepted() || !move.isAccepted())
            return Qt::IgnoreAction;
        QCoreApplication::sendEvent(tree.viewport(), &drop);
        return move.dropAction();
    }

    KSTreeWindow* treeWindow;
    KSListWindow* listWindow;
};

TEST_F(NodeWindows, BothShowTheRecordsAndFollowASave)
{
    EXPECT_EQ(listWindow->windowTitle(), "Incidents - (4 items found)");
    EXPECT_THAT(Branches(), ElementsAre("Billing", "Tools", "Editor", "::Wrong total", "::Slow start",
                                        "::Crash on saving", "::No icon"));
    EXPECT_FALSE(IsEnabled(Cmd::Update));

    KSIncident& incident = Incident("Crash");
    incident.Subject = "Crash on closing";
    incident.SetState(RecordBit::Row);
    SelectRows(*listWindow, "records", {0, 1});
    EXPECT_THAT(ItemsOf(*listWindow, "records")[0], EndsWith("*"));
    frame->resize(1200, 640);
    frame->Area().tileSubWindows();
    Screenshot(*frame, "nodewindows");

    Trigger(Cmd::Update);
    EXPECT_EQ(database.Count("Incident WHERE Subject = 'Crash on closing'"), 1);
    EXPECT_EQ(ItemsOf(*listWindow, "records")[0], std::to_string(incident.IncidentID));
    EXPECT_EQ(Branches()[5], "::Crash on closing");

    StoreIncident("Added", Project("/Tools"));
    EXPECT_EQ(listWindow->windowTitle(), "Incidents - (5 items found)");
    EXPECT_EQ(Subjects()[0], "Added");
    EXPECT_EQ(Branches()[6], "::Added");
}

TEST_F(NodeWindows, CommandsFollowTheSelectedNodes)
{
    KSIncident& added = NewIncident();
    app.Broadcast({added, KSUpdate::Created, RecordBit::Row});
    const auto enabled = [] {
        return std::vector{IsEnabled(Cmd::Insert), IsEnabled(Cmd::Refresh), IsEnabled(Cmd::Delete)};
    };
    KSRecordList collected;

    SelectRows(*listWindow, "records", {4});
    EXPECT_THAT(enabled(), ElementsAre(true, false, true));
    SelectRows(*listWindow, "records", {0});
    EXPECT_THAT(enabled(), ElementsAre(false, true, true));
    EXPECT_FALSE(IsEnabled(Cmd::Paste));
    EXPECT_TRUE(listWindow->CollectRecords(collected));
    listWindow->List().clearSelection();
    EXPECT_THAT(enabled(), ElementsAre(false, false, false));
    collected.DeleteAll();
    EXPECT_FALSE(listWindow->CollectRecords(collected));
    EXPECT_EQ(collected.GetCount(), 5U);
}

TEST_F(NodeWindows, YesAllDeletesSeveralFromEveryWindow)
{
    auto* queryWindow = new KSListWindow(new KSIncidentNodeList, "Query");
    auto result = std::make_unique<KSRecordList>();
    result->Append(app.Cache().Incidents);
    queryWindow->SetRecordList(std::move(result));
    app.CreateChildWindow(queryWindow, "Query");
    listWindow->Activate();

    SelectRows(*listWindow, "records", {0, 1, 3});
    ExpectMessage("Deleting Incident 'Crash on saving'", ui::Answer::YesAll);
    Press("Del");
    EXPECT_THAT(database.Rows("SELECT Subject FROM Incident"), ElementsAre("Slow start"));
    EXPECT_THAT(Subjects(), ElementsAre("Slow start"));
    EXPECT_THAT(Branches(), ElementsAre("Billing", "Tools", "Editor", "::Slow start"));
    EXPECT_EQ(queryWindow->windowTitle(), "Query - (1 items found)");
    frame->grab();
}

TEST_F(NodeWindows, CancelStopsADeleteOfSeveral)
{
    SelectRows(*listWindow, "records", {0, 1, 2});
    ExpectMessage("Crash on saving", ui::Answer::Yes);
    ExpectMessage("No icon", ui::Answer::Cancel);
    Press("Del");
    EXPECT_THAT(Subjects(), ElementsAre("No icon", "Slow start", "Wrong total"));
    EXPECT_EQ(database.Count("Incident"), 3);
}

TEST_F(NodeWindows, DeletingAProjectInTheTreeEmptiesItsBranch)
{
    treeWindow->Activate();
    SelectRows(*treeWindow, "tree", {2});
    EXPECT_EQ(app.Settings().DefProject, "/Tools/Editor");
    ExpectMessage("Deleting Project", ui::Answer::YesAll);
    Press("Del");
    EXPECT_THAT(Branches(), ElementsAre("Billing", "Tools", "::No icon"));
    EXPECT_THAT(Subjects(), ElementsAre("No icon"));
    EXPECT_EQ(treeWindow->Tree().GetSelectedNode()->GetCaption(), "Tools");
}

TEST_F(NodeWindows, ADropMovesABranchAndTheSelectionFollows)
{
    KSNodeTree& tree = treeWindow->Tree();
    ASSERT_TRUE(tree.SelectRecord(Project("/Tools/Editor")));
    EXPECT_EQ(DragOntoTree(StoreGroup("Staff"), Project("/Billing")), Qt::IgnoreAction);
    EXPECT_EQ(DragOntoTree(Project("/Tools/Editor"), Project("/Billing")), Qt::MoveAction);
    EXPECT_THAT(Branches(), ElementsAre("Billing", "Editor*", "Tools", "::No icon"));
    EXPECT_EQ(tree.GetSelectedNode()->GetRecord(), &Project("/Billing/Editor"));
}

TEST_F(NodeWindows, ARelationIsOneLinkedLevel)
{
    KSNodeTree& tree = treeWindow->Tree();
    KSContact& contact = StoreContact("Ann", "Lee");
    EXPECT_EQ(DragOntoTree(contact, Incident("No icon")), Qt::LinkAction);
    EXPECT_EQ(DragOntoTree(Incident("Slow"), Incident("No icon")), Qt::LinkAction);
    tree.collapse(tree.FindNodes(Project("/Tools/Editor")).value(0));
    tree.expandRecursively(tree.FindNodes(Incident("No icon")).value(0));
    EXPECT_THAT(Branches(),
                ElementsAre("Billing", "Tools", "Editor", "*::No icon", "Ann Lee", "*::Slow start"));
    ASSERT_EQ(tree.FindNodes(Incident("Slow")).size(), 2);

    ExpectMessage("Slow start", ui::Answer::Yes);
    ASSERT_TRUE(app.Delete(Incident("Slow")));
    Settle();
    EXPECT_THAT(Branches(), ElementsAre("Billing", "Tools", "Editor", "*::No icon", "Ann Lee"));
}

TEST_F(NodeWindows, BothSurviveTheEndOfTheCache)
{
    app.Cache().Clear();
    frame->grab();
    Settle();
    EXPECT_THAT(Branches(), ElementsAre());
    EXPECT_EQ(listWindow->windowTitle(), "Incidents - (0 items found)");
}

using SourceTree = AppTest;

TEST_F(SourceTree, ShowsProjectsAsTheyAreReadButNotTheirFiles)
{
    KSSourceList roots;
    KSSource& root = roots.AddNew();
    root.Name = "$/";
    QWidget window;
    auto* tree = new KSSourceTree(roots);
    tree->setParent(&window);
    ShowWindow(window);

    root.GetChildren().AddNew().Name = "$/readme";
    KSSource& folder = root.GetChildren().AddNew();
    folder.Name = "$/src";
    folder.State = SourceState::Project;
    root.ClearFlags(KSSource::Part::Files);
    const KSUpdateHint hint(root, KSUpdate::Fetched, RecordBit::Row);
    tree->OnUpdate(nullptr, hint.Action, &hint);
    EXPECT_THAT(ItemsOf(window, "tree"), ElementsAre("$/", "src"));
}

} // namespace
