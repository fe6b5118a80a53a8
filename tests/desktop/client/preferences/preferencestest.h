// The fixture of the tests that change the preferences of the running client.
#pragma once

#include "desktop/framework/settings/settings.h"
#include "tests/support/client/clienttest.h"

#include <QDialog>

class PreferencesTest : public ClientTest {
protected:
    using Script = std::function<void(QDialog&)>;

    /// The script must close the dialog.
    void Open(const Script& script)
    {
        ExpectDialog("preferences", script);
        Trigger(Cmd::Preferences);
        VerifyExpectations();
    }

    /// Runs the script on that page and chooses OK.
    void Edit(const char* page, const Script& script)
    {
        Open([&](QDialog& sheet) {
            Choose(sheet, "pages", page);
            script(sheet);
            Screenshot(sheet, std::string("preferences") + page);
            Click(sheet, "ok");
        });
    }

    void NowAndAfterARestart(const std::function<void()>& check)
    {
        check();
        VerifyExpectations();
        Restart();
        SCOPED_TRACE("after the restart");
        check();
    }

    std::filesystem::path NewFolder(const char* name) const
    {
        std::filesystem::create_directory(Scratch() / name);
        return Scratch() / name;
    }

    static void SaveQuery(const std::filesystem::path& folder, const std::string& title)
    {
        ASSERT_TRUE(KSQuery(title, KSQueryKind::Incidents).Save(folder / (title + ".kmf")));
    }

    /// What the next logon would read.
    KSSettings Saved() const
    {
        KSSettings settings;
        settings.ReadDatasource(database.Name());
        return settings;
    }
};
