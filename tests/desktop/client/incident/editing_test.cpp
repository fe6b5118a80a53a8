// The header and the pages that edit an incident's own fields.
#include "tests/desktop/client/incident/incidenttest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <gmock/gmock.h>

namespace {

using IncidentEditing = IncidentTest;

KSProject& WithVersions(KSProject& project, std::initializer_list<const char*> names)
{
    project.RemoveAllVersions();
    for (const char* name : names)
        project.AddVersion(std::make_unique<KSVersion>()).VersionName = name;
    project.SetState(KSProject::Part::Versions);
    EXPECT_TRUE(App().Modify(project));
    return project;
}

TEST_F(IncidentEditing, ANewIncidentNeedsASubjectAndThenShowsItsNumberEverywhere)
{
    Press("Ctrl+N");
    EXPECT_EQ(Title(), "Incident - <Unknown>");
    EXPECT_EQ(TextOf(Form(), "number"), "<New>");
    EXPECT_EQ(TextOf(Form(), "project") + ' ' + TextOf(Form(), "version"), "/Tools 1.0");
    EXPECT_EQ(QApplication::focusWidget(), &Find(Form(), "subject"));

    ExpectMessage("requires a Subject", Answer::Yes);
    Press("Ctrl+S");
    EXPECT_EQ(database.Count("Incident"), 0);

    Type(Form(), "subject", "Crash on 'save'");
    EXPECT_EQ(Title(), "Incident - <Unknown>*");
    Press("Ctrl+S");
    const std::string number = Stored("IncidentID");
    EXPECT_EQ(Stored("Subject, Description"), "Crash on 'save'|");
    EXPECT_EQ(TextOf(Form(), "number"), number);
    EXPECT_EQ(Title(), "Incident - " + number);
    EXPECT_EQ(ItemsOf(Window("Incidents"), "records"), Strings{number});
    EXPECT_NE(TextOf(Form(), "changeDate"), "");
}

TEST_F(IncidentEditing, ANewIncidentFindsTheProjectsThatWereNotFetched)
{
    ForgetRecords();
    Trigger(Cmd::NewIncident);
    EXPECT_EQ(TextOf(Form(), "project") + ' ' + TextOf(Form(), "version"), "/Tools 1.0");
}

TEST_F(IncidentEditing, ALongTrackNameIsRefusedAsItIsTyped)
{
    OpenStored("Crash");
    Type(Form(), "track", std::string(40, 'x'));
    EXPECT_EQ(TextOf(Frame(), "statusText"), "Incident Name holds at most 32 characters");
    EXPECT_EQ(TextOf(Form(), "track"), std::string(32, 'x'));
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("IncidentName"), std::string(32, 'x'));
    EXPECT_EQ(Title(), "Incident - " + std::string(32, 'x'));
}

TEST_F(IncidentEditing, EachStoredChangeOfStatusAddsOneHistoryRow)
{
    OpenStored("Crash");
    for (const char* status : {"Resolved", "Closed"}) {
        const int before = database.Count("Incident_History");
        Choose(Form(), "status", status);
        Trigger(Cmd::Update);
        EXPECT_EQ(database.Count("Incident_History"), before + 1);
    }
    Type(Form(), "subject", "Only the wording");
    Trigger(Cmd::Update);

    // Looking at the history in between neither asks anything nor loses the row.
    Choose(Form(), "status", "Deferred");
    Choose(Form(), "tabs", "History");
    EXPECT_EQ(ItemsOf(Form(), "history").size(), 3u);
    Trigger(Cmd::Update);
    constexpr int StatusColumn = 2;
    const Strings statuses = ItemsOf(Form(), "history", StatusColumn);
    ASSERT_EQ(statuses.size(), 4u);
    EXPECT_EQ(std::ranges::count(statuses, "Deferred"), 1);
}

TEST_F(IncidentEditing, ChoosingAUserStampsItsDateAndAnUnknownStatusIsKept)
{
    StoreUser("ann");
    KSIncident& incident = StoreIncident("Crash", Tools());
    database.Execute("UPDATE Incident SET Status = 'Retired', StartDate = NULL, AssignDate = NULL");
    Open(incident);
    Trigger(Cmd::IncidentAttributesPage);
    EXPECT_EQ(Find<QComboBox>(Form(), "status").currentIndex(), -1);

    Choose(Form(), "assigned", "ann");
    EXPECT_NE(TextOf(Form(), "assignDate"), "");
    EXPECT_EQ(TextOf(Form(), "requestDate"), "");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Status, AssignID, AssignDate IS NULL, StartDate IS NULL"), "Retired|ann|0|1");
}

TEST_F(IncidentEditing, TheTabKeyGoesDownTheClassificationAndThenToThePeople)
{
    OpenStored("Crash");
    const std::vector<std::string> general{"priority",  "severity", "category",
                                           "requested", "assigned", "description"};
    const std::vector<std::string> attributes{"priority", "severity", "category", "requested", "assigned"};
    for (const auto& [page, order] :
         {std::pair{&Cmd::IncidentGeneralPage, general}, {&Cmd::IncidentAttributesPage, attributes}}) {
        Trigger(*page);
        Focus(Form(), "status");
        std::vector<std::string> visited;
        for (std::size_t control = 0; control < order.size(); ++control) {
            Press("Tab");
            visited.push_back(QApplication::focusWidget()->objectName().toStdString());
        }
        EXPECT_EQ(visited, order) << QString(page->text).toStdString();
    }
}

TEST_F(IncidentEditing, VisitingEveryPageChangesNothingAndTypingKeepsLineEnds)
{
    KSIncident& incident = StoreIncident("Crash", Tools());
    database.Execute("UPDATE Incident SET Description = ?, Resolution = ?", {"one\r\ntwo", "a\nb "});
    Open(incident);
    for (const std::string& tab : ItemsOf(Form(), "tabs"))
        Choose(Form(), "tabs", tab);
    Trigger(Cmd::IncidentTimelinePage);
    Trigger(Cmd::IncidentDescriptionPage);
    EXPECT_EQ(incident.GetState(), 0u);
    EXPECT_EQ(incident.Resolution, "a\nb ");

    Focus(Form(), "text");
    Press("X");
    Trigger(Cmd::Update);
    EXPECT_TRUE(Stored("Description").starts_with("one\r\ntwo\r\n\r\nFROM:admin    DATE:"));
}

TEST_F(IncidentEditing, TypedTextSurvivesNewsFromElsewhere)
{
    OpenStored("Crash");
    QWidget& form = Form();
    Type(form, "description", "Steps");
    Type(form, "track", "T-1");
    FetchAll(KSEntity::Project);
    FetchAll(KSEntity::Incident);
    App().RefreshCommonLists();
    App().BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
    EXPECT_EQ(TextOf(form, "track"), "T-1");
    EXPECT_EQ(TextOf(form, "description"), "Steps");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("IncidentName, Description"), "T-1|Steps");
}

TEST_F(IncidentEditing, AnotherProjectKeepsTheVersionNameOrTakesItsLastVersion)
{
    Trigger(Cmd::NewIncident);
    WithVersions(StoreProject("/Same"), {"1.0", "2.0"});
    WithVersions(StoreProject("/Other"), {"7", "8"}).Lead = "ann";
    EXPECT_EQ(ItemsOf(Form(), "project"), (Strings{"/Other", "/Same", "/Tools"}));

    Choose(Form(), "project", "/Same");
    EXPECT_EQ(TextOf(Form(), "version"), "1.0");
    Choose(Form(), "project", "/Other");
    EXPECT_EQ(TextOf(Form(), "version"), "8");
    Choose(Form(), "version", "7");
    Type(Form(), "subject", "Crash");
    Trigger(Cmd::Insert);
    EXPECT_EQ(Stored("ProjectName, VersionName, AssignID"), "/Other|7|ann");
}

TEST_F(IncidentEditing, PlaceholdersAndDeletedProjectsAreHarmless)
{
    KSProject& doomed = StoreProject("/Doomed");
    KSIncident& incident = StoreIncident("Crash", Tools());
    database.Execute("UPDATE Incident SET ProjectName = '/Gone', VersionName = '0.9'");
    Open(incident);
    Choose(Form(), "project", "/Gone");
    Choose(Form(), "version", "0.9");
    App().Cache().Projects.Remove(doomed);
    Choose(Form(), "project", "/Doomed");
    EXPECT_EQ(TextOf(Form(), "project"), "/Gone");
    EXPECT_EQ(incident.GetState(), 0u);
}

TEST_F(IncidentEditing, SteppingStoresTheEditsAndShowsTheNeighbourAsItIsNow)
{
    StoreIncident("First", WithVersions(StoreProject("/Other"), {"7", "8"}));
    StoreIncident("Second", Tools());
    OpenStored("Third");
    database.Execute("UPDATE Incident SET Subject = 'Renamed' WHERE Subject = 'First'");

    Type(Form(), "track", "T-3");
    ExpectMessage("has changed", Answer::Cancel);
    Click(Form(), "next");
    EXPECT_EQ(Title(), "Incident - T-3*");
    ExpectMessage("has changed", Answer::Yes);
    Click(Form(), "next");
    EXPECT_EQ(database.Count("Incident WHERE IncidentName = 'T-3' AND Subject = 'Third'"), 1);
    EXPECT_EQ(TextOf(Form(), "subject") + TextOf(Form(), "track"), "Renamed");
    EXPECT_EQ(ItemsOf(Form(), "version"), (Strings{"7", "8"}));

    Click(Form(), "previous");
    Click(Form(), "previous");
    EXPECT_EQ(TextOf(Form(), "subject"), "Second");

    Trigger(Cmd::NewIncident);
    Type(Form(), "subject", "Unwanted");
    ExpectMessage("has not been inserted", Answer::No);
    Click(Form(), "previous");
    EXPECT_EQ(TextOf(Form(), "subject"), "Third");
    EXPECT_EQ(App().Cache().Incidents.GetCount(), 3u);
}

TEST_F(IncidentEditing, TimesAreStoredAndTheirRatioIsBlankWithoutMeaning)
{
    OpenStored("Crash");
    Trigger(Cmd::IncidentTimelinePage);
    const struct {
        const char *projected, *actual, *ratio;
    } cases[] = {{"", "6", ""}, {"0", "6", ""}, {"8", "", ""}, {"8h", "6", "0.75"}};
    for (const auto& c : cases) {
        Type(Form(), "projected", c.projected);
        Type(Form(), "actual", c.actual);
        EXPECT_EQ(TextOf(Form(), "ratio"), c.ratio) << c.projected << '/' << c.actual;
    }
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("ProjectedTime, ActualTime"), "8|6");
    EXPECT_EQ(database.Count("Incident_History WHERE ActualTime = 6"), 1);
}

TEST_F(IncidentEditing, TheTimelinesOpenByTheirCommandAndLeaveNoTabBehind)
{
    OpenStored("Crash");
    const Strings tabs = ItemsOf(Form(), "tabs");
    EXPECT_EQ(std::ranges::count(tabs, "Timelines"), 0);
    Trigger(Cmd::IncidentTimelinePage);
    EXPECT_EQ(TextOf(Form(), "tabs"), "Timelines");
    Type(Form(), "projected", "8");
    App().BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
    EXPECT_EQ(TextOf(Form(), "projected"), "8");
    Choose(Form(), "tabs", "General");
    EXPECT_EQ(ItemsOf(Form(), "tabs"), tabs);
}

TEST_F(IncidentEditing, FindNextMovesThroughTheFieldsAndWrapsAround)
{
    KSIncident& incident = StoreIncident("A leak", Tools());
    database.Execute("UPDATE Incident SET Resolution = ?", {"Zoë\r\nleak, leak"});
    Open(incident);
    Press("Ctrl+F");
    Type(Frame(), "findText", "leak");
    Press("Return");
    EXPECT_EQ(Find<QLineEdit>(Form(), "subject").selectedText(), "leak");
    EXPECT_EQ(TextOf(Form(), "tabs"), "General");

    for (const int start : {4, 10}) {
        Press("Return");
        EXPECT_EQ(TextOf(Form(), "tabs"), "Resolution");
        const QTextCursor hit = Find<QPlainTextEdit>(Form(), "text").textCursor();
        EXPECT_EQ(hit.selectionStart(), start);
        EXPECT_EQ(hit.selectedText(), "leak");
    }
    Press("F3");
    EXPECT_EQ(Find<QLineEdit>(Form(), "subject").selectedText(), "leak");
    EXPECT_EQ(incident.GetState(), 0u);

    Type(Frame(), "findText", "Leak");
    ExpectMessage("The string Leak was not found.");
    Press("F3");
}

TEST_F(IncidentEditing, CancelKeepsTheProgramAndTheChanges)
{
    OpenStored("Crash");
    Type(Form(), "description", "An hour's work");
    for (const ui::Command* command : {&Cmd::Close, &Cmd::Exit}) {
        ExpectMessage("has changed", Answer::Cancel);
        Trigger(*command);
        ASSERT_TRUE(Frame().isVisible());
        EXPECT_EQ(TextOf(Form(), "description"), "An hour's work");
    }
    ExpectMessage("has changed", Answer::Yes);
    Restart();
    EXPECT_EQ(Stored("Description"), "An hour's work");
}

TEST_F(IncidentEditing, ChangesThrownAwayLeaveTheListsAsTheRowsAreStored)
{
    const auto closeWithoutStoring = [this](const std::string&) {
        ExpectMessage("has changed", Answer::No);
        Trigger(Cmd::Close);
    };
    const auto readAgainWithoutStoring = [this](const std::string&) {
        ExpectMessage("will cause you to lose your changes", Answer::No);
        Trigger(Cmd::Refresh);
    };
    const auto openFromTheList = [](const std::string& id) {
        Trigger(Cmd::Close);
        const Strings ids = ItemsOf(Window("Incidents"), "records");
        DoubleClickRow(Window("Incidents"), "records", int(std::ranges::find(ids, id) - ids.begin()));
    };
    const struct {
        std::function<void(const std::string& id)> throwAway;
        bool edited;
    } ways[] = {{closeWithoutStoring, true}, {readAgainWithoutStoring, true}, {openFromTheList, false}};
    for (const auto& way : ways) {
        for (const bool deletedElsewhere : {false, true}) {
            const std::string id = std::to_string(OpenStored("Crash").IncidentID);
            if (way.edited)
                Type(Form(), "subject", "Thrown away");
            if (deletedElsewhere)
                database.Execute("DELETE FROM Incident WHERE IncidentID = " + id);
            way.throwAway(id);
            Settle();
            EXPECT_EQ(ItemsOf(Window("Incidents"), "records", 1),
                      database.Rows("SELECT Subject FROM Incident ORDER BY IncidentID"))
                << deletedElsewhere;
            if (Title().starts_with("Incident - "))
                Trigger(Cmd::Close);
        }
    }
}

TEST_F(IncidentEditing, TheQuestionOnClosingShowsBothEndsOfALongUnbrokenSubject)
{
    OpenStored("Crash");
    Type(Form(), "subject", std::string(128, 'W'));
    ExpectDialog("Korvane", [](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        const auto& label = Find<QLabel>(box, "qt_msgbox_label");
        EXPECT_THAT(ui::FromQt(label.text()), testing::MatchesRegex("Incident 'W+…W+' has changed\\..*"));
        const QRect text = label.contentsRect();
        const QRect needed = label.fontMetrics().boundingRect(text, Qt::TextWordWrap, label.text());
        EXPECT_LE(needed.width(), text.width());
        EXPECT_LE(needed.height(), text.height());
        EXPECT_TRUE(box.rect().contains(QRect(label.mapTo(&box, text.topLeft()), text.size())));
        EXPECT_TRUE(box.screen()->availableGeometry().contains(box.frameGeometry()));
        Screenshot(box, "longsubjectquestion");
        box.button(QMessageBox::No)->click();
    });
    Trigger(Cmd::Close);
    EXPECT_EQ(Stored("Subject"), "Crash");
}

} // namespace
