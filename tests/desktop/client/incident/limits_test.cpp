// An incident's boxes take no more than their fields store, and say so while the user types.
#include "desktop/framework/commands.h"
#include "platform/core/text.h"
#include "platform/ui/mainwindow.h"
#include "tests/desktop/client/incident/incidenttest.h"
#include "tests/support/database/databasetest.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include <QToolBar>

#include <gmock/gmock.h>

namespace {

class IncidentLimits : public IncidentTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    IncidentLimits() : IncidentTest(GetParam()) {}

    static std::string Status() { return TextOf(Frame(), "statusText"); }

    /// The incident's description as another program stored it, read anew by a client that starts again.
    KSIncident& OpenWithDescription(const std::string& description)
    {
        StoreIncident("Crash", Tools());
        database.Execute("UPDATE Incident SET Description = ?", {description});
        Restart();
        KSIncident& incident = Open(Fetched("Crash"));
        Focus(Form(), "description");
        return incident;
    }

    /// As another program leaves it, past the column's own check.
    void StoreLonger(const std::string& table, const std::string& column, const std::string& value)
    {
        const std::string update = "UPDATE " + table + " SET " + column + " = ?";
        if (GetParam() == DatabaseKind::SQLite) {
            database.Execute("PRAGMA ignore_check_constraints = ON");
            database.Execute(update, {value});
            database.Execute("PRAGMA ignore_check_constraints = OFF");
        } else {
            database.Execute("ALTER TABLE " + table + " ALTER COLUMN " + column + " TYPE TEXT");
            database.Execute(update, {value});
        }
    }
};

INSTANTIATE_TEST_SUITE_P(, IncidentLimits, BothDatabases(), DatabaseName);

/// Lines of a log, with characters of two and four bytes, of at least `characters` characters.
std::string Log(std::size_t characters, const char* lineEnd)
{
    std::string log;
    for (int line = 1; core::CountCharacters(log) < characters; ++line)
        log += "step " + std::to_string(line) + ": é \U0001F600 done" + lineEnd;
    return log;
}

/// As the box shows it.
std::string Shown(const std::string& text)
{
    return QString::fromStdString(text).replace("\r\n", "\n").toStdString();
}

/// A button of a toolbar takes no focus from the box that has it.
void ClickToolbarButton(const char* name, const ui::Command& command)
{
    auto& toolbar = Find<QToolBar>(*ui::MainWindow::Current(), name);
    for (QAction* action : toolbar.actions()) {
        if (action->text() == command.text)
            QTest::mouseClick(toolbar.widgetForAction(action), Qt::LeftButton);
    }
}

void Paste(const QWidget& form, const char* box, const std::string& text)
{
    QApplication::clipboard()->setText(QString::fromStdString(text));
    Focus(form, box);
    Press("Ctrl+End");
    Press("Ctrl+V");
}

TEST_P(IncidentLimits, TypingPastingAndDroppingStopAtTheLimitWithANote)
{
    KSIncident& incident = OpenStored("Crash");

    // A long log pasted below the note header: the box keeps what the field stores, and the rest is refused.
    Paste(Form(), "description", Log(40'000, "\n"));
    EXPECT_EQ(Status(), "Incident Description holds at most 32766 characters");
    App().SetStatus({});
    Press("X");
    EXPECT_EQ(Status(), "Incident Description holds at most 32766 characters");
    const std::string description = incident.Description; // With the line breaks of the note, CR LF.
    EXPECT_TRUE(description.starts_with("FROM:admin"));
    EXPECT_EQ(Shown(description), TextOf(Form(), "description"));
    EXPECT_EQ(core::CountCharacters(description), 32766u);

    const std::string subject(120, 's');
    Type(Form(), "subject", subject);
    Paste(Form(), "subject", "\U0001F600\U0001F600\U0001F600é and more");
    EXPECT_EQ(Status(), "Incident Subject holds at most 128 characters");
    App().SetStatus({});
    QMimeData dropped;
    dropped.setText("dropped");
    Drop(Find(Form(), "subject"), dropped);
    EXPECT_EQ(Status(), "Incident Subject holds at most 128 characters");
    EXPECT_EQ(TextOf(Form(), "subject"), subject + "\U0001F600\U0001F600\U0001F600é and");
    Type(Form(), "track", std::string(40, 't'));
    EXPECT_EQ(Status(), "Incident Name holds at most 32 characters");

    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Description"), description);
    EXPECT_EQ(Stored("Subject"), TextOf(Form(), "subject"));
    EXPECT_EQ(core::CountCharacters(Stored("Subject")), 128u);
    EXPECT_EQ(Stored("IncidentName"), std::string(32, 't'));

    // Opened again, the full description offers no note header, and takes no note.
    Trigger(Cmd::Close);
    Open(incident);
    EXPECT_EQ(TextOf(Form(), "description"), Shown(description));
    App().SetStatus({});
    Focus(Form(), "description");
    Press("Ctrl+End");
    Press("X");
    EXPECT_EQ(Status(), "Incident Description holds at most 32766 characters");
    EXPECT_EQ(TextOf(Form(), "description"), Shown(description));
    EXPECT_FALSE(IsEnabled(Cmd::Update));
}

TEST_P(IncidentLimits, ALongerTextFromTheDatabaseIsShownWholeAndCutOnlyWhenEdited)
{
    StoreIncident("Crash", Tools());
    const std::string log = Log(40'000, "\r\n");
    database.Execute("UPDATE Incident SET Description = ?", {log});
    Restart();
    Open(Fetched("Crash"));
    QString shown = QString::fromStdString(log).replace("\r\n", "\n");
    EXPECT_EQ(TextOf(Form(), "description"), shown.toStdString());
    Focus(Form(), "description");
    Press("Ctrl+End");
    Press("X");
    EXPECT_EQ(Status(), "Incident Description holds at most 32766 characters");

    Choose(Form(), "status", "Resolved");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Status"), "Resolved");
    EXPECT_EQ(Stored("Description"), log);

    const std::string edited = log.substr(1);
    Focus(Form(), "description");
    Press("Ctrl+Home");
    Press("Delete");
    ExpectMessage("Incident Description is " + std::to_string(core::CountCharacters(edited)) +
                  " characters long and will be truncated to 32766 characters");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Description"), core::LeftCharacters(edited, 32766));
}

TEST_P(IncidentLimits, EveryCommandThatStoresATooLongTextChecksItAsSaveDoes)
{
    const std::string log = Log(36'400, "\n");
    KSIncident& incident = OpenWithDescription(log);
    Press("Ctrl+Home");
    Press("Delete");
    const std::string edited = log.substr(1);
    EXPECT_EQ(incident.Description, edited);

    ExpectMessage("Incident Description is " + std::to_string(core::CountCharacters(edited)) +
                  " characters long and will be truncated to 32766 characters");
    ClickToolbarButton("browserToolbar", Cmd::FetchAllIncidents);
    VerifyExpectations();
    EXPECT_EQ(Stored("Description"), core::LeftCharacters(edited, 32766));
}

TEST_P(IncidentLimits, LineBreaksThatTheUserLeavesAloneAreStoredAndCountedAsTheyWere)
{
    // Lines that end in LF, and a last one in CR LF.
    const auto text = [](std::size_t characters) {
        std::string text;
        while (text.size() + 12 < characters)
            text += "123456789\n";
        return text + std::string(characters - text.size() - 2, '8') + "\r\n";
    };
    const std::string noted = text(30'000);
    OpenWithDescription(noted);
    App().SetStatus({});
    Press("Ctrl+End");
    for (const char* key : {"a", "b", "c"})
        Press(key);
    EXPECT_EQ(Status(), "");
    Trigger(Cmd::Update);
    const std::string stored = Stored("Description");
    EXPECT_EQ(stored.substr(0, noted.size() + 12), noted + "\r\nFROM:admin") << "below the note header";
    EXPECT_TRUE(stored.ends_with("\r\nabc"));

    Trigger(Cmd::Close);
    const std::string full = text(32'766);
    database.Execute("UPDATE Incident SET Description = ?", {full});
    Restart();
    Open(Fetched("Crash"));
    Focus(Form(), "description");
    Press("Ctrl+Home");
    Press("Delete");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Description"), full.substr(1));
}

TEST_P(IncidentLimits, TheCutOfATooLongTextNeverPartsACarriageReturnFromItsLineFeed)
{
    const std::string head(32'765, 'x');
    OpenWithDescription(head + "\r\n" + std::string(101, 'y'));
    Press("Ctrl+End");
    Press("BackSpace");
    ExpectMessage("Incident Description is 32867 characters long and will be truncated to 32765 characters");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Description"), head);

    Focus(Form(), "description");
    Press("Ctrl+End");
    Press("z");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Description"), head + "z");

    // A line break in a line box comes from elsewhere.
    const std::string subject(127, 'a');
    Trigger(Cmd::Close);
    StoreLonger("Incident", "Subject", subject + "\r\nbc");
    Restart();
    FetchAll(KSEntity::Incident);
    Open(*App().Cache().Incidents.GetAt(0));
    Focus(Form(), "subject");
    Press("End");
    Press("BackSpace");
    ExpectMessage("Incident Subject is 130 characters long and will be truncated to 127 characters");
    Trigger(Cmd::Update);
    EXPECT_EQ(Stored("Subject"), subject);
}

TEST_P(IncidentLimits, AStoredValueThatItsColumnCannotHoldIsCutAsATypedOneWhenAnotherEditIsSaved)
{
    StoreIncident("Crash", Tools());
    StoreContact("Ann", "Lee");
    StoreLonger("Incident", "Subject", std::string(130, 's'));
    StoreLonger("Contact", "FirstName", std::string(40, 'f'));
    Restart();

    FetchAll(KSEntity::Incident);
    Open(*App().Cache().Incidents.GetAt(0));
    Type(Form(), "track", "T");
    ExpectMessage("Incident Subject is 130 characters long and will be truncated to 128 characters");
    Trigger(Cmd::Update);
    VerifyExpectations();
    EXPECT_EQ(Stored("Subject || '|' || IncidentName"), std::string(128, 's') + "|T");
    EXPECT_EQ(TextOf(Form(), "subject"), std::string(128, 's'));
    EXPECT_FALSE(IsEnabled(Cmd::Update));

    FetchAll(KSEntity::Contact);
    App().OpenRecordDocument(*App().Cache().Contacts.GetAt(0));
    Settle();
    Type(Form(), "last", "y");
    ExpectMessage("Contact First Name is 40 characters long and will be truncated to 32 characters");
    Trigger(Cmd::Update);
    VerifyExpectations();
    EXPECT_EQ(database.Value("SELECT FirstName || '|' || LastName FROM Contact"),
              std::string(32, 'f') + "|y");
}

TEST_P(IncidentLimits, ATooLongTextIsCutAsSaveCutsItByEveryStoreThatNoWindowChecks)
{
    const struct {
        const char* store;
        std::function<void()> run;
    } stores[] = {
        {"a fetch of all incidents", [] { Trigger(Cmd::FetchAllIncidents); }},
        {"Update on the list's row",
         [] {
             Trigger(Cmd::WindowIncidents);
             SelectRows(Window("Incidents"), "records", {0});
             Focus(Window("Incidents"), "records");
             Press("Ctrl+S");
         }},
        {"Exit",
         [this] {
             ExpectMessage("has changed", Answer::Yes);
             Restart();
         }},
    };
    StoreIncident("Crash", Tools());
    for (const auto& store : stores) {
        SCOPED_TRACE(store.store);
        StoreLonger("Incident", "Subject", std::string(140, 's'));
        database.Execute("UPDATE Incident SET IncidentName = NULL");
        Restart();
        Open(Fetched(std::string(140, 's')));
        Type(Form(), "track", "T");
        Trigger(Cmd::CloseAll);

        ExpectMessage("Incident Subject is 140 characters long and will be truncated to 128 characters");
        store.run();
        VerifyExpectations();
        EXPECT_EQ(Stored("Subject || '|' || IncidentName"), std::string(128, 's') + "|T");
        EXPECT_FALSE(IsEnabled(Cmd::Update));
    }
}

// PostgreSQL stores no zero character in a text.
using ZeroCharacterLimits = IncidentLimits;
INSTANTIATE_TEST_SUITE_P(, ZeroCharacterLimits, testing::Values(DatabaseKind::SQLite), DatabaseName);

TEST_P(ZeroCharacterLimits, ATextWithAZeroCharacterFromAnotherProgramStaysWholeWhenAnotherEditIsSaved)
{
    StoreIncident("Crash", Tools());
    database.Execute("UPDATE Incident SET Description = 'before' || X'00' || 'after NUL'");
    Restart();
    Open(Fetched("Crash"));
    EXPECT_THAT(TextOf(Form(), "description"), testing::StartsWith("before"));
    Type(Form(), "subject", "Crash at start");
    ExpectMessage("Description holds a zero character, stored by another program");
    Trigger(Cmd::Update);
    VerifyExpectations();
    EXPECT_EQ(Stored("Subject || '|' || hex(Description)"),
              "Crash at start|6265666F7265006166746572204E554C");
    EXPECT_FALSE(IsEnabled(Cmd::Update));
}

TEST_P(ZeroCharacterLimits, ATypedChangeOfATextReadUpToAZeroCharacterAsksBeforeTheRestIsLost)
{
    StoreIncident("Crash", Tools());
    const struct {
        Answer answer;
        const char* description; ///< Stored, as hex where it is whole.
    } cases[] = {
        {Answer::Cancel, "616263006465660078797A"},
        {Answer::No, "616263006465660078797A"},
        {Answer::Yes, "abc\r\n\r\nFROM:admin    DATE:"},
    };
    for (const auto& c : cases) {
        Restart();
        database.Execute("UPDATE Incident SET Subject = 'Crash', "
                         "Description = 'abc' || X'00' || 'def' || X'00' || 'xyz'");
        Open(Fetched("Crash"));
        EXPECT_THAT(TextOf(Form(), "description"), testing::StartsWith("abc"));
        EXPECT_THAT(TextOf(Form(), "descriptionNoteText"), testing::HasSubstr("zero character"));
        EXPECT_TRUE(Find<QWidget>(Form(), "descriptionNote").isVisible());

        Type(Form(), "subject", "Crash at start");
        Focus(Form(), "description");
        Press("Ctrl+End");
        for (const char* key : {"o", "k"})
            Press(key);
        ExpectMessage("Description of 'Crash at start' holds a zero character", c.answer);
        if (c.answer == Answer::No)
            ExpectMessage("Description holds a zero character, stored by another program");
        Trigger(Cmd::Update);
        VerifyExpectations();

        const bool stored = c.answer != Answer::Cancel;
        EXPECT_EQ(Stored("Subject"), stored ? "Crash at start" : "Crash");
        if (c.answer == Answer::Yes) {
            EXPECT_THAT(Stored("Description"), testing::StartsWith(c.description));
            EXPECT_THAT(Stored("Description"), testing::EndsWith("ok"));
            EXPECT_FALSE(Find<QWidget>(Form(), "descriptionNote").isVisible());
        } else {
            EXPECT_EQ(Stored("hex(Description)"), c.description);
            EXPECT_EQ(IsEnabled(Cmd::Update), !stored);
        }
        if (c.answer == Answer::No) {
            EXPECT_THAT(TextOf(Form(), "description"),
                        testing::AllOf(testing::StartsWith("abc\n"), testing::Not(testing::HasSubstr("ok"))));
        }
        // The program offers to store what is left as it ends.
        if (!stored)
            ExpectMessage("has changed", Answer::No);
    }
}

TEST_P(IncidentLimits, ANoteAndItsHeaderAreStoredWithTheLineBreaksOfTheNoteHeader)
{
    OpenWithDescription("one\ntwo");
    Press("Ctrl+End");
    for (const char* key : {"o", "k", "Return", "n", "o"})
        Press(key);
    Trigger(Cmd::Update);
    EXPECT_THAT(Stored("Description"),
                testing::MatchesRegex("one\ntwo\r\n\r\nFROM:admin    DATE:../../.... ..:..:..\r\nok\r\nno"));
}

} // namespace
