#include "records/notifytrigger.h"
#include "tests/engine/enginetest.h"

#include <functional>

namespace {

using MissingRows = EngineTest;
INSTANTIATE_TEST_SUITE_P(, MissingRows, BothDatabases(), DatabaseName);

/// The records name rows that are not there, and claim to have read them.
struct Absent {
    Absent()
    {
        account.Code = "Gone";
        contact.ContactID = 4242;
        group.GroupID = "Gone";
        incident.IncidentID = 4242;
        project.Name = "/Gone";
        report.Name = "Gone";
        user.UserID = "gone";
        parameter.Name = "Gone";
        notification.Stamp = 4242;
        for (KSRecord* record : std::initializer_list<KSRecord*>{
                 &account, &contact, &group, &incident, &project, &report, &user, &parameter, &notification})
            record->ClearFlags(RecordBit::All);
    }

    KSAccount account;
    KSContact contact;
    KSGroup group;
    KSIncident incident;
    KSProject project;
    KSReport report{ReportEntity::Incidents};
    KSUser user;
    KSParameter parameter;
    KSNotify notification;
};

TEST_P(MissingRows, AreNotChangedByTheirOwnKey)
{
    Absent gone;
    const auto before = database.Contents();
    const struct {
        const char* what;
        std::function<int()> operation;
    } cases[] = {
        {"modify account", [&] { return KEModifyAccount(&gone.account, nullptr, KEFlag::Row); }},
        {"delete account", [&] { return KEDeleteAccount(&gone.account, nullptr, KEFlag::Row); }},
        {"account's contacts",
         [&] { return KEModifyAccount(&gone.account, nullptr, KEAccountSet::Contacts); }},
        {"modify contact", [&] { return KEModifyContact(&gone.contact, nullptr, KEFlag::Row); }},
        {"delete contact", [&] { return KEDeleteContact(&gone.contact, nullptr, KEFlag::Row); }},
        {"modify group", [&] { return KEModifyGroup(&gone.group, nullptr, KEFlag::Row); }},
        {"delete group", [&] { return KEDeleteGroup(&gone.group, nullptr, KEFlag::Row); }},
        {"modify incident", [&] { return KEModifyIncident(&gone.incident, nullptr, KEFlag::Row); }},
        {"delete incident", [&] { return KEDeleteIncident(&gone.incident, nullptr, KEFlag::Row); }},
        {"incident's contacts",
         [&] { return KEModifyIncident(&gone.incident, nullptr, KEIncidentSet::Contacts); }},
        {"modify project", [&] { return KEModifyProject(&gone.project, nullptr, KEFlag::Row); }},
        {"delete project", [&] { return KEDeleteProject(&gone.project, nullptr, KEFlag::Row); }},
        {"modify report", [&] { return KEModifyReport(&gone.report, nullptr, KEFlag::Row); }},
        {"delete report", [&] { return KEDeleteReport(&gone.report, nullptr, KEFlag::Row); }},
        {"modify user", [&] { return KEModifyUser(&gone.user, nullptr, KEFlag::Row); }},
        {"delete user", [&] { return KEDeleteUser(&gone.user, nullptr, KEFlag::Row); }},
        {"modify parameter",
         [&] { return KEModifyParameter(&gone.parameter, ParameterKind::Status, nullptr, KEFlag::Row); }},
        {"delete parameter",
         [&] { return KEDeleteParameter(&gone.parameter, ParameterKind::Status, nullptr, KEFlag::Row); }},
        {"modify notification", [&] { return KEModifyNotify(&gone.notification, nullptr, KEFlag::Row); }},
        {"delete notification", [&] { return KEDeleteNotify(&gone.notification, nullptr, KEFlag::Row); }},
        {"delete trigger", [&] { return KEDeleteNotifyTrigger(&gone.notification, nullptr, KEFlag::Row); }},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.operation(), KEResult::NoRow) << c.what;
    EXPECT_TRUE(database.Contents() == before);
}

} // namespace
