#include "tests/desktop/client/forms/formtest.h"

#include "desktop/framework/nodes/transfer.h"
#include "platform/ui/tabstrip.h"
#include "records/group.h"
#include "records/incident.h"

#include <QDialog>
#include <QMimeData>
#include <QtTest/qtestmouse.h>

using FormWindowTest = FormTest;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

/// As a click does, which takes no focus.
void ClickTab(const QWidget& frame, int tab)
{
    auto& strip = *Find(frame, "tabs").findChild<ui::TabStrip*>();
    QTest::mouseClick(&strip, Qt::LeftButton, {}, strip.TabRect(tab).center());
    Settle();
}

/// Presses each key in turn, and after each expects the tab beside it to be selected.
void ExpectTabsAfterKeys(const QWidget& frame,
                         std::initializer_list<std::pair<const char*, const char*>> steps)
{
    for (const auto& [keys, tab] : steps) {
        Press(keys);
        EXPECT_EQ(TextOf(frame, "tabs"), tab) << keys;
    }
}

} // namespace

TEST_F(FormWindowTest, TabsAndCommandsShowOnePageAtATime)
{
    OpenContact();
    EXPECT_TRUE(IsChecked(Cmd::ContactAddressPage));
    Choose(*frame, "tabs", "Description");
    EXPECT_TRUE(IsChecked(Cmd::ContactDescriptionPage));
    EXPECT_FALSE(FindControl(*frame, "zip"));

    Trigger(Cmd::ContactCommunicationPage);
    EXPECT_EQ(TextOf(*frame, "tabs"), "Communication");
    Trigger(Cmd::ContactAddressPage);
    EXPECT_THAT(ItemsOf(*frame, "tabs"), ElementsAre("Address", "Description", "Incidents"));

    Focus(*frame, "tabs");
    ExpectTabsAfterKeys(
        *frame,
        {{"Left", "Incidents"}, {"Left", "Description"}, {"Right", "Incidents"}, {"Right", "Address"}});
}

TEST_F(FormWindowTest, CtrlPageDownAndUpGoFromTabToTabFromAnyControl)
{
    KSContact& contact = OpenContact();
    Focus(*frame, "zip");
    ExpectTabsAfterKeys(*frame, {{"Ctrl+PgDown", "Description"},
                                 {"Ctrl+PgDown", "Incidents"},
                                 {"Ctrl+PgDown", "Address"},
                                 {"Ctrl+PgUp", "Incidents"}});

    Trigger(Cmd::ContactAddressPage);
    Type(*frame, "zip", "none");
    ExpectMessage("Digits only");
    Press("Ctrl+PgDown");
    EXPECT_EQ(TextOf(*frame, "tabs"), "Address");
    EXPECT_EQ(contact.Zip, "");
    Type(*frame, "zip", "1");
}

TEST_F(FormWindowTest, TheKeysFollowAClickOnATab)
{
    OpenContact();
    Focus(*frame, "zip");
    ClickTab(*frame, 2);
    EXPECT_TRUE(Find(*frame, "related").hasFocus());
}

TEST_F(FormWindowTest, APageThatRefusesKeepsItsTab)
{
    KSContact& contact = OpenContact();
    Type(*frame, "zip", "none");
    ExpectMessage("Digits only");
    Trigger(Cmd::ContactIncidentsPage);
    ExpectMessage("Digits only");
    ClickTab(*frame, 1);
    EXPECT_EQ(TextOf(*frame, "tabs"), "Address");
    EXPECT_EQ(TextOf(*frame, "zip"), "none");
    EXPECT_EQ(contact.Zip, "");
    Type(*frame, "zip", "1");
}

TEST_F(FormWindowTest, RelatedRecordsAreAttachedAndDetached)
{
    KSProject& project = StoreProject("/A");
    for (const char* subject : {"Crash on start", "Typo in the menu", "Slow to print"})
        StoreIncident(subject, project);
    KSContact& contact = OpenContact();
    EXPECT_FALSE(IsEnabled(Cmd::DetachIncidents));

    ExpectDialog("Incidents", [](QDialog& dialog) {
        EXPECT_FALSE(Find(dialog, "ok").isEnabled());
        SelectRows(dialog, "records", {0, 2});
        Press("Del"); // Deletes nothing, and so asks nothing.
        Screenshot(dialog, "picklist");
        Click(dialog, "ok");
    });
    Trigger(Cmd::AttachIncidents);
    EXPECT_THAT(ItemsOf(*frame, "related"), SizeIs(2));
    SelectRows(*frame, "related", {});
    EXPECT_FALSE(Find(*frame, "detach").isEnabled());

    ExpectDialog("Incidents", [](QDialog& dialog) {
        EXPECT_THAT(ItemsOf(dialog, "records"), SizeIs(1));
        SelectRows(dialog, "records", {0});
        Click(dialog, "cancel");
    });
    Click(*frame, "attach");
    ExpectDialog("Incidents", [](QDialog& dialog) { DoubleClickRow(dialog, "records", 0); });
    Click(*frame, "attach");
    EXPECT_EQ(contact.GetIncidents().GetCount(), 3u);

    SelectRows(*frame, "related", {0});
    Screenshot(*frame, "related");
    Click(*frame, "detach");
    SelectRows(*frame, "related", {0});
    ExpectMessage("Deleting Incident", ui::Answer::No); // The Delete key deletes; it does not detach.
    Press("Del");
    EXPECT_THAT(ItemsOf(*frame, "related"), SizeIs(2));
    EXPECT_EQ(app.Cache().Incidents.GetCount(), 3u);
}

TEST_F(FormWindowTest, ADropAnywhereLinksToTheWindowsRecord)
{
    KSProject& project = StoreProject("/A");
    KSContact& contact = OpenContact();
    Trigger(Cmd::ContactIncidentsPage);
    for (const char* place : {"last", "related"})
        EXPECT_TRUE(
            Drop(Find(*frame, place), *KSMakeDragData(StoreIncident(place, project), KSFormat::Incident)));
    EXPECT_FALSE(Drop(Find(*frame, "related"), *KSMakeDragData(StoreGroup("Staff"), KSFormat::Group)));

    EXPECT_THAT(ItemsOf(*frame, "related"), SizeIs(2));
    EXPECT_EQ(contact.LastName, "Lee");
}

TEST_F(FormWindowTest, AWindowMovesOnToAnotherRecordWithWhatItsPageNeeds)
{
    KSIncident& incident = StoreIncident("Crash", StoreProject("/A"));
    incident.AddContact(StoreContact("Bob", "Roe"));
    incident.SetState(KSIncident::Part::Contacts);
    ASSERT_TRUE(app.Modify(incident));
    ForgetRecords();
    FetchAll(KSEntity::Contact);
    KSContact& bob = *app.Cache().Contacts.GetAt(0);

    KSDocument* document = app.NewDocument(KSEntity::Contact);
    Trigger(Cmd::ContactIncidentsPage);
    document->SetRecord(bob);
    EXPECT_EQ(TextOf(*frame, "first"), "Bob");
    EXPECT_THAT(ItemsOf(*frame, "related"), SizeIs(1));
    EXPECT_EQ(app.Cache().Contacts.GetCount(), 1u);
}

TEST_F(FormWindowTest, FindNextSaysWhenThereIsNoMatch)
{
    OpenContact();
    app.Settings().LastSearchText = "needle";
    ExpectMessage("The string needle was not found.");
    Trigger(Cmd::FindNext);
}
