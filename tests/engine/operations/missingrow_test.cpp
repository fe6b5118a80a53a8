#include "records/notifytrigger.h"
#include "tests/engine/enginetest.h"

#include <algorithm>
#include <array>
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
        for (KSRecord* record : Records())
            record->ClearFlags(RecordBit::All);
    }

    std::array<KSRecord*, 9> Records()
    {
        return {&account, &contact, &group, &incident, &project, &report, &user, &parameter, &notification};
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

TEST_P(MissingRows, AreNeitherChangedNorAnnouncedThroughASelectionOfNone)
{
    Absent gone;
    KSConfiguration configuration;
    ASSERT_EQ(KEFetchConfiguration(&configuration, nullptr, KEFlag::Row), 0);
    // Members, which no write may store under the records' own keys.
    gone.incident.AddContact(gone.contact);
    gone.incident.GetSources().AddNew().Name = "$/main.cpp";
    KSAttachedDocument& document = gone.incident.GetDocuments().AddNew();
    document.DocumentID = "log.000";
    document.Name = "log.txt";
    gone.account.AddContact(gone.contact);
    gone.project.AddVersion(std::make_unique<KSVersion>()).VersionName = "v1";
    gone.user.AddSecurityEntry(std::make_unique<KSSecurity>("/", "Gone"));
    TakeTriggers();
    // Each write takes a stamp of the counters; nothing else may change.
    const auto before = database.Contents();
    const auto changedRows = [&] {
        std::vector<std::string> changed;
        std::ranges::set_symmetric_difference(database.Contents(), before, std::back_inserter(changed));
        std::erase_if(changed, [](const std::string& row) { return row.starts_with("defaults: "); });
        return changed;
    };

    const char* none = " WHERE 1 = 0";
    constexpr KEFlags whole = KEFlag::Row | KEFlag::Sets;
    const struct {
        const char* what;
        std::function<int()> operation;
    } cases[] = {
        {"modify account", [&] { return KEModifyAccount(&gone.account, none, whole); }},
        {"delete account", [&] { return KEDeleteAccount(&gone.account, none, whole); }},
        {"modify contact", [&] { return KEModifyContact(&gone.contact, none, whole); }},
        {"delete contact", [&] { return KEDeleteContact(&gone.contact, none, whole); }},
        {"modify group", [&] { return KEModifyGroup(&gone.group, none, whole); }},
        {"delete group", [&] { return KEDeleteGroup(&gone.group, none, whole); }},
        {"modify incident", [&] { return KEModifyIncident(&gone.incident, none, KEFlag::Row); }},
        {"incident's history",
         [&] { return KEModifyIncident(&gone.incident, none, KEFlag::Row | KEIncidentSet::History); }},
        {"incident's sets", [&] { return KEModifyIncident(&gone.incident, none, KEIncidentSet::Contacts); }},
        {"whole incident", [&] { return KEModifyIncident(&gone.incident, none, whole); }},
        {"delete incident", [&] { return KEDeleteIncident(&gone.incident, none, whole); }},
        {"modify project", [&] { return KEModifyProject(&gone.project, none, whole); }},
        {"delete project", [&] { return KEDeleteProject(&gone.project, none, whole); }},
        {"modify report", [&] { return KEModifyReport(&gone.report, none, whole); }},
        {"delete report", [&] { return KEDeleteReport(&gone.report, none, whole); }},
        {"modify user", [&] { return KEModifyUser(&gone.user, none, KEFlag::Row); }},
        {"delete user", [&] { return KEDeleteUser(&gone.user, none, whole); }},
        {"modify parameter",
         [&] { return KEModifyParameter(&gone.parameter, ParameterKind::Status, none, whole); }},
        {"delete parameter",
         [&] { return KEDeleteParameter(&gone.parameter, ParameterKind::Status, none, whole); }},
        {"modify configuration", [&] { return KEModifyConfiguration(&configuration, none, KEFlag::Row); }},
    };
    // As never read, so that the stamp test does not look for them by their keys.
    const auto unread = [&] {
        for (KSRecord* record : gone.Records())
            record->SetFlags(RecordBit::NotStored);
    };
    for (const auto& c : cases) {
        unread();
        EXPECT_EQ(c.operation(), KEResult::Ok) << c.what;
        EXPECT_THAT(TakeTriggers(), testing::IsEmpty()) << c.what;
        EXPECT_THAT(changedRows(), testing::IsEmpty()) << c.what;
    }

    database.Execute("INSERT INTO Account (Code) VALUES ('Here')");
    unread();
    EXPECT_EQ(KEDeleteAccount(&gone.account, " WHERE Code = 'Here'", whole), KEResult::Ok);
    EXPECT_THAT(TakeTriggers(), testing::SizeIs(1));
}

} // namespace
