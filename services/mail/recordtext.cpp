#include "services/mail/recordtext.h"

#include "records/account.h"
#include "records/contact.h"
#include "records/group.h"
#include "records/incident.h"
#include "records/project.h"
#include "records/user.h"
#include "records/util/datetime.h"
#include "services/mail/texts.h"

#include <ostream>

using namespace RecordText;

namespace {

void Line(std::ostream& out, std::string_view label, std::string_view value = {})
{
    out << label << value << '\n';
}

void LineIfSet(std::ostream& out, std::string_view label, std::string_view value)
{
    if (!value.empty())
        Line(out, label, value);
}

/// Empty when `text` is.
std::string Followed(const std::string& text, const char* separator)
{
    return text.empty() ? text : text + separator;
}

void PersonLine(std::ostream& out, std::string_view label, const std::string& user, KSTime time)
{
    Line(out, label, Followed(user, "\t\t") + KSDateTime::FormatTime(time));
}

void SectionIfSet(std::ostream& out, std::string_view title, std::string_view text)
{
    if (!text.empty())
        KSWriteTextHeading(out, title) << text << "\n\n";
}

std::string NumberOf(const KSIncident& incident)
{
    if (!incident.IncidentName.empty())
        return incident.IncidentName;
    return incident.IncidentID == NullInt ? Unassigned : std::to_string(incident.IncidentID);
}

} // namespace

std::ostream& KSWriteTextHeading(std::ostream& out, std::string_view title)
{
    return out << Frame << title << Frame << '\n';
}

std::ostream& KSWriteTextBanner(std::ostream& out)
{
    return KSWriteTextHeading(out, Banner);
}

std::ostream& KSWriteIncidentSummary(std::ostream& out, const KSIncident& incident)
{
    KSWriteTextHeading(out, Section::Attributes);
    Line(out, Label::Incident, NumberOf(incident));
    return out;
}

std::ostream& KSWriteIncidentText(std::ostream& out, const KSIncident& incident)
{
    KSWriteIncidentSummary(out, incident);
    LineIfSet(out, Label::Project, incident.ProjectName);
    LineIfSet(out, Label::Version, incident.VersionName);
    out << '\n';
    LineIfSet(out, Label::Status, incident.Status);
    LineIfSet(out, Label::Priority, incident.Priority);
    LineIfSet(out, Label::Severity, incident.Severity);
    LineIfSet(out, Label::Category, incident.Category);
    out << '\n';
    PersonLine(out, Label::Requested, incident.RequestID, incident.StartDate);
    PersonLine(out, Label::Assigned, incident.AssignID, incident.AssignDate);
    PersonLine(out, Label::Changed, incident.ChangeID, incident.ChangeDate);
    out << '\n';
    SectionIfSet(out, Section::Subject, incident.Subject);
    SectionIfSet(out, Section::Description, incident.Description);
    SectionIfSet(out, Section::Resolution, incident.Resolution);
    SectionIfSet(out, Section::WorkAround, incident.WorkAround);
    return out;
}

std::ostream& KSWriteAccountText(std::ostream& out, const KSAccount& account)
{
    KSWriteTextHeading(out, Section::Attributes);
    Line(out, Label::Account, account.Name);
    Line(out, Label::Code, account.Code);
    Line(out, Label::RepID, account.UserID);
    return KSWriteTextHeading(out, Section::Description) << account.Description << '\n';
}

std::ostream& KSWriteContactText(std::ostream& out, const KSContact& contact)
{
    KSWriteTextHeading(out, Section::Address);
    Line(out, Label::Name, contact.FullName());
    Line(out, Label::Title, contact.Title);
    Line(out, Label::Department, contact.Department);
    Line(out, Label::Company, contact.Company);
    Line(out, Label::Address);
    out << contact.Address << '\n'
        << Followed(contact.City, ",") << Followed(contact.State, " ") << Followed(contact.Zip, " ")
        << contact.Country << "\n\n";
    KSWriteTextHeading(out, Section::Contact);
    Line(out, Label::PrimaryPhone, contact.PrimaryPhone);
    Line(out, Label::SecondaryPhone, contact.SecondaryPhone);
    Line(out, Label::Email, contact.Email);
    Line(out, Label::Fax, contact.FaxNumber);
    Line(out, Label::Pager, contact.Pager);
    return KSWriteTextHeading(out, Section::Description) << contact.Description << '\n';
}

std::ostream& KSWriteProjectText(std::ostream& out, const KSProject& project)
{
    KSWriteTextHeading(out, Section::Attributes);
    Line(out, Label::Project, project.Name);
    Line(out, Label::LeadID, project.Lead);
    Line(out, Label::Account, project.AccountCode);
    Line(out, Label::Version);
    for (const KSVersion& version : project.GetVersions())
        Line(out, "\t", version.VersionName);
    return KSWriteTextHeading(out, Section::Description) << project.Description << "\n\n";
}

std::ostream& KSWriteGroupText(std::ostream& out, const KSGroup& group)
{
    constexpr std::pair<KSGuarded, const char*> Entities[] = {{KSGuarded::Account, Label::Account},
                                                              {KSGuarded::Contact, Label::Contact},
                                                              {KSGuarded::Incident, Label::Incident},
                                                              {KSGuarded::Project, Label::Project}};
    constexpr std::pair<KSRights, const char*> Operations[] = {
        {Right::Insert, Insert}, {Right::Modify, Modify}, {Right::Fetch, Fetch}, {Right::Delete, Delete}};

    KSWriteTextHeading(out, Section::Attributes);
    Line(out, Label::GroupID, group.GroupID);
    KSWriteTextHeading(out, Section::Permissions);
    for (const auto& [entity, label] : Entities) {
        for (const auto& [right, operation] : Operations)
            Line(out << operation, label, RightsIn(group.Permissions, entity) & right ? Yes : No);
    }
    return out;
}

std::ostream& KSWriteUserText(std::ostream& out, const KSUser& user)
{
    KSWriteTextHeading(out, Section::Attributes);
    Line(out, Label::UserID, user.UserID);
    return out;
}
