#include "desktop/framework/tips/tipdialog.h"

#include "desktop/framework/settings/windowstate.h"
#include "platform/core/files.h"
#include "platform/ui/profile.h"
#include "tests/support/windows/windowtest.h"

#include <QLabel>

#include <set>

namespace fs = std::filesystem;

namespace {

class Tips : public WindowTest {
protected:
    void Write(const char* text) { ASSERT_TRUE(core::WriteFile(file, text)); }
    std::string NextTip(const char* keyPrefix = "") { return KSTipsFile(file, keyPrefix).NextTip(); }

    const fs::path file = Scratch() / "tips.txt";
};

TEST_F(Tips, EachRunGoesOnWhereTheLastStoppedUntilTheFileChanges)
{
    Write("; a comment\n\nOne\r\n  indented\n\tindented\nTwo\nThree");
    EXPECT_EQ(NextTip(), "One");
    EXPECT_EQ(NextTip("Admin"), "One");
    for (const char* expected : {"Two", "Three", "One"})
        EXPECT_EQ(NextTip(), expected);

    fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(1));
    EXPECT_EQ(NextTip(), "One");

    ui::Profile(KSTipSection).Set("FilePos", 1'000'000);
    EXPECT_EQ(NextTip(), "One");
}

TEST_F(Tips, AFileThatIsMissingOrHasNoTipsSaysSo)
{
    const auto expectShown = [&](const char* text) {
        const KSTipDialog dialog(KSTipsFile(file, {}));
        EXPECT_EQ(TextOf(dialog, "tip"), text);
        EXPECT_FALSE(Find(dialog, "nextTip").isEnabled());
    };
    expectShown("Tips file does not exist in the prescribed directory");
    for (const char* content : {"", "\n", "; nothing\n here"}) {
        Write(content);
        expectShown("The tips file holds no tips.");
    }
}

TEST_F(Tips, BothProgramsShipTipsThatFitTheDialog)
{
    std::set<std::string> seen;
    for (const KSWindowOwner program : {KSWindowOwner::Desktop, KSWindowOwner::Administrator}) {
        KSTipDialog dialog(program);
        ShowWindow(dialog);
        Screenshot(dialog, "tip");
        const auto& tip = Find<QLabel>(dialog, "tip");
        const std::size_t before = seen.size();
        while (seen.insert(TextOf(dialog, "tip")).second) {
            EXPECT_LE(tip.heightForWidth(tip.width()), tip.height()) << tip.text().toStdString();
            Click(dialog, "nextTip");
        }
        EXPECT_GT(seen.size(), before + 5);
    }
}

} // namespace
