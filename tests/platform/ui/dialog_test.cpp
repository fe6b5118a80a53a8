#include "platform/ui/dialog.h"

#include "platform/ui/controls.h"
#include "tests/support/windows/windowtest.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include <future>

using DialogTest = WindowTest;

TEST_F(DialogTest, TabOrderAndMnemonicsFollowTheLayout)
{
    QPlainTextEdit* notes = ui::TextEdit("notes"); // Made first, visited last.
    ui::Dialog dialog("sample", "Sample");
    dialog.SetContent(ui::Column{
        ui::Form{{"&Name:", ui::LineEdit("name"), "&Code:", ui::LineEdit("code")},
                 {"&Folder:", ui::Row{ui::LineEdit("folder"), ui::Button("locate", "&Locate...")}}},
        ui::Group("Options", ui::Row{ui::CheckBox("recursive", "&Recursive"), ui::Stretch}),
        "No&tes:",
        notes,
    });
    dialog.SetHelpTopic("usinghelp");

    ExpectDialog("sample", [](QDialog& shown) {
        Type(shown, "name", "Zoë");
        for (const char* next : {"code", "folder", "locate", "recursive", "notes"}) {
            Press("Tab");
            EXPECT_EQ(shown.focusWidget()->objectName(), next);
        }
        Press("Alt+F");
        EXPECT_EQ(shown.focusWidget()->objectName(), "folder");
        Press("Alt+T");
        EXPECT_EQ(shown.focusWidget()->objectName(), "notes");
        Screenshot(shown, "dialog");

        Click(shown, "help");
        EXPECT_THAT(TextOf(shown, "page"), testing::StartsWith("Using Help"));
        Screenshot(Find(shown, "helpWindow"), "help");
        Focus(shown, "name");
        Press("Return");
    });
    EXPECT_TRUE(dialog.Run());
    EXPECT_EQ(TextOf(dialog, "name"), "Zoë");
}

TEST_F(DialogTest, TheWaitCursorGivesWayToAQuestion)
{
    const ui::WaitCursor wait;
    ExpectDialog("Korvane", [](QDialog& box) {
        EXPECT_FALSE(QApplication::overrideCursor());
        box.close();
    });
    EXPECT_EQ(ui::Ask("Go on?", ui::Buttons::YesNoCancel), ui::Answer::Cancel);
    EXPECT_TRUE(QApplication::overrideCursor());
}

TEST_F(DialogTest, AnotherThreadsQuestionIsAnswered)
{
    ExpectMessage("Replace?", ui::Answer::NoAll);
    auto answer = std::async([] {
        return core::ShowMessage({"SCCS", "Replace?", ui::Buttons::YesNoAllCancel});
    });
    ASSERT_TRUE(
        WaitUntil([&] { return answer.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }));
    EXPECT_EQ(answer.get(), ui::Answer::NoAll);
}

TEST_F(DialogTest, AnotherThreadsNoticeDoesNotWaitForTheWindowsThread)
{
    std::async([] { core::ShowMessage({"Database Message", "Lost"}); }).wait();
    ExpectMessage("Lost");
}

TEST_F(DialogTest, ABoxThatNobodyExpectedFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(ui::Inform("Surprise"), "Surprise");
    ExpectMessage("Never");
    EXPECT_NONFATAL_FAILURE(VerifyExpectations(), "Never");
}

TEST_F(DialogTest, AShortMessageLeavesItsCaptionRoomInTheTitleBar)
{
    const QString caption = QStringLiteral("Korvane Security");
    ExpectDialog("Korvane Security", [&](QDialog& dialog) {
        Screenshot(dialog, "short-message");
        EXPECT_GT(dialog.width(), dialog.fontMetrics().horizontalAdvance(caption) + 100);
        dialog.close();
    });
    ui::ShowMessage(QStringLiteral("No"), ui::Severity::Error, ui::Buttons::Ok, caption);
    VerifyExpectations();
}

TEST_F(DialogTest, ALibrarysMessageShowsTheIconOfItsKind)
{
    const struct {
        core::Message message;
        QMessageBox::Icon icon;
    } cases[] = {
        {{"Report", "Printed to a file", ui::Buttons::Ok, nullptr, {}, ui::Severity::Information},
         QMessageBox::Information},
        {{"Database Message", "Lost"}, QMessageBox::Warning},
        {{"Korvane Engine", "Ping", ui::Buttons::Ok, nullptr, {}, ui::Severity::Error},
         QMessageBox::Critical},
        {{"SCCS", "Replace?", ui::Buttons::YesNo}, QMessageBox::Question},
    };
    for (const auto& c : cases) {
        ExpectDialog(c.message.caption, [&](QDialog& dialog) {
            auto* box = qobject_cast<QMessageBox*>(&dialog);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->icon(), c.icon) << c.message.text;
            box->close();
        });
        core::ShowMessage(c.message);
        VerifyExpectations();
    }
}
