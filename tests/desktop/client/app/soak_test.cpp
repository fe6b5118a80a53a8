// A seeded run of random steps through the desktop client's windows, answering each question at random, after
// which the database must hold no row that points at a record that is gone.
//
// KORVANE_SOAK_SEED and KORVANE_SOAK_STEPS replay a run that failed, or make another.
#include "tests/support/client/clienttest.h"
#include "tests/support/database/databasetest.h"

#include "desktop/framework/app/entity.h"
#include "desktop/framework/documents/document.h"
#include "desktop/framework/windows/mainframe.h"
#include "platform/core/files.h"
#include "platform/ui/childwindow.h"
#include "records/records.h"

#include <QAbstractButton>
#include <QDialog>
#include <QMdiArea>
#include <QMessageBox>

#include <cstdlib>
#include <deque>
#include <iostream>
#include <random>

namespace {

constexpr unsigned DefaultSeed = 1229;
constexpr unsigned DefaultSteps = 300;

unsigned FromEnvironment(const char* name, unsigned fallback)
{
    const char* value = std::getenv(name);
    return value && *value ? static_cast<unsigned>(std::stoul(value)) : fallback;
}

/// The questions that a user may meet on the way; any other box, an error above all, fails the run.
constexpr const char* Questions[] = {
    "has changed.",
    "has not been inserted.",
    "will result in the permanent loss of data.",
    "will cause you to lose your changes.",
    "Required information is missing.",
    "Do you want to fetch all",
    "Would you like to logon?",
    "must be updated first for the current action to continue.",
};

/// Rows that name a record which is not there. Each query gives the offending keys.
constexpr struct {
    const char* what;
    const char* sql;
} Orphans[] = {
    {"history without its incident", "SELECT IncidentID FROM Incident_History h WHERE NOT EXISTS "
                                     "(SELECT 1 FROM Incident i WHERE i.IncidentID = h.IncidentID)"},
    {"relation without its incident",
     "SELECT IncidentID, RelatedIncidentID FROM Incident_Incidents r WHERE NOT EXISTS "
     "(SELECT 1 FROM Incident i WHERE i.IncidentID = r.IncidentID) OR NOT EXISTS "
     "(SELECT 1 FROM Incident i WHERE i.IncidentID = r.RelatedIncidentID)"},
    {"contact link without its incident or contact",
     "SELECT IncidentID, ContactID FROM Incident_Contacts l WHERE NOT EXISTS "
     "(SELECT 1 FROM Incident i WHERE i.IncidentID = l.IncidentID) OR NOT EXISTS "
     "(SELECT 1 FROM Contact c WHERE c.ContactID = l.ContactID)"},
    {"attached document without its incident",
     "SELECT IncidentID, Name FROM Incident_Documents d WHERE NOT EXISTS "
     "(SELECT 1 FROM Incident i WHERE i.IncidentID = d.IncidentID)"},
    {"source file without its incident", "SELECT IncidentID, Name FROM Incident_Sources s WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Incident i WHERE i.IncidentID = s.IncidentID)"},
    {"user link without its incident", "SELECT IncidentID, UserID FROM Incident_Users u WHERE NOT EXISTS "
                                       "(SELECT 1 FROM Incident i WHERE i.IncidentID = u.IncidentID)"},
    {"incident of a missing project",
     "SELECT IncidentID, ProjectName FROM Incident i WHERE ProjectName <> '' AND NOT EXISTS "
     "(SELECT 1 FROM Project p WHERE p.Name = i.ProjectName)"},
    {"version without its project",
     "SELECT ProjectName, VersionName FROM Project_Versions v WHERE NOT EXISTS "
     "(SELECT 1 FROM Project p WHERE p.Name = v.ProjectName)"},
    {"project relation without its project",
     "SELECT ProjectName, RelatedProjectName FROM Project_Projects r WHERE NOT EXISTS "
     "(SELECT 1 FROM Project p WHERE p.Name = r.ProjectName) OR NOT EXISTS "
     "(SELECT 1 FROM Project p WHERE p.Name = r.RelatedProjectName)"},
    {"project user without its project", "SELECT ProjectName, UserID FROM Project_Users u WHERE NOT EXISTS "
                                         "(SELECT 1 FROM Project p WHERE p.Name = u.ProjectName)"},
    {"project of a missing account",
     "SELECT Name, AccountCode FROM Project p WHERE AccountCode <> '' AND NOT EXISTS "
     "(SELECT 1 FROM Account a WHERE a.Code = p.AccountCode)"},
    {"account link without its account or contact",
     "SELECT AccountCode, ContactID FROM Account_Contacts l WHERE NOT EXISTS "
     "(SELECT 1 FROM Account a WHERE a.Code = l.AccountCode) OR NOT EXISTS "
     "(SELECT 1 FROM Contact c WHERE c.ContactID = l.ContactID)"},
};

class Soak : public ClientTest, public testing::WithParamInterface<DatabaseKind> {
protected:
    Soak() : ClientTest(GetParam())
    {
        KSProject& tools = StoreProject("/Tools");
        StoreIncident("Crash", tools);
        StoreIncident("Slow start", StoreProject("/Tools/Editor"));
        StoreContact("Ann", "Lee");
        StoreContact("Bob", "Roe");
        StoreAccount("ACME", "Acme Tools");
        std::filesystem::create_directories(Scratch() / "files");
        AnswerTheRest([this](QDialog& dialog) { return Answer(dialog); });
    }

    int Pick(std::size_t count)
    {
        return std::uniform_int_distribution<int>(0, static_cast<int>(count) - 1)(m_random);
    }
    bool Chance(int percent) { return Pick(100) < percent; }

    template <class Items>
    const auto& PickFrom(const Items& items)
    {
        return items[static_cast<std::size_t>(Pick(std::size(items)))];
    }

    /// Runs the steps, and says how to repeat them when one fails.
    void Run(unsigned seed, unsigned steps)
    {
        // Said first, so that a run which a sanitizer ends can be repeated too.
        std::cerr << "KORVANE_SOAK_SEED=" << seed << " KORVANE_SOAK_STEPS=" << steps << " on "
                  << NameOf(GetParam()) << '\n';
        m_random.seed(seed);
        std::deque<std::string> recent;
        for (unsigned step = 0; step < steps; ++step) {
            try {
                m_answers.clear();
                recent.push_back(Step() + m_answers);
                Settle();
                // Checked after each step, so that a failure names the step that left the row behind.
                ExpectConsistent();
            } catch (const std::exception& error) {
                ADD_FAILURE() << error.what();
            }
            if (recent.size() > 12)
                recent.pop_front();
            if (HasFailure()) {
                std::string trail;
                for (const std::string& done : recent)
                    trail += "\n  " + done;
                FAIL() << "Replay with KORVANE_SOAK_SEED=" << seed << " KORVANE_SOAK_STEPS=" << step + 1
                       << " on " << NameOf(GetParam()) << "; the last steps:" << trail;
            }
        }
    }

    void ExpectConsistent()
    {
        for (const auto& orphan : Orphans)
            EXPECT_EQ(database.Rows(orphan.sql), std::vector<std::string>{}) << orphan.what;
    }

private:
    static KSRecord* ActiveRecord(KSEntity* entity = nullptr)
    {
        ui::ChildWindow* window = KSMainFrame::Current()->ActiveWindow();
        const auto* document = window ? dynamic_cast<KSDocument*>(window->GetDocument()) : nullptr;
        KSRecord* record = document ? document->GetRecord() : nullptr;
        if (record && entity)
            *entity = KSEntityOf(*record);
        return record;
    }

    bool TryCommand(const ui::Command& command)
    {
        if (!IsEnabled(command))
            return false;
        Trigger(command);
        return true;
    }

    std::string Step()
    {
        KSEntity entity = KSEntity::Report;
        KSRecord* record = ActiveRecord(&entity);
        switch (Pick(16)) {
        case 0:
            Trigger(Cmd::NewIncident);
            Type(ActiveWindow(), "subject", "Soak " + std::to_string(++m_made));
            return "a new incident";
        case 1:
            Trigger(Cmd::NewProject);
            Type(ActiveWindow(), "name", "Soak" + std::to_string(++m_made));
            return "a new project";
        case 2:
        case 3: {
            constexpr KSEntity kinds[] = {KSEntity::Incident, KSEntity::Incident, KSEntity::Project,
                                          KSEntity::Contact, KSEntity::Account};
            KSRecordList& cached = App().Cache().List(PickFrom(kinds));
            if (cached.IsEmpty())
                return "nothing to open";
            App().OpenRecordDocument(*cached.GetAt(static_cast<std::size_t>(Pick(cached.GetCount()))));
            return "open " + ui::FromQt(ActiveWindow().windowTitle());
        }
        case 4:
        case 5:
            return record ? Edit(entity) : "nothing to edit";
        case 6:
            return record && entity == KSEntity::Incident && TryCommand(Cmd::AttachDocuments)
                       ? "attach a file"
                       : "no attaching";
        case 7:
            return record ? Detach(entity) : "nothing to detach from";
        case 8:
            return record ? Relate(entity) : "nothing to relate";
        case 9:
        case 10:
            return TryCommand(Cmd::Update) || TryCommand(Cmd::Insert) ? "save" : "nothing to save";
        case 11:
            return TryCommand(Cmd::Delete) ? "delete" : "nothing to delete";
        case 12:
            return TryCommand(Cmd::Refresh) ? "refresh" : "nothing to refresh";
        case 13:
            return TryCommand(Chance(50) ? Cmd::FetchAllIncidents : Cmd::FetchAllProjects) ? "fetch all"
                                                                                           : "no fetching";
        case 14:
            if (Chance(70)) {
                const std::vector<ui::ChildWindow*> windows = KSMainFrame::Current()->Windows();
                if (windows.empty() || Chance(30))
                    return TryCommand(Cmd::Close) ? "close a window" : "no window";
                KSMainFrame::Current()->Area().setActiveSubWindow(PickFrom(windows));
                return "activate a window";
            }
            return TryCommand(Cmd::WindowIncidents) ? "toggle the incidents" : "no incidents window";
        default:
            if (!TryCommand(Cmd::Logoff))
                return TryCommand(Cmd::Logon) ? "log on" : "no logon";
            if (!IsEnabled(Cmd::Logoff))
                Trigger(Cmd::Logon);
            return "log off and on";
        }
    }

    std::string Edit(KSEntity entity)
    {
        QWidget& window = ActiveWindow();
        const std::string text = "Edit " + std::to_string(++m_made);
        switch (entity) {
        case KSEntity::Incident:
            switch (Pick(4)) {
            case 0:
                Type(window, "subject", text);
                return "edit a subject";
            case 1:
                Trigger(Cmd::IncidentDescriptionPage);
                Type(window, "text", text);
                return "edit a description";
            case 2:
                Trigger(Cmd::IncidentAttributesPage);
                Choose(window, "status", PickFrom(ItemsOf(window, "status")));
                return "choose a status";
            default: {
                const std::vector<std::string> projects = ItemsOf(window, "project");
                if (projects.empty())
                    return "no project to choose";
                Choose(window, "project", PickFrom(projects));
                return "choose a project";
            }
            }
        case KSEntity::Project:
            if (Chance(30)) {
                Type(window, "name", "Soak" + std::to_string(m_made));
                return "rename a project";
            }
            Trigger(Cmd::ProjectDescriptionPage);
            Type(window, "text", text);
            return "describe a project";
        case KSEntity::Contact:
            Trigger(Cmd::ContactAddressPage);
            Type(window, "city", text);
            return "move a contact";
        default:
            Trigger(Cmd::AccountDescriptionPage);
            Type(window, "text", text);
            return "describe an account";
        }
    }

    std::string Relate(KSEntity entity)
    {
        if (entity == KSEntity::Incident)
            return TryCommand(Chance(50) ? Cmd::AttachContacts : Cmd::AttachIncidents)
                       ? "relate to an incident"
                       : "no relating";
        if (entity == KSEntity::Project)
            return TryCommand(Chance(50) ? Cmd::AttachIncidents : Cmd::AttachAccount) ? "relate to a project"
                                                                                      : "no relating";
        if (entity == KSEntity::Account)
            return TryCommand(Chance(50) ? Cmd::AttachContacts : Cmd::AttachProjects) ? "relate to an account"
                                                                                      : "no relating";
        return TryCommand(Cmd::AttachIncidents) ? "relate to a contact" : "no relating";
    }

    std::string Detach(KSEntity entity)
    {
        struct Page {
            KSEntity entity;
            const ui::Command& page;
            const ui::Command& detach;
        };
        static const Page pages[] = {
            {KSEntity::Incident, Cmd::IncidentDocumentsPage, Cmd::DetachDocuments},
            {KSEntity::Incident, Cmd::IncidentContactsPage, Cmd::DetachContacts},
            {KSEntity::Incident, Cmd::IncidentIncidentsPage, Cmd::DetachIncidents},
            {KSEntity::Project, Cmd::ProjectIncidentsPage, Cmd::DetachIncidents},
            {KSEntity::Project, Cmd::ProjectAccountPage, Cmd::DetachAccount},
            {KSEntity::Account, Cmd::AccountContactsPage, Cmd::DetachContacts},
            {KSEntity::Account, Cmd::AccountProjectsPage, Cmd::DetachProjects},
            {KSEntity::Contact, Cmd::ContactIncidentsPage, Cmd::DetachIncidents},
        };
        std::vector<const Page*> offered;
        for (const Page& page : pages) {
            if (page.entity == entity)
                offered.push_back(&page);
        }
        const Page& page = *PickFrom(offered);
        Trigger(page.page);
        QWidget& window = ActiveWindow();
        if (FindControl(window, "related")) {
            const std::size_t rows = ItemsOf(window, "related").size();
            if (rows == 0)
                return "nothing attached";
            SelectRows(window, "related", {Pick(rows)});
        }
        return TryCommand(page.detach) ? "detach" : "nothing to detach";
    }

    bool Answer(QDialog& dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
            const QString text = box->text();
            if (std::ranges::none_of(Questions,
                                     [&](const char* question) { return text.contains(question); }))
                return false;
            QAbstractButton* no =
                box->button(box->button(QMessageBox::NoToAll) ? QMessageBox::NoToAll : QMessageBox::No);
            QAbstractButton* answer = m_leaving && no ? no : PickFrom(box->buttons());
            m_answers += "; " + ui::FromQt(text.section('\n', 0, 0)) + " " + ui::FromQt(answer->text());
            answer->click();
            return true;
        }
        const std::string name = dialog.objectName().toStdString();
        m_answers += "; " + name;
        if (name == "logonDialog") {
            Choose(dialog, "dataSource", database.Name());
            Type(dialog, "user", TestDatabase::Administrator);
            Type(dialog, "password", TestDatabase::Password);
            Click(dialog, "ok");
        } else if (Chance(15)) {
            dialog.reject();
        } else if (name == "documentAttachments") {
            const std::filesystem::path file =
                Scratch() / "files" / ("file " + std::to_string(++m_made) + ".txt");
            if (!core::WriteFile(file, "attached in step " + std::to_string(m_made)))
                throw std::runtime_error("No file to attach");
            Type(dialog, "fileName", file.native());
            Press("Return");
            Click(dialog, "ok");
        } else if (name == "listDialog" || dialog.windowTitle() == "Relate Documents") {
            const std::size_t offered = ItemsOf(dialog, "records").size();
            if (offered == 0)
                dialog.reject();
            else {
                SelectRows(dialog, "records", {Pick(offered)});
                Click(dialog, "ok");
            }
        } else {
            return false;
        }
        return true;
    }

    std::mt19937 m_random;
    int m_made = 0;
    std::string m_answers; ///< Of the step under way.

protected:
    bool m_leaving = false;
};

INSTANTIATE_TEST_SUITE_P(, Soak, BothDatabases(), DatabaseName);

TEST_P(Soak, RandomStepsLeaveAConsistentDatabase)
{
    Run(FromEnvironment("KORVANE_SOAK_SEED", DefaultSeed),
        FromEnvironment("KORVANE_SOAK_STEPS", DefaultSteps));
    // Whatever is left unsaved is given up at the exit; what was stored must hold together.
    m_leaving = true;
    Exit();
    ExpectConsistent();
}

} // namespace
