// Moving everything that names a user or a lookup value over to another, before the first is deleted.
#include "engine/operations/frames.h"
#include "engine/rows/configurationtables.h"
#include "engine/rows/customertables.h"
#include "engine/rows/incidenttables.h"
#include "engine/rows/notifytables.h"
#include "engine/rows/projecttables.h"
#include "engine/rows/usertables.h"
#include "platform/core/text.h"
#include "records/records.h"

namespace {

template <class Record>
struct Reference {
    const char* column;
    std::string Record::*field;
};

struct Replacement {
    KEDatabase& database;
    std::string from;
    std::string to;

    /// Each row that the user may see goes through its entity's modify, to get a stamp and a trigger.
    template <class Record>
    void In(const KETable& table, int (*modify)(Record*, const char*, KEFlags),
            std::initializer_list<Reference<Record>> references) const
    {
        KESelection naming;
        for (const auto& reference : references) {
            naming.text += (naming.text.empty() ? "WHERE " : " OR ") + std::string(reference.column) + " = ?";
            naming.values.emplace_back(from);
        }
        KSTypedList<Record> records;
        FetchSet(database, table, records, nullptr, naming, 0);

        for (Record& record : records) {
            for (const auto& reference : references)
                if (core::EqualNoCase(record.*reference.field, from))
                    record.*reference.field = to;
            Check(modify(&record, nullptr, KEFlag::Row));
        }
    }

    void InIncidents(Reference<KSIncident> reference) const { In(KEIncident, KEModifyIncident, {reference}); }

    void InLinks(const std::string& table, const std::string& start, const std::string& end) const
    {
        // Two records that are linked with both types are left with one link.
        if (!core::EqualNoCase(from, to)) {
            const auto same = [&](const std::string& column) {
                return " AND Other." + column + " = " + table + "." + column;
            };
            database.Execute("DELETE FROM " + table, {},
                             Where("RelatedType = ? AND EXISTS (SELECT 1 FROM " + table +
                                       " Other WHERE Other.RelatedType = ?" + same(start) + same(end) + ")",
                                   from, to));
        }
        database.Execute("UPDATE " + table + " SET RelatedType = ?",
                         {CheckedText("RelatedType", to, KSParameter::NameLimit)},
                         Where("RelatedType = ?", from));
    }
};

void ReplaceValue(const Replacement& replace, int kind)
{
    switch (kind) {
    case ParameterKind::ContactType:
        return replace.In(KEContact, KEModifyContact, {{"ContactType", &KSContact::ContactType}});
    case ParameterKind::RelationType:
        replace.InLinks("Project_Projects", "ProjectName", "RelatedProjectName");
        return replace.InLinks("Incident_Incidents", "IncidentID", "RelatedIncidentID");
    case ParameterKind::Category:
        return replace.InIncidents({"Category", &KSIncident::Category});
    case ParameterKind::Priority:
        return replace.InIncidents({"Priority", &KSIncident::Priority});
    case ParameterKind::Severity:
        return replace.InIncidents({"Severity", &KSIncident::Severity});
    case ParameterKind::Status:
        return replace.InIncidents({"Status", &KSIncident::Status});
    }
}

} // namespace

int KEReplaceUser(KSUser* user, KSUser* replacement, int, KEFlags)
{
    if (!user || !replacement)
        return KEResult::NullArgument;
    const auto permitted = [&] { return IsPermitted(KEUser, *user, Right::Delete); };
    return Engine().Write(permitted, [&](KEDatabase& database) {
        if (!Engine().CurrentUser().Administrator)
            database.Query("SELECT 1 FROM Defaults", Where("AdministratorID = ?", user->UserID),
                           [](const odbc::Row&) { throw KEFailure{KEResult::NoRight}; });

        const Replacement replace{database, user->UserID, replacement->UserID};
        replace.In(KEIncident, KEModifyIncident,
                   {{"RequestID", &KSIncident::RequestID},
                    {"ChangeID", &KSIncident::ChangeID},
                    {"AssignID", &KSIncident::AssignID}});
        replace.In(KEProject, KEModifyProject, {{"Lead", &KSProject::Lead}});
        replace.In(KEAccount, KEModifyAccount, {{"UserID", &KSAccount::UserID}});
        replace.In(KENotify, KEModifyNotify, {{"DestinationID", &KSNotify::DestinationID}});
    });
}

int KEReplaceParameter(KSParameter* value, KSParameter* replacement, int kind, int, KEFlags)
{
    if (!value || !replacement)
        return KEResult::NullArgument;
    // The lookup lists are guarded like the configuration that they belong to.
    const auto permitted = [&] { return IsPermitted(KEDefaults, *value, Right::Delete); };
    return Engine().Write(permitted, [&](KEDatabase& database) {
        ReplaceValue({database, value->Name, replacement->Name}, kind);
    });
}
