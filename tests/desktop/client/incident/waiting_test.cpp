// A save that another program holds up: the window says that it waits, keeps painting, and lets the user stop
// waiting with the edit kept. Nothing that the user did not start comes up meanwhile.
#include "tests/desktop/client/incident/incidenttest.h"
#include "tests/support/childprocess.h"
#include "tests/support/eventually.h"

#include <gmock/gmock.h>

#include "platform/ui/unasked.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <chrono>
#include <thread>

namespace {

using namespace std::chrono_literals;

class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget& widget) { widget.installEventFilter(this); }

    bool eventFilter(QObject*, QEvent* event) override
    {
        count += event->type() == QEvent::Paint;
        return false;
    }

    int count = 0;
};

class SavingBesideAHolder : public IncidentTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    SavingBesideAHolder() : IncidentTest(GetParam()) {}

    /// On SQLite another program holds the database; on PostgreSQL another connection the incident's row.
    void Hold()
    {
        if (GetParam() == DatabaseKind::PostgreSQL) {
            database.Connection().Execute("UPDATE Incident SET Subject = Subject");
            return;
        }
        const std::filesystem::path mark = database.File().parent_path() / "holding";
        m_holder = std::make_unique<ChildProcess>(
            std::vector<std::string>{"sqlite3", "-batch", "-cmd", "BEGIN IMMEDIATE;", database.File(),
                                     ".shell touch " + mark.native(), ".shell sleep 60"});
        ASSERT_TRUE(Eventually([&] { return std::filesystem::exists(mark); }));
    }

    void LetGo()
    {
        if (GetParam() == DatabaseKind::PostgreSQL)
            database.Connection().Commit();
        m_holder.reset();
    }

private:
    std::unique_ptr<ChildProcess> m_holder;
};

INSTANTIATE_TEST_SUITE_P(, SavingBesideAHolder,
                         testing::Values(DatabaseKind::SQLite, DatabaseKind::PostgreSQL),
                         [](const auto& one) { return NameOf(one.param); });

TEST_P(SavingBesideAHolder, ShowsTheWaitKeepsPaintingAndCanBeStoppedWithTheEditKept)
{
    OpenStored("Crash");
    Type(Form(), "subject", "Crash when saving");
    Hold();

    PaintCounter paints(Form());
    ExpectDialog("waitDialog", [&](QDialog& dialog) {
        EXPECT_THAT(TextOf(dialog, "text"), testing::HasSubstr("Another program holds the database"));
        Screenshot(dialog, std::string("wait-") + NameOf(GetParam()));
        paints.count = 0;
        Form().update();
        EXPECT_TRUE(WaitUntil([&] { return paints.count > 0; })) << "The window paints while it waits";
        Click(dialog, "stopWaiting");
    });
    // The engine's own words, as they stand.
    ExpectDialog("Korvane", [](QDialog& dialog) {
        auto& box = dynamic_cast<QMessageBox&>(dialog);
        EXPECT_THAT(box.text().toStdString(),
                    testing::StartsWith("You stopped waiting for another program that holds the database, "
                                        "and nothing was saved"));
        EXPECT_EQ(box.icon(), QMessageBox::Warning) << "Nothing went wrong";
        box.button(QMessageBox::Ok)->click();
    });
    const auto start = std::chrono::steady_clock::now();
    Press("Ctrl+S");
    EXPECT_LT(std::chrono::steady_clock::now() - start, 20s);
    VerifyExpectations();
    EXPECT_EQ(TextOf(Form(), "subject"), "Crash when saving");
    EXPECT_TRUE(Title().ends_with('*')) << Title();

    LetGo();
    EXPECT_EQ(Stored("Subject"), "Crash");
    Press("Ctrl+S");
    EXPECT_EQ(Stored("Subject"), "Crash when saving");
    EXPECT_FALSE(Title().ends_with('*')) << Title();
}

TEST_P(SavingBesideAHolder, ABoxThatNobodyAskedForComesOnlyOnceTheSaveHasEnded)
{
    OpenStored("Crash");
    Type(Form(), "subject", "Crash when saving");
    Hold();

    // Both fall due while the save waits: a question of the program's own, and news from another thread.
    bool saveEnded = false;
    QTimer::singleShot(1000, &Form(), [] {
        ui::ShowUnasked(Form(), [] {
            ui::ShowMessage("Shall we?", ui::Severity::Question, ui::Buttons::YesNo, "Unasked question");
        });
    });
    std::jthread otherThread([] {
        std::this_thread::sleep_for(1s);
        core::ShowMessage({.caption = "News", .text = "News from another thread"});
    });
    ExpectDialog("waitDialog", [](QDialog& dialog) {
        QElapsedTimer shown;
        shown.start();
        EXPECT_TRUE(WaitUntil([&] { return shown.elapsed() > 2500; }));
        Click(dialog, "stopWaiting");
    });
    ExpectMessage("You stopped waiting");
    for (const char* caption : {"Unasked question", "News"}) {
        ExpectDialog(caption, [&saveEnded, caption](QDialog& box) {
            EXPECT_TRUE(saveEnded) << caption << " came during the save";
            box.reject();
        });
    }
    Press("Ctrl+S");
    saveEnded = true;
    EXPECT_TRUE(WaitForExpectations());
    EXPECT_TRUE(Title().ends_with('*')) << Title();
    LetGo();
}

} // namespace
