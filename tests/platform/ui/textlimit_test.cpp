// An edit box held to a number of characters, as the user fills it by keys, the clipboard, a drop and undo.
#include "platform/ui/textlimit.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "tests/support/windows/realscreen.h"
#include "tests/support/windows/windowtest.h"

#include <QApplication>
#include <QClipboard>
#include <QLayout>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QTest>
#include <QTimer>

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

    /// With the mouse, as a person does: the drag ends when the button is let go over the target.
    void DragSelection(const QPlainTextEdit& from, const QWidget& onto)
    {
        QWindow* screen = window.windowHandle();
        QTextCursor middle = from.textCursor();
        middle.setPosition((middle.selectionStart() + middle.selectionEnd()) / 2);
        const QPoint start = from.viewport()->mapTo(&window, from.cursorRect(middle).center());
        const QPoint end = onto.mapTo(&window, onto.rect().center());
        QTimer::singleShot(50, [screen, end] {
            QTest::mouseMove(screen, end);
            QTimer::singleShot(50, [screen, end] { QTest::mouseMove(screen, end + QPoint(1, 0)); });
            QTimer::singleShot(100, [screen, end] { QTest::mouseRelease(screen, Qt::LeftButton, {}, end); });
        });
        QTest::mousePress(screen, Qt::LeftButton, {}, start);
        QTest::mouseMove(screen, start + QPoint(QApplication::startDragDistance(), 0));
        QTest::mouseMove(screen, start + QPoint(3 * QApplication::startDragDistance(), 0));
        QTest::qWait(200);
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

TEST_F(TextLimitTest, LinesKeepEachStoredLineBreakThatTheUserLeavesAlone)
{
    ui::TextLimit limit(*lines, 12, [this] { ++refusals; });
    limit.SetLineBreakLength(2);
    const QString stored = "a\nb\r\nc\rd";
    limit.SetText(stored);
    EXPECT_EQ(limit.Length(), 8u);

    // Each break is counted as it is stored, so that the box refuses only what would not fit.
    Focus(window, "lines");
    Press("Ctrl+Home");
    Press("End");
    Press("Delete");
    EXPECT_EQ(limit.Text(), "ab\r\nc\rd");
    Press("Ctrl+Z");
    EXPECT_EQ(limit.Text(), stored);
    Press("Ctrl+End");
    for (const char* key : {"Return", "e", "f", "g"})
        Press(key);
    EXPECT_EQ(limit.Text(), stored + "\r\nef");
    EXPECT_EQ(limit.Length(), 12u);
    EXPECT_EQ(refusals, 1);

    // A break of the text that the box takes in place of a selection is the box's own.
    lines->selectAll();
    Paste("lines", "x\ny");
    EXPECT_EQ(limit.Text(), "x\r\ny");
}

TEST_F(TextLimitTest, ADropThatIsCutOrRefusedLeavesItsSourceWhole)
{
    if (RanOnRealScreen())
        return;
    auto* source = ui::TextEdit("source");
    window.layout()->addWidget(source);
    source->show();
    window.layout()->activate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const struct {
        QWidget* box;
        const char* before;
        const char* after;
        const char* sourceAfter;
    } cases[] = {
        {line, "ab", "abword", "one "}, // One that fits moves.
        {line, "abcdef", "abcdef", "one word"},  {line, "abcd", "abcdwo", "one word"},
        {lines, "abcdef", "abcdef", "one word"}, {lines, "abcd", "abcdwo", "one word"},
    };
    for (const auto& c : cases) {
        ui::TextLimit limit(*c.box, 6, [] {});
        limit.SetText(c.before);
        source->setPlainText("one word");
        QTextCursor word = source->textCursor();
        word.setPosition(4);
        word.setPosition(8, QTextCursor::KeepAnchor);
        source->setTextCursor(word);
        DragSelection(*source, c.box == lines ? *lines->viewport() : *c.box);
        const std::string box = c.box->objectName().toStdString() + " with " + c.before;
        EXPECT_EQ(limit.Text().toStdString(), c.after) << box;
        EXPECT_EQ(source->toPlainText().toStdString(), c.sourceAfter) << box;
    }
}

TEST_F(TextLimitTest, APasteIntoALineThatIsCutIsUndoneInOneStep)
{
    const ui::TextLimit limit(*line, 6, [this] { ++refusals; });
    Type(window, "line", "ab");
    Paste("line", "cdefgh");
    EXPECT_EQ(TextOf(window, "line"), "abcdef");
    EXPECT_EQ(refusals, 1);
    Press("Ctrl+Z");
    EXPECT_EQ(TextOf(window, "line"), "ab");
    Press("Ctrl+Z");
    EXPECT_EQ(TextOf(window, "line"), "");
}

TEST_F(TextLimitTest, ALineTakesAPastedOrDroppedLineBreakAsASpace)
{
    const ui::TextLimit limit(*line, 20, [this] { ++refusals; });
    Paste("line", "a\r\nb\nc\rd");
    EXPECT_EQ(TextOf(window, "line"), "a b c d");
    QMimeData dropped;
    dropped.setText("\ne\r\n");
    EXPECT_TRUE(Drop(*line, dropped));
    EXPECT_EQ(TextOf(window, "line"), "a b c d e ");
    EXPECT_EQ(refusals, 0);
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
