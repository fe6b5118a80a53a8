// The pages that list a record's related records, in the windows of every entity.
#include "tests/desktop/client/entities/entitywindowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>

namespace {

/// An incident related to another and to a contact; a project related to another and to an account, which
/// has the contact too.
class RelatedPages : public EntityWindowTest {
protected:
    RelatedPages()
        : tools(StoreProject("/Tools")),
          crash(StoreIncident("Crash", tools)),
          ann(StoreContact("Ann", "Lee")),
          harbor(StoreAccount("HARBOR", "Harborlight Marine Supply"))
    {
        crash.AddRelatedIncident(StoreIncident("Typo", tools), "Related");
        crash.AddContact(ann);
        crash.SetState(KSIncident::Part::RelatedIncidents | KSIncident::Part::Contacts);
        tools.AddRelatedProject(StoreProject("/Docs"), "Related");
        tools.SetAccount(harbor);
        tools.SetState(KSProject::Part::RelatedProjects | KSProject::Part::Account);
        harbor.AddContact(ann);
        harbor.SetState(KSAccount::Part::Contacts);
        for (KSRecord* record : std::initializer_list<KSRecord*>{&crash, &tools, &harbor})
            EXPECT_TRUE(App().Modify(*record));
    }

    /// Opens the record's window on that page.
    static QWidget& OpenOn(KSRecord& record, const ui::Command& page)
    {
        Open(record);
        Trigger(page);
        Settle();
        return ActiveWindow();
    }

    KSProject& tools;
    KSIncident& crash;
    KSContact& ann;
    KSAccount& harbor;
};

TEST_F(RelatedPages, TheDeleteKeyBreaksNoLinkAndDeletesOnlyAfterTheUsualQuestion)
{
    const struct {
        KSRecord& record;
        const ui::Command& page;
        const char* message;
        Answer answer;
    } cases[] = {
        {crash, Cmd::IncidentIncidentsPage, "Break the relationship", Answer::Ok},
        {tools, Cmd::ProjectProjectsPage, "Break the relationship", Answer::Ok},
        {crash, Cmd::IncidentContactsPage, "Deleting Contact", Answer::No},
        {ann, Cmd::ContactIncidentsPage, "Deleting Incident", Answer::No},
        {tools, Cmd::ProjectIncidentsPage, "Deleting Incident", Answer::No},
        {harbor, Cmd::AccountProjectsPage, "Deleting Project", Answer::No},
        {harbor, Cmd::AccountContactsPage, "Deleting Contact", Answer::Yes},
    };
    for (const auto& c : cases) {
        QWidget& window = OpenOn(c.record, c.page);
        const std::string where = ui::FromQt(window.windowTitle()) + " " + std::string(c.page.text.View());
        const std::vector<std::string> rows = ItemsOf(window, "related");
        SelectRows(window, "related", {0});
        if (c.answer == Answer::Ok)
            ExpectDialog(ui::FromQt(QApplication::applicationDisplayName()), [&c](QDialog& box) {
                EXPECT_EQ(static_cast<QMessageBox&>(box).text(), c.message);
                Screenshot(box, "related-delete-key");
                static_cast<QMessageBox&>(box).button(QMessageBox::Ok)->click();
            });
        else
            ExpectMessage(c.message, c.answer);
        Press("Del");
        VerifyExpectations();
        if (c.answer != Answer::Yes) {
            EXPECT_EQ(ItemsOf(window, "related"), rows) << where;
            EXPECT_FALSE(c.record.GetState()) << where;
        }
    }
    EXPECT_EQ(database.Count("Contact"), 0);
    EXPECT_EQ(database.Count("Incident_Incidents"), 1);
    EXPECT_EQ(database.Count("Project_Projects"), 1);
}

TEST_F(RelatedPages, EachPageNamesItsButtons)
{
    const struct {
        KSRecord& record;
        const ui::Command& page;
        std::vector<std::string> buttons; // Attach, Detach, Launch
    } cases[] = {
        {crash, Cmd::IncidentContactsPage, {"Attach...", "Detach", "Launch"}},
        {crash, Cmd::IncidentIncidentsPage, {"Attach...", "Detach...", "Launch..."}},
        {crash, Cmd::IncidentDocumentsPage, {"Attach...", "Detach", "Launch..."}},
        {tools, Cmd::ProjectProjectsPage, {"Attach...", "Detach...", "Launch..."}},
        {tools, Cmd::ProjectIncidentsPage, {"Attach...", "Detach", "Launch..."}},
        {tools, Cmd::ProjectAccountPage, {"Attach...", "Detach", "Launch"}},
        {harbor, Cmd::AccountContactsPage, {"Attach...", "Detach...", "Launch..."}},
        {harbor, Cmd::AccountProjectsPage, {"Attach...", "Detach...", "Launch..."}},
        {ann, Cmd::ContactIncidentsPage, {"Attach...", "Detach", "Launch..."}},
    };
    for (const auto& c : cases) {
        const QWidget& window = OpenOn(c.record, c.page);
        const std::string name = ui::FromQt(window.windowTitle()) + " " + std::string(c.page.text.View());
        std::vector<std::string> buttons;
        for (const char* button : {"attach", "detach", "launch"})
            buttons.push_back(TextOf(window, button));
        EXPECT_EQ(buttons, c.buttons) << name;
        Screenshot(Frame(),
                   "related-" + QString::fromStdString(name).remove('&').replace('/', ' ').toStdString());
    }
}

} // namespace
