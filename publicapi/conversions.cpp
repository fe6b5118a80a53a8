#include "publicapi/conversions.h"

#include "platform/core/text.h"
#include "records/records.h"
#include "records/util/datetime.h"

static_assert(KI_NULL_INT == NullInt && KI_NULL_DOUBLE == NullDouble);

namespace {

// Each structure's fields are listed once, and copied by one of these three.

struct In {
    void Text(const char* buffer, std::int16_t, auto& field) const { field = core::View(buffer); }
    void Date(const char* buffer, std::int16_t, KSTime& field) const
    {
        field = KSDateTime::Parse(core::View(buffer));
    }
    void Number(auto value, auto& field) const { field = value; }
};

/// A text without a capacity is not given.
struct InByCapacity : In {
    void Text(const char* buffer, std::int16_t capacity, auto& field) const
    {
        if (capacity > 0)
            field = core::View(buffer);
    }
};

struct Out {
    void Text(char* buffer, std::int16_t capacity, std::string_view field) const
    {
        core::CopyToBuffer(field, buffer, capacity);
    }

    void Date(char* buffer, std::int16_t capacity, KSTime field) const
    {
        if (capacity > 0)
            Text(buffer, capacity, KSDateTime::FormatTime(field));
    }

    void Number(auto& value, const auto& field) const { value = field; }
};

void AccountFields(auto copy, auto& info, auto& account)
{
    copy.Text(info.Code, info.CodeCapacity, account.Code);
    copy.Text(info.Name, info.NameCapacity, account.Name);
    copy.Text(info.UserID, info.UserIDCapacity, account.UserID);
    copy.Text(info.Description, info.DescriptionCapacity, account.Description);
    copy.Number(info.Rate, account.Rate);
}

void ContactFields(auto copy, auto& info, auto& contact)
{
    copy.Number(info.ContactID, contact.ContactID);
    copy.Text(info.FirstName, info.FirstNameCapacity, contact.FirstName);
    copy.Text(info.LastName, info.LastNameCapacity, contact.LastName);
    copy.Text(info.Address, info.AddressCapacity, contact.Address);
    copy.Text(info.City, info.CityCapacity, contact.City);
    copy.Text(info.State, info.StateCapacity, contact.State);
    copy.Text(info.Zip, info.ZipCapacity, contact.Zip);
    copy.Text(info.Region, info.RegionCapacity, contact.Region);
    copy.Text(info.Country, info.CountryCapacity, contact.Country);
    copy.Text(info.Company, info.CompanyCapacity, contact.Company);
    copy.Text(info.Department, info.DepartmentCapacity, contact.Department);
    copy.Text(info.Title, info.TitleCapacity, contact.Title);
    copy.Text(info.PrimaryPhone, info.PrimaryPhoneCapacity, contact.PrimaryPhone);
    copy.Text(info.SecondaryPhone, info.SecondaryPhoneCapacity, contact.SecondaryPhone);
    copy.Text(info.Pager, info.PagerCapacity, contact.Pager);
    copy.Text(info.FaxNumber, info.FaxNumberCapacity, contact.FaxNumber);
    copy.Text(info.Email, info.EmailCapacity, contact.Email);
    copy.Text(info.Description, info.DescriptionCapacity, contact.Description);
    copy.Text(info.ContactType, info.ContactTypeCapacity, contact.ContactType);
}

void IncidentFields(auto copy, auto& info, auto& incident)
{
    copy.Number(info.IncidentID, incident.IncidentID);
    copy.Text(info.ProjectName, info.ProjectNameCapacity, incident.ProjectName);
    copy.Text(info.VersionName, info.VersionNameCapacity, incident.VersionName);
    copy.Text(info.IncidentName, info.IncidentNameCapacity, incident.IncidentName);
    copy.Text(info.Subject, info.SubjectCapacity, incident.Subject);
    copy.Text(info.Description, info.DescriptionCapacity, incident.Description);
    copy.Text(info.Resolution, info.ResolutionCapacity, incident.Resolution);
    copy.Text(info.WorkAround, info.WorkAroundCapacity, incident.WorkAround);
    copy.Text(info.RequestID, info.RequestIDCapacity, incident.RequestID);
    copy.Text(info.AssignID, info.AssignIDCapacity, incident.AssignID);
    copy.Text(info.ChangeID, info.ChangeIDCapacity, incident.ChangeID);
    copy.Date(info.StartDate, info.StartDateCapacity, incident.StartDate);
    copy.Date(info.AssignDate, info.AssignDateCapacity, incident.AssignDate);
    copy.Date(info.ChangeDate, info.ChangeDateCapacity, incident.ChangeDate);
    copy.Text(info.Category, info.CategoryCapacity, incident.Category);
    copy.Text(info.Status, info.StatusCapacity, incident.Status);
    copy.Text(info.Priority, info.PriorityCapacity, incident.Priority);
    copy.Text(info.Severity, info.SeverityCapacity, incident.Severity);
}

void ProjectFields(auto copy, auto& info, auto& project)
{
    copy.Text(info.Name, info.NameCapacity, project.Name);
    copy.Text(info.Description, info.DescriptionCapacity, project.Description);
    copy.Text(info.Lead, info.LeadCapacity, project.Lead);
    copy.Text(info.AccountCode, info.AccountCodeCapacity, project.AccountCode);
}

void UserFields(auto copy, auto& info, auto& user)
{
    copy.Text(info.UserID, info.UserIDCapacity, user.UserID);
}

void GroupFields(auto copy, auto& info, auto& group)
{
    copy.Text(info.GroupID, info.GroupIDCapacity, group.GroupID);
    copy.Number(info.Rights, group.Permissions);
}

void ParameterFields(auto copy, auto& info, auto& parameter)
{
    copy.Text(info.Name, info.NameCapacity, parameter.Name);
    copy.Text(info.Description, info.DescriptionCapacity, parameter.Description);
    copy.Number(info.Weight, parameter.Weight);
}

} // namespace

void ToRecord(const KIAccountInfo& info, KSAccount& account)
{
    AccountFields(In{}, info, account);
}

void ToStructure(const KSAccount& account, KIAccountInfo& info)
{
    AccountFields(Out{}, info, account);
}

void ToRecord(const KIContactInfo& info, KSContact& contact)
{
    ContactFields(In{}, info, contact);
}

void ToStructure(const KSContact& contact, KIContactInfo& info)
{
    ContactFields(Out{}, info, contact);
}

void ToRecord(const KIIncidentInfo& info, KSIncident& incident)
{
    IncidentFields(In{}, info, incident);
}

void ToStructure(const KSIncident& incident, KIIncidentInfo& info)
{
    IncidentFields(Out{}, info, incident);
}

void ToRecord(const KIProjectInfo& info, KSProject& project)
{
    ProjectFields(InByCapacity{}, info, project);
    if (info.VersionNameCapacity > 0) {
        auto version = std::make_unique<KSVersion>();
        version->VersionName = core::View(info.VersionName);
        project.AddVersion(std::move(version));
    }
}

void ToStructure(const KSProject& project, KIProjectInfo& info)
{
    ProjectFields(Out{}, info, project);
    if (const KSVersionList& versions = project.GetVersions(); !versions.IsEmpty()) {
        const KSVersion& last = *versions.GetAt(versions.GetCount() - 1);
        core::CopyToBuffer(last.VersionName, info.VersionName, info.VersionNameCapacity);
    }
}

void ToRecord(const KIUserInfo& info, KSUser& user)
{
    UserFields(InByCapacity{}, info, user);
}

void ToStructure(const KSUser& user, KIUserInfo& info)
{
    UserFields(Out{}, info, user);
}

void ToRecord(const KIGroupInfo& info, KSGroup& group)
{
    GroupFields(InByCapacity{}, info, group);
}

void ToStructure(const KSGroup& group, KIGroupInfo& info)
{
    GroupFields(Out{}, info, group);
}

void ToRecord(const KIParameterInfo& info, KSParameter& parameter)
{
    ParameterFields(InByCapacity{}, info, parameter);
}

void ToStructure(const KSParameter& parameter, KIParameterInfo& info)
{
    ParameterFields(Out{}, info, parameter);
}

void ToStructure(const KSVersion& version, KIVersionInfo& info)
{
    core::CopyToBuffer(version.VersionName, info.VersionName, info.VersionNameCapacity);
    core::CopyToBuffer(version.ProjectName, info.ProjectName, info.ProjectNameCapacity);
    core::CopyToBuffer(version.Description, info.Description, info.DescriptionCapacity);
}
