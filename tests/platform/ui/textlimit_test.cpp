// An edit box held to a number of characters, as the user fills it by keys, the clipboard, a drop and undo.
#include "platform/ui/textlimit.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "tests/support/windows/windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>

namespace {

const std::string Smile = "\U0001F600"; // Two halves in Qt's strings, one character in UTF-8.

class TextLimitTest : public WindowTest {
protected:
    TextLimitTest()
    {
        ui::Column{line, lines}.AttachTo(&window);
        ShowWindow(window);
    }

    void Paste(const char* box, const std::string& text)
    {
        QApplication::clipboard()->setText(QString::fromStdString(text));
        Focus(window, box);
        Press("Ctrl+V");
    }

    std::string Lines() const
    {
        return lines->document()->toRawText().replace(QChar::ParagraphSeparator, '\n').toStdString();
    }

    QWidget window;
    QLineEdit* line = ui::LineEdit("line");
    QPlainTextEdit* lines = ui::TextEdit("lines");
    int refusals = 0;
};

TEST_F(TextLimitTest, ALineTakesWholeCharactersUpToItsLimit)
{
    const ui::TextLimit limit(*line, 4, [this] { ++refusals; });
    Type(window, "line", "ab" + Smile + "cd");
    EXPECT_EQ(TextOf(window, "line"), "ab" + Smile + "c");
    EXPECT_EQ(refusals, 1);

    // A paste between two characters keeps what follows it, and what of itself fits.
    Press("BackSpace");
    Press("BackSpace");
    Press("Home");
    Press("Right");
    Paste("line", "x" + Smile + "y");
    EXPECT_EQ(TextOf(window, "line"), "ax" + Smile + "b");
    EXPECT_EQ(line->cursorPosition(), 4);
    EXPECT_EQ(refusals, 2);

    // Over a selection a key takes the place of what it replaces.
    line->setSelection(0, 1);
    Press("Z");
    EXPECT_EQ(TextOf(window, "line"), "zx" + Smile + "b");
    Press("Ctrl+Z");
    EXPECT_EQ(TextOf(window, "line"), "ax" + Smile + "b");
    EXPECT_EQ(refusals, 2);
}

TEST_F(TextLimitTest, ALineKeepsItsOwnValidator)
{
    line->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), line));
    const ui::TextLimit limit(*line, 3, [this] { ++refusals; });
    Type(window, "line", "1a2345");
    EXPECT_EQ(TextOf(window, "line"), "123");
    EXPECT_EQ(refusals, 2);
}

TEST_F(TextLimitTest, LinesCountEachBreakAsTheStoredTextWill)
{
    ui::TextLimit limit(*lines, 6, [this] { ++refusals; });
    limit.SetLineBreakLength(2);
    Type(window, "lines", "ab\ncd\nef");
    EXPECT_EQ(Lines(), "ab\ncd");
    EXPECT_EQ(refusals, 3);
    EXPECT_EQ(limit.Length(), 6u);

    // Only the end of what is pasted is left out; one undo takes the paste back whole.
    Press("Ctrl+Home");
    Press("Delete");
    Press("Delete");
    Paste("lines", Smile + "\n" + Smile + "x");
    EXPECT_EQ(Lines(), Smile + "\ncd");
    EXPECT_EQ(refusals, 4);
    Press("Ctrl+Z");
    EXPECT_EQ(Lines(), "\ncd");

    QMimeData dropped;
    dropped.setText("1234");
    EXPECT_TRUE(Drop(*lines->viewport(), dropped));
    EXPECT_EQ(limit.Length(), 6u);
    EXPECT_EQ(refusals, 5);
}

TEST_F(TextLimitTest, AnAdmittedTextStaysWholeAndGrowsNoMore)
{
    ui::TextLimit lineLimit(*line, 2, [this] { ++refusals; });
    ui::TextLimit linesLimit(*lines, 2, [this] { ++refusals; });
    lineLimit.Admit([this] { line->setText("abcd"); });
    linesLimit.Admit([this] { lines->setPlainText("ab\ncd"); });
    EXPECT_EQ(TextOf(window, "line"), "abcd");
    EXPECT_EQ(Lines(), "ab\ncd");

    // After a deletion the box takes up to the length that it was given.
    for (const char* box : {"line", "lines"}) {
        Focus(window, box);
        Press("Ctrl+End");
        Press("End");
        for (const char* key : {"x", "BackSpace", "y", "z"})
            Press(key);
    }
    EXPECT_EQ(TextOf(window, "line"), "abcy");
    EXPECT_EQ(Lines(), "ab\ncy");
    EXPECT_EQ(refusals, 4);
}

} // namespace
