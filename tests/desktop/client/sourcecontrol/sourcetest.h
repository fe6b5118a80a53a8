// The fixture of the tests on an incident's source files.
#pragma once

#include "desktop/framework/settings/settings.h"
#include "platform/core/files.h"
#include "records/incident.h"
#include "services/sourcecontrol/sourcecontrol.h"
#include "tests/support/client/clienttest.h"
#include "tests/support/framework/viewerrecorder.h"
#include "tests/support/refusedpaths.h"
#include "tests/support/sourceserver.h"

#include <QDialog>
#include <gmock/gmock.h>

/// The client, set up as "alice" of a real repository, with a stored incident open on its SCCS page.
class SourceTest : public ClientTest {
protected:
    using Texts = std::vector<std::string>;

    SourceTest()
    {
        server.Commit(
            {{"README", "read me"}, {"src/main.c", "one"}, {"src/util.c", "util"}, {"src/ui/menu.c", "menu"}},
            "Begin");
        server.Git({"tag", "--annotate", "--message", "First release", "v1.0"});
        server.Commit({{"src/main.c", "two"}}, "Improve main");
        StoreIncident("Crash on exit", StoreProject("/Tools"));
        RestartAs("alice");
    }

    /// The same user of the data source, but this one of source control.
    void RestartAs(const std::string& user)
    {
        Restart();
        App().Settings().SourceControl = {.UserID = user,
                                          .Password = user == "alice" ? SourceServer::AlicePassword : "",
                                          .Directory = server.Directory()};
        App().ApplyServiceSettings();
        FetchAll(KSEntity::Incident);
        App().OpenRecordDocument(Incident());
        Settle();
        Trigger(Cmd::IncidentSourcesPage);
    }

    static KSIncident& Incident() { return *App().Cache().Incidents.GetAt(0); }
    static Texts Column(int column) { return ItemsOf(ActiveWindow(), "related", column); }
    static Texts Files() { return Column(0); }
    static Texts Versions() { return Column(1); }
    static bool CanClick(const QWidget& root, const char* name) { return Find(root, name).isEnabled(); }

    void InAttachDialog(std::function<void(QDialog&)> script)
    {
        ExpectDialog("SCCS Attachments", std::move(script));
        Click(ActiveWindow(), "attach");
    }

    /// Attaches those of main.c and util.c, and stores the incident.
    void AttachFromSrc(const std::vector<int>& rows)
    {
        InAttachDialog([&](QDialog& dialog) {
            SelectRows(dialog, "projects", {1});
            SelectRows(dialog, "files", rows);
            Click(dialog, "add");
            Click(dialog, "ok");
        });
        Trigger(Cmd::Update);
    }

    void ExpectOk(const std::string& caption)
    {
        ExpectDialog(caption, [](QDialog& dialog) { Click(dialog, "ok"); });
    }

    std::filesystem::path CopyOf(const std::string& file) const
    {
        return server.WorkingDirectory("alice") / "src" / file;
    }
    void Edit(const std::string& file, const std::string& content) const
    {
        ASSERT_TRUE(core::WriteFile(CopyOf(file), content));
    }

    std::string StoredVersions()
    {
        return database.Value("SELECT group_concat(Name || '@' || Version, ' ') FROM Incident_Sources");
    }

    SourceServer server;
    ViewerRecorder viewer;
};
