// An incident's boxes take no more than their fields store, and say so while the user types.
#include "platform/core/text.h"
#include "tests/desktop/client/incident/incidenttest.h"
#include "tests/support/database/databasetest.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace {

class IncidentLimits : public IncidentTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    IncidentLimits() : IncidentTest(GetParam()) {}

    static std::string Status() { return TextOf(Frame(), "statusText"); }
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
    const std::string description = TextOf(Form(), "description");
    EXPECT_TRUE(description.starts_with("FROM:admin"));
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
    EXPECT_EQ(TextOf(Form(), "description"), description);
    App().SetStatus({});
    Focus(Form(), "description");
    Press("Ctrl+End");
    Press("X");
    EXPECT_EQ(Status(), "Incident Description holds at most 32766 characters");
    EXPECT_EQ(TextOf(Form(), "description"), description);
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

} // namespace
