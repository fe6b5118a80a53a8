// The tab strip in one row that scrolls, driven by the mouse. With KORVANE_SCREENSHOTS set, it is also saved
// as pictures at either end, in the middle and with an arrow held down.
#include "platform/ui/tabstrip.h"

#include "platform/ui/controls.h"
#include "platform/ui/layout.h"
#include "tests/support/windows/windowtest.h"

#include <QElapsedTimer>
#include <QLineEdit>
#include <QStyle>
#include <QtTest/qtestkeyboard.h>
#include <QtTest/qtestmouse.h>
#include <gmock/gmock.h>

namespace {

using ui::TabStrip;
using Hit = TabStrip::Hit;

/// Eight tabs of one width, as wide as three and a half of them and three arrows: three tabs whole and the
/// fourth cut short at the arrows, whatever the font. The owner takes every choice.
class TabStripTest : public WindowTest {
protected:
    TabStripTest()
    {
        for (int tab = 1; tab <= 8; ++tab)
            strip->AddTab(QString("Page %1").arg(tab));
        strip->setFixedWidth(strip->TabSizeHint(0).width() * 7 / 2 + 3 * arrow);
        ui::Column{strip, ui::LineEdit("page"), ui::Stretch}.AttachTo(&window);
        ShowWindow(window);
    }

    void SetUp() override
    {
        for (int tab = 1; tab < strip->Count(); ++tab)
            ASSERT_EQ(strip->TabSizeHint(tab), strip->TabSizeHint(0)) << "The digits differ in width";
    }

    /// The arrows, "<" and ">" or "-" where disabled, then the shown tabs, "~" after one that is cut short:
    /// "-> 0 1 2 3~".
    std::string Row() const
    {
        std::string row = !strip->HasArrows() ? "" : strip->CanScroll(Hit::LeftArrow) ? "<" : "-";
        if (strip->HasArrows())
            row += strip->CanScroll(Hit::RightArrow) ? ">" : "-";
        for (int tab = 0; tab < strip->Count(); ++tab) {
            const QRect place = strip->TabRect(tab);
            if (place.isEmpty())
                continue;
            row += ' ' + std::to_string(tab);
            if (place.width() < strip->TabSizeHint(tab).width())
                row += '~';
        }
        return row;
    }

    /// The middle of what shows of the tab.
    QPoint On(int tab) const { return strip->TabRect(tab).center(); }
    QPoint On(Hit arrow) const { return strip->ArrowRect(arrow).center(); }

    void Click(QPoint point, int times = 1) const
    {
        while (times--)
            QTest::mouseClick(strip, Qt::LeftButton, {}, point);
    }

    QImage Arrow(Hit arrow) const { return strip->grab(strip->ArrowRect(arrow)).toImage(); }

    QWidget window;
    std::vector<int> chosen;
    const int arrow = window.style()->pixelMetric(QStyle::PM_TabBarScrollButtonWidth);
    TabStrip* strip = new TabStrip(
        [this](int tab) {
            chosen.push_back(tab);
            strip->SetCurrent(tab);
        },
        TabStrip::Layout::ScrollingRow);
};

TEST_F(TabStripTest, TheArrowsMoveTheRowOneTabAtATimeUpToEitherEnd)
{
    EXPECT_EQ(Row(), "-> 0 1 2 3~");
    Screenshot(window, "tabstrip-start");
    const struct {
        QPoint point;
        int hit;
    } hits[] = {
        {On(Hit::LeftArrow), Hit::LeftArrow},
        {On(Hit::RightArrow), Hit::RightArrow},
        {On(1), 1},
        {On(3), 3},
        {strip->ArrowRect(Hit::LeftArrow).topLeft() - QPoint(1, 0), Hit::Nothing}, // past the cut tab
    };
    for (const auto& h : hits)
        EXPECT_EQ(strip->HitTest(h.point), h.hit) << h.point.x();

    const struct {
        Hit arrow;
        const char* row;
    } steps[] = {
        {Hit::LeftArrow, "-> 0 1 2 3~"}, // already at the start
        {Hit::RightArrow, "<> 1 2 3 4~"},
        {Hit::RightArrow, "<> 2 3 4 5~"},
        {Hit::RightArrow, "<> 3 4 5 6~"},
        {Hit::RightArrow, "<> 4 5 6 7~"},
        {Hit::RightArrow, "<- 5 6 7"},
        {Hit::RightArrow, "<- 5 6 7"}, // at the end; the arrows stay, for the way back
        {Hit::LeftArrow, "<> 4 5 6 7~"},
    };
    for (const auto& step : steps) {
        Click(On(step.arrow));
        EXPECT_EQ(Row(), step.row) << step.row;
        for (int tab = 0; tab < strip->Count(); ++tab)
            EXPECT_LT(strip->TabRect(tab).right(), strip->ArrowRect(Hit::LeftArrow).left()) << tab;
        if (std::string(step.row) == "<> 2 3 4 5~")
            Screenshot(window, "tabstrip-middle");
        if (std::string(step.row) == "<- 5 6 7")
            Screenshot(window, "tabstrip-end");
    }
    EXPECT_THAT(chosen, testing::IsEmpty());
    EXPECT_EQ(strip->Current(), 0);
}

TEST_F(TabStripTest, AHeldArrowRepeatsEveryHalfSecondWhileThePointerIsOnIt)
{
    const QImage raised = Arrow(Hit::RightArrow);
    QTest::mousePress(strip, Qt::LeftButton, {}, On(Hit::RightArrow));
    EXPECT_EQ(Row(), "<> 1 2 3 4~");
    EXPECT_NE(Arrow(Hit::RightArrow), raised);
    Screenshot(window, "tabstrip-pressed");
    QElapsedTimer clock;
    clock.start();
    ASSERT_TRUE(WaitUntil([&] { return strip->FirstShown() == 2; }));
    EXPECT_GE(clock.elapsed(), 450);

    QTest::mouseMove(strip, On(2));
    EXPECT_EQ(Arrow(Hit::RightArrow), raised);
    QTest::qWait(800);
    EXPECT_EQ(Row(), "<> 2 3 4 5~");
    QTest::mouseMove(strip, On(Hit::RightArrow) + QPoint(1, 1));
    EXPECT_EQ(Row(), "<> 3 4 5 6~");
    EXPECT_NE(Arrow(Hit::RightArrow), raised);

    ASSERT_TRUE(WaitUntil([&] { return Row() == "<- 5 6 7"; }));
    Screenshot(window, "tabstrip-held-to-the-end");
    QTest::qWait(800);
    EXPECT_EQ(Row(), "<- 5 6 7");
    QTest::mouseRelease(strip, Qt::LeftButton, {}, On(Hit::RightArrow));

    QTest::mousePress(strip, Qt::LeftButton, {}, On(Hit::LeftArrow));
    QTest::mouseRelease(strip, Qt::LeftButton, {}, On(Hit::LeftArrow));
    QTest::qWait(800);
    EXPECT_EQ(Row(), "<> 4 5 6 7~");
}

TEST_F(TabStripTest, AChosenTabScrollsIntoViewWhole)
{
    const struct {
        const char* doing;
        std::function<void()> act;
        int current;
        const char* row;
    } steps[] = {
        {"click the cut tab", [&] { Click(On(3)); }, 3, "<> 1 2 3 4~"},
        {"Left", [&] { QTest::keyClick(strip, Qt::Key_Left); }, 2, "<> 1 2 3 4~"},
        {"scroll the selection away", [&] { Click(On(Hit::RightArrow), 2); }, 2, "<> 3 4 5 6~"},
        {"Right", [&] { QTest::keyClick(strip, Qt::Key_Right); }, 3, "<> 3 4 5 6~"},
        {"Left", [&] { QTest::keyClick(strip, Qt::Key_Left); }, 2, "<> 2 3 4 5~"},
        {"scroll the selection under the arrows", [&] { Click(On(Hit::LeftArrow), 2); }, 2, "-> 0 1 2 3~"},
        {"click a tab on the left", [&] { Click(On(0)); }, 0, "-> 0 1 2 3~"},
        {"Left from the first tab", [&] { QTest::keyClick(strip, Qt::Key_Left); }, 7, "<- 5 6 7"},
        {"Right from the last tab", [&] { QTest::keyClick(strip, Qt::Key_Right); }, 0, "-> 0 1 2 3~"},
    };
    for (const auto& step : steps) {
        step.act();
        EXPECT_EQ(strip->Current(), step.current) << step.doing;
        EXPECT_EQ(Row(), step.row) << step.doing;
    }
    EXPECT_THAT(chosen, testing::ElementsAre(3, 2, 3, 2, 0, 7, 0));
}

TEST_F(TabStripTest, ClickingTheSelectedTabWhereItIsCutBringsItWholeAndTakesTheKeys)
{
    Focus(window, "page");
    strip->SetCurrent(4);
    EXPECT_EQ(Row(), "<> 2 3 4 5~");
    Click(On(Hit::LeftArrow));
    EXPECT_EQ(Row(), "<> 1 2 3 4~");
    EXPECT_FALSE(strip->hasFocus());
    Click(On(4));
    EXPECT_EQ(Row(), "<> 2 3 4 5~");
    EXPECT_TRUE(strip->hasFocus());
    EXPECT_THAT(chosen, testing::IsEmpty());
    Screenshot(window, "tabstrip-focus");
}

TEST_F(TabStripTest, ARowNarrowerThanOneTabStopsAtTheLastTab)
{
    strip->setFixedWidth(strip->TabSizeHint(0).width() / 2 + 3 * arrow);
    Settle();
    EXPECT_EQ(Row(), "-> 0~");
    Click(On(Hit::RightArrow), strip->Count() + 2);
    EXPECT_EQ(Row(), "<- 7~");
}

} // namespace
