// The logon dialog in a program that has no Qt application of its own, reached through the C interface.
#include "platform/core/files.h"
#include "publicapi/korlink.h"
#include "tests/support/database/testdatabase.h"
#include "tests/support/environmentvariable.h"
#include "tests/support/temporarydirectory.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <gmock/gmock.h>

#include <clocale>
#include <cstring>
#include <functional>

#include <fcntl.h>
#include <unistd.h>

namespace {

/// What the person at the dialog does; it runs once the library has made its application.
std::function<void(QWidget&)> answer;
int dialogsSeen = 0;

void Answer()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->objectName() == "logonDialog" && window->isVisible()) {
            ++dialogsSeen;
            answer(*window);
            return;
        }
    }
    QTimer::singleShot(10, Answer);
}

void Type(QWidget& dialog, const char* name, const std::string& text)
{
    auto* edit = dialog.findChild<QLineEdit*>(name);
    ASSERT_NE(edit, nullptr) << name;
    edit->setText(QString::fromStdString(text));
}

void Click(QWidget& dialog, const char* name)
{
    auto* button = dialog.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
}

class LogonAlone : public testing::Test {
protected:
    LogonAlone()
    {
        qAddPreRoutine([] { QTimer::singleShot(0, Answer); });
        dialogsSeen = 0;
    }
    ~LogonAlone() override { KILogoff(); }

    KILogonInfo Block(const std::string& user, int flags)
    {
        std::strcpy(m_source, database.Name().c_str());
        std::strcpy(m_user, user.c_str());
        return {.DataSource = m_source,
                .UserID = m_user,
                .Password = m_password,
                .DataSourceCapacity = sizeof m_source,
                .UserIDCapacity = sizeof m_user,
                .PasswordCapacity = sizeof m_password,
                .Flags = flags};
    }

    const TemporaryDirectory home;
    const EnvironmentVariable homeVariable{"HOME", home.Path()};
    const EnvironmentVariable configuration{"XDG_CONFIG_HOME", home / "config"};
    const EnvironmentVariable runtime{"XDG_RUNTIME_DIR", home.Path()};
    const EnvironmentVariable bus{"DBUS_SESSION_BUS_ADDRESS", "disabled:"};
    const EnvironmentVariable platform{"QT_QPA_PLATFORM", "offscreen"};
    TestDatabase database;

private:
    char m_source[256] = "";
    char m_user[129] = "";
    char m_password[13] = "";
};

TEST_F(LogonAlone, TheDialogBringsItsOwnApplicationAndTakesItAway)
{
    ASSERT_EQ(QCoreApplication::instance(), nullptr);
    std::setlocale(LC_NUMERIC, "C");

    const struct {
        const char* password;
        bool cancel;
        int expected;
    } cases[] = {
        {"wrong", false, KI_WRONG_PASSWORD},
        {"", true, 4000},
        {TestDatabase::Password, false, KI_OK},
    };
    for (const auto& c : cases) {
        answer = [&](QWidget& dialog) {
            Type(dialog, "password", c.password);
            Click(dialog, c.cancel ? "cancel" : "ok");
        };
        KILogonInfo info = Block(TestDatabase::Administrator, KI_LOGON_KEEP_CONNECTION);
        EXPECT_EQ(KILogon(&info), c.expected) << c.password;
        EXPECT_EQ(QCoreApplication::instance(), nullptr) << c.password;
        EXPECT_STREQ(info.UserID, TestDatabase::Administrator) << c.password;
        EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), "C") << c.password;
    }
    EXPECT_EQ(dialogsSeen, 3);

    int users = -1;
    EXPECT_EQ(KIFetchUsers(&users, nullptr), KI_OK);
    EXPECT_EQ(users, 1);
}

TEST_F(LogonAlone, ToADatabaseFileWithASecondNameFailsWithTheReason)
{
    const TemporaryDirectory elsewhere;
    std::filesystem::create_hard_link(database.File(), elsewhere / "bar.db");
    answer = [](QWidget& dialog) {
        Type(dialog, "password", TestDatabase::Password);
        Click(dialog, "ok");
    };
    KILogonInfo info = Block(TestDatabase::Administrator, KI_LOGON_KEEP_CONNECTION);

    // Once the dialog is gone, the library has no window to show the reason in.
    const std::filesystem::path said = home / "said";
    std::fflush(stderr);
    const int standardError = dup(STDERR_FILENO);
    const int file = open(said.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    dup2(file, STDERR_FILENO);
    close(file);
    const int result = KILogon(&info);
    std::fflush(stderr);
    dup2(standardError, STDERR_FILENO);
    close(standardError);

    EXPECT_EQ(result, KI_DATABASE_ERROR);
    EXPECT_EQ(dialogsSeen, 1);
    EXPECT_THAT(core::ReadFile(said).value_or(""),
                testing::HasSubstr(database.File().string() + " has 2 names"));
    EXPECT_THAT(core::ReadFile(said).value_or(""), testing::HasSubstr("Remove the other names"));
    int users = -1;
    EXPECT_EQ(KIFetchUsers(&users, nullptr), KI_NOT_LOGGED_ON);
}

} // namespace
