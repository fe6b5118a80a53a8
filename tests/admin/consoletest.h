// The fixture of the console's tests: the real program after a first start, and what its user often does.
#pragma once

#include "admin/app/consoleapp.h"
#include "desktop/framework/lists/nodelist.h"
#include "desktop/framework/lists/nodewindows.h"
#include "records/records.h"
#include "tests/support/framework/programtest.h"

#include <QDialog>
#include <gmock/gmock.h>

using testing::ElementsAre;
using testing::IsEmpty;

class ConsoleTest : public ProgramTest {
protected:
    explicit ConsoleTest(DatabaseKind kind = DatabaseKind::SQLite) : ProgramTest(kind) { StartConsole(); }

    void StartConsole(KSCommandLine commandLine = {})
    {
        ExpectLogon();
        Start(std::make_unique<KAApp>(std::move(commandLine)));
    }

    void Restart(KSCommandLine commandLine = {})
    {
        Exit();
        StartConsole(std::move(commandLine));
    }

    static int RowOf(const QWidget& root, const char* list, const std::string& text)
    {
        const std::vector<std::string> items = ItemsOf(root, list);
        const auto found = std::ranges::find(items, text);
        if (found == items.end())
            throw std::runtime_error("No row reads " + text);
        return static_cast<int>(found - items.begin());
    }

    /// Brings the list window up and gives it a name by which its rows are found.
    static QWidget& List(const ui::Command& window)
    {
        Trigger(window);
        dynamic_cast<KSListWindow&>(ActiveWindow()).List().setObjectName("list");
        return ActiveWindow();
    }

    static void Select(const ui::Command& window, const std::string& name)
    {
        QWidget& list = List(window);
        SelectRows(list, "list", {RowOf(list, "list", name)});
    }

    static QWidget& Open(const ui::Command& window, const std::string& name)
    {
        Select(window, name);
        Trigger(Cmd::OpenSelection);
        return ActiveWindow();
    }

    QWidget& MakeUser(const std::string& userId, const std::string& password = TestDatabase::Password)
    {
        ExpectDialog("New User", [=](QDialog& dialog) {
            Type(dialog, "userId", userId);
            Type(dialog, "password", password);
            Screenshot(dialog, "newuser");
            Click(dialog, "ok");
        });
        Trigger(Cmd::NewUser);
        return ActiveWindow();
    }

    /// In the active user's window.
    void Attach(const std::string& project, const std::string& group)
    {
        ExpectDialog("relateSecurityDialog", [=](QDialog& dialog) {
            SelectRows(dialog, "records", {RowOf(dialog, "records", project)});
            Choose(dialog, "group", group);
            Screenshot(dialog, "attach");
            Click(dialog, "ok");
        });
        Click(ActiveWindow(), "attach");
    }

    void ChangePassword(const std::string& password)
    {
        ExpectDialog("Change Password", [=](QDialog& dialog) {
            Type(dialog, "password", password);
            Type(dialog, "verification", password);
            Screenshot(dialog, "changepassword");
            Click(dialog, "ok");
        });
        Trigger(Cmd::ChangePassword);
    }

    void Dump(const std::filesystem::path& file)
    {
        ExpectFileDialog(file);
        Trigger(Cmd::DumpDatasource);
    }

    void Load(const std::filesystem::path& file)
    {
        ExpectMessage("will destroy all previous data", ui::Answer::Yes);
        ExpectFileDialog(file);
        Trigger(Cmd::LoadDatasource);
    }

    std::vector<std::string> Entries()
    {
        return database.Rows("SELECT UserID, ProjectName, GroupID FROM Project_Security ORDER BY 1, 2");
    }

    static bool IsPrivate(const std::filesystem::path& file)
    {
        using enum std::filesystem::perms;
        return std::filesystem::status(file).permissions() == (owner_read | owner_write);
    }
};
