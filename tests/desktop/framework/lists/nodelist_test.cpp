// The list control on records in memory.
#include "desktop/framework/lists/entitylists.h"
#include "desktop/framework/nodes/querynode.h"
#include "platform/ui/layout.h"
#include "records/records.h"
#include "tests/support/framework/apptest.h"

#include <QHeaderView>
#include <QTest>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

class NodeList : public AppTest {
protected:
    NodeList()
    {
        for (const auto& [first, last] : {std::pair("Cy", "Lee"), {"ann", "Ray"}, {"Bob", "Lee"}, {"Di", ""}})
            Add(first, last);
        list->SetRecordList(&contacts);
        ui::Column{list}.AttachTo(&window);
        window.resize(700, 300);
        ShowWindow(window);
    }

    KSContact& Add(const char* first, const char* last)
    {
        KSContact& contact = contacts.AddNew();
        contact.FirstName = first;
        contact.LastName = last;
        return contact;
    }

    void Tell(KSRecord& record, KSUpdate action, KSRecordBits parts = RecordBit::Row)
    {
        const KSUpdateHint hint(record, action, parts);
        list->OnUpdate(nullptr, action, &hint);
    }

    void ClickHeader(int column, Qt::KeyboardModifiers keys = {})
    {
        const QHeaderView& header = *list->horizontalHeader();
        const QPoint middle(header.sectionViewportPosition(column) + header.sectionSize(column) / 2, 5);
        QTest::mouseClick(window.windowHandle(), Qt::LeftButton, keys,
                          header.viewport()->mapTo(&window, middle));
    }

    std::vector<std::string> Names() const { return ItemsOf(window, "records"); }

    std::vector<std::string> Selected() const
    {
        std::vector<std::string> names;
        for (const KSNodePtr& node : list->GetSelectedNodes())
            names.push_back(node->GetColumnText(0));
        return names;
    }

    KSContactList contacts;
    QWidget window;
    KSNodeList* list = new KSContactNodeList;
};

TEST_F(NodeList, HeaderClicksBuildTheOrder)
{
    const struct {
        int column;
        Qt::KeyboardModifiers keys;
        std::vector<std::string> expected;
    } clicks[] = {
        {3, {}, {"Cy", "ann", "Bob", "Di"}}, // equal rows keep their order
        {1, {}, {"Cy", "Bob", "ann", "Di"}},
        {0, Qt::ShiftModifier, {"Bob", "Cy", "ann", "Di"}},
        {0, Qt::ShiftModifier | Qt::ControlModifier, {"Cy", "Bob", "ann", "Di"}},
        {1, Qt::ControlModifier, {"Di", "ann", "Cy", "Bob"}},
        {0, {}, {"ann", "Bob", "Cy", "Di"}},
    };
    for (const auto& click : clicks) {
        ClickHeader(click.column, click.keys);
        EXPECT_EQ(Names(), click.expected) << &click - clicks;
    }
}

TEST_F(NodeList, TheSelectionStaysWithItsRecords)
{
    EXPECT_THAT(Selected(), ElementsAre("Cy"));
    SelectRows(window, "records", {3, 1, 2});
    list->SortBy({{0}});
    EXPECT_THAT(Selected(), ElementsAre("ann", "Bob", "Di"));
    Tell(Add("Al", "Fox"), KSUpdate::Inserted);
    EXPECT_THAT(Names(), ElementsAre("Al", "ann", "Bob", "Cy", "Di"));
    EXPECT_THAT(Selected(), ElementsAre("ann", "Bob", "Di"));
}

TEST_F(NodeList, HintsAddAndSortOnlyWhatTheyShould)
{
    KSContact stranger;
    Tell(stranger, KSUpdate::Fetched);
    KSContact& eve = Add("Eve", "Fox");
    Tell(eve, KSUpdate::Created, KSContact::Part::Incidents);
    Tell(eve, KSUpdate::Modified);
    EXPECT_THAT(Names(), ElementsAre("Cy", "ann", "Bob", "Di"));
    Tell(eve, KSUpdate::Created);
    EXPECT_THAT(Names(), ElementsAre("Eve", "Cy", "ann", "Bob", "Di"));

    list->SortBy({{0}});
    eve.FirstName = "Ava";
    Tell(eve, KSUpdate::Modified);
    EXPECT_THAT(Names(), ElementsAre("ann", "Bob", "Cy", "Di", "Ava"));
    Tell(eve, KSUpdate::Fetched);
    EXPECT_THAT(Names(), ElementsAre("ann", "Ava", "Bob", "Cy", "Di"));
}

TEST_F(NodeList, DeletingTheSelectedRecordsLeavesNoRowSelected)
{
    SelectRows(window, "records", {1, 2});
    KSContact* gone[] = {contacts.GetAt(1), contacts.GetAt(2)};
    for (KSContact* contact : gone) {
        Tell(*contact, KSUpdate::Deleted);
        contacts.Remove(*contact);
    }
    EXPECT_THAT(Names(), ElementsAre("Cy", "Di"));
    EXPECT_FALSE(list->HasSelection());
}

TEST_F(NodeList, ARowGoesWhenItsRecordDiesUnannounced)
{
    SelectRows(window, "records", {1});
    contacts.RemoveAt(1);
    EXPECT_FALSE(list->HasSelection());
    list->grab();
    EXPECT_FALSE(list->HasSelection()) << "no row that the user did not pick";

    // The newcomer may well get the address of the dead one.
    Add("Eve", "Fox");
    Settle();
    EXPECT_THAT(Names(), ElementsAre("Cy", "Bob", "Di"));
    EXPECT_THAT(Selected(), ElementsAre("Cy")) << "a list without a selection selects its first row";

    contacts.RemoveAt(0);
    list->SortBy({{0, Qt::DescendingOrder}});
    EXPECT_THAT(Names(), ElementsAre("Di", "Bob"));
}

TEST_F(NodeList, AHistoryRowDeletesNothing)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/Tools"));
    ASSERT_TRUE(app.Refresh(incident));
    KSIncidentHistoryNodeList history;
    history.ShowRecords(incident.GetHistoryRecords());
    ShowWindow(history);
    ASSERT_TRUE(history.HasSelection());
    Press("Del");
    EXPECT_EQ(database.Count("Incident"), 1);
    EXPECT_EQ(history.GetCount(), 1);
}

TEST_F(NodeList, RelatedRecordsShowTheirRelationship)
{
    KSIncident incident, first, second;
    incident.AddRelatedIncident(first, "Duplicate");
    incident.AddRelatedIncident(second, "Blocks");
    KSLinkedIncidentNodeList related;
    related.ShowRelated(incident.GetRelatedIncidents(), incident.GetRelations());
    related.SortBy({{1}});
    EXPECT_EQ(related.NodeAt(0)->GetRecord(), &second);
    EXPECT_EQ(related.NodeAt(0)->GetColumnText(1), "Blocks");
    incident.RemoveAllRelatedIncidents();
    EXPECT_EQ(related.NodeAt(0)->GetColumnText(1), "");
}

TEST_F(NodeList, OnlyTheUsersClickTogglesAQuerysMark)
{
    const auto query = std::make_shared<KSQuery>("Mine", KSQueryKind::Incidents);
    KSNodeList queries(KSQueryNode::Kind().columns);
    queries.ShowNodes({std::make_shared<KSQueryNode>(query)});
    queries.SortBy({{0}});
    ShowWindow(queries);
    EXPECT_FALSE(query->RunAtStartup);
    for (const bool expected : {true, false}) {
        QTest::mouseClick(queries.viewport(), Qt::LeftButton, {}, {5, 5});
        EXPECT_EQ(query->RunAtStartup, expected);
    }
}

} // namespace
