// The fixture of the incident window's tests.
#pragma once

#include "desktop/framework/documents/document.h"
#include "platform/ui/childwindow.h"
#include "records/records.h"
#include "tests/support/client/clienttest.h"

/// The client with one project, /Tools.
class IncidentTest : public ClientTest {
protected:
    using Answer = ui::Answer;
    using Strings = std::vector<std::string>;

    explicit IncidentTest(DatabaseKind kind = DatabaseKind::SQLite) : ClientTest(kind)
    {
        StoreProject("/Tools");
    }

    static KSProject& Tools() { return *App().Cache().Projects.FindByName("/Tools"); }
    static QWidget& Form() { return ActiveWindow(); }
    static std::string Title() { return ui::FromQt(Form().windowTitle()); }

    static KSIncident& Open(KSIncident& incident)
    {
        App().OpenRecordDocument(incident);
        Settle();
        return incident;
    }

    static KSIncident& OpenStored(const std::string& subject)
    {
        return Open(StoreIncident(subject, Tools()));
    }

    /// After a restart: the cached incident of that subject, with none of its sets read.
    static KSIncident& Fetched(const std::string& subject)
    {
        FetchAll(KSEntity::Incident);
        return *App().Cache().Incidents.FindText(subject);
    }

    std::string Stored(const std::string& columns)
    {
        return database.Value("SELECT " + columns + " FROM Incident");
    }
};
