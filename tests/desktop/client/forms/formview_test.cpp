#include "tests/desktop/client/forms/formtest.h"

#include "desktop/framework/documents/fieldtext.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using FormViewTest = FormTest;
using testing::MatchesRegex;

namespace {

const std::string NoteHeader = "FROM:admin    DATE:../../.... ..:..:..";

void Append(QWidget& window, const char* text)
{
    Find<QPlainTextEdit>(window, "text").insertPlainText(text);
}

} // namespace

TEST_F(FormViewTest, ATextBeyondTheFieldsLimitIsRefusedAsItIsTyped)
{
    KSContact& contact = OpenContact();
    std::string fits;
    for (int count = 0; count < 32; ++count)
        fits += "é";
    Type(*frame, "last", fits + "x");
    EXPECT_EQ(TextOf(*frame, "statusText"), "Last Name holds at most 32 characters");
    Focus(*frame, "first");
    EXPECT_EQ(TextOf(*frame, "last"), fits);
    EXPECT_EQ(contact.LastName, fits);
}

TEST_F(FormViewTest, TypedTextSurvivesARefreshOfTheForm)
{
    KSContact& contact = OpenContact();
    for (const char* box : {"zip", "last"}) {
        Type(*frame, box, "123");
        app.BroadcastUpdate(nullptr, KSUpdate::General, nullptr);
        app.Broadcast({contact, KSUpdate::Modified, RecordBit::Row});
        EXPECT_EQ(TextOf(*frame, box), "123");
        EXPECT_EQ(Find<QLineEdit>(*frame, box).cursorPosition(), 3);
    }
    ASSERT_TRUE(app.Modify(contact)); // As a list window would, with the focus still in the box.
    EXPECT_EQ(Stored("Zip || LastName"), "123123");
}

TEST_F(FormViewTest, OnlyHintsAboutItsRecordAndPartReachAForm)
{
    KSContact& other = StoreContact("Bob", "Roe");
    KSContact& contact = OpenContact();
    contact.LastName = "Moe";
    app.Broadcast({other, KSUpdate::Modified, RecordBit::Row});
    app.Broadcast({contact, KSUpdate::Modified, KSContact::Part::Incidents});
    EXPECT_EQ(TextOf(*frame, "last"), "Lee");

    app.Broadcast({contact, KSUpdate::Modified, RecordBit::Row});
    EXPECT_EQ(TextOf(*frame, "last"), "Moe");
    EXPECT_EQ(contact.GetState(), 0u);
}

TEST_F(FormViewTest, ANoteHeaderReachesTheRecordOnlyWithANote)
{
    KSContact& contact = OpenContact();
    contact.Description = "one\r\ntwo\u00A0! ";
    Trigger(Cmd::ContactDescriptionPage);
    Trigger(Cmd::ContactAddressPage);
    EXPECT_EQ(contact.Description, "one\r\ntwo\u00A0! ");
    EXPECT_EQ(contact.GetState(), 0u);

    Trigger(Cmd::ContactDescriptionPage);
    Append(*frame, "Called");
    Choose(*frame, "type", "Vendor");
    Append(*frame, " back");
    Trigger(Cmd::Update);
    EXPECT_THAT(Stored("Description"),
                MatchesRegex("one\r\ntwo\u00A0!\r\n\r\n" + NoteHeader + "\r\nCalled back"));
    EXPECT_THAT(TextOf(*frame, "text"), MatchesRegex(".*Called back\n\n" + NoteHeader + "\n"));
    Screenshot(*frame, "notes");

    std::string empty;
    KSAppendNoteHeader(empty, LongTextLimit);
    EXPECT_THAT(empty, MatchesRegex(NoteHeader + "\r\n"));
}

TEST_F(FormViewTest, ASecondWindowFollowsTheFirst)
{
    OpenContact();
    QWidget& first = ActiveWindow();
    Trigger(Cmd::NewWindow);
    Type(ActiveWindow(), "last", "Moe");
    Choose(ActiveWindow(), "type", "Vendor");
    EXPECT_EQ(TextOf(first, "last") + TextOf(first, "type"), "MoeVendor");
    Trigger(Cmd::Close);
    EXPECT_EQ(&ActiveWindow(), &first);
}

TEST_F(FormViewTest, TheEditMenuServesTheFocusedBox)
{
    KSContact& contact = OpenContact();
    Focus(*frame, "first");
    Press("Ctrl+A");
    Trigger(Cmd::Cut);
    Focus(*frame, "last");
    Press("End");
    Trigger(Cmd::Paste);
    EXPECT_EQ(contact.FullName(), "LeeAnn");
    Trigger(Cmd::Undo);
    EXPECT_EQ(contact.FullName(), "Lee");

    Focus(*frame, "type");
    EXPECT_FALSE(IsEnabled(Cmd::Copy));
}
