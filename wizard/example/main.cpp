// makeexample SOURCE TARGET: turns the readable source of an example into a data-set file. The source's
// own first lines describe its form.
#include "engine/dataset/dataset.h"
#include "platform/core/files.h"
#include "platform/core/text.h"
#include "records/records.h"
#include "records/util/datetime.h"
#include "wizard/model/inifile.h"

#include <cstdio>
#include <map>
#include <sstream>

namespace {

using Cells = std::vector<std::string>;

/// Each value of a key, split at "|".
std::vector<Cells> Rows(const KWIniSection& section, std::string_view key)
{
    std::vector<Cells> rows;
    for (const KWIniSection::Entry& entry : section.entries) {
        if (entry.key != key)
            continue;
        Cells& cells = rows.emplace_back();
        std::istringstream text(entry.value);
        for (std::string cell; std::getline(text, cell, '|');)
            cells.emplace_back(core::Trim(cell));
    }
    return rows;
}

/// The values of a key that is repeated for the sake of short lines, as one text.
std::string Paragraph(const KWIniSection& section, std::string_view key)
{
    std::string text;
    for (const Cells& row : Rows(section, key))
        text += (text.empty() ? "" : " ") + row.at(0);
    return text;
}

template <class List>
auto& Named(const List& list, const std::string& name)
{
    if (auto* record = list.FindByName(name))
        return *record;
    throw std::runtime_error("nothing is named " + name);
}

template <class List>
auto& Numbered(const List& list, const std::string& id)
{
    if (auto* record = list.FindById(std::stoi(id)))
        return *record;
    throw std::runtime_error("nothing has the number " + id);
}

void ReadConfiguration(const KWIniSection& section, KSDataSet& set)
{
    set.Configuration.ConfigurationID = 1;
    set.Configuration.AdministratorID = section.Value("Administrator");
    const char* const keys[] = {"ContactType", "RelationType", "Category", "Priority", "Severity", "Status"};
    for (int kind = 0; kind < ParameterKind::StoredCount; ++kind) {
        for (double weight = 0; const Cells& row : Rows(section, keys[kind])) {
            KSParameter& parameter = set.Configuration.GetParameters(kind)->AddNew();
            parameter.Name = row.at(0);
            parameter.Description = row.at(1);
            parameter.Weight = ++weight;
        }
    }
}

void ReadGroup(const KWIniSection& section, KSDataSet& set)
{
    const std::map<char, KSRights> letters{
        {'i', Right::Insert}, {'d', Right::Delete}, {'m', Right::Modify}, {'f', Right::Fetch}};
    KSGroup& group = set.Groups.AddNew();
    group.GroupID = section.Value("Name");
    group.Permissions = 0;
    for (const auto& [key, entity] : {std::pair{"Accounts", KSGuarded::Account},
                                      {"Contacts", KSGuarded::Contact},
                                      {"Incidents", KSGuarded::Incident},
                                      {"Projects", KSGuarded::Project}}) {
        for (const char letter : section.Value(key))
            group.Permissions |= PermissionBits(entity, letters.at(letter));
    }
}

void ReadUser(const KWIniSection& section, KSDataSet& set)
{
    KSUser& user = set.Users.AddNew();
    user.UserID = section.Value("Name");
    user.Lock();
    for (const Cells& row : Rows(section, "Rights")) {
        user.AddSecurityEntry(std::make_unique<KSSecurity>(Named(set.Projects, row.at(0)).Name,
                                                           Named(set.Groups, row.at(1)).GroupID));
    }
}

void ReadAccount(const KWIniSection& section, KSDataSet& set)
{
    KSAccount& account = set.Accounts.AddNew();
    account.Code = section.Value("Code");
    account.Name = section.Value("Name");
    account.UserID = section.Value("Representative");
    account.Rate = std::stod(section.Value("Rate"));
    account.Description = Paragraph(section, "Description");

    const Cells address = Rows(section, "Address").at(0);
    for (const Cells& row : Rows(section, "Contact")) {
        KSContact& contact = set.Contacts.AddNew();
        contact.ContactID = std::stoi(row.at(0));
        using C = KSContact;
        for (std::size_t i = 1; auto field : {&C::FirstName, &C::LastName, &C::Title, &C::ContactType,
                                              &C::PrimaryPhone, &C::Email})
            contact.*field = row.at(i++);
        for (std::size_t i = 0; auto field : {&C::Address, &C::City, &C::State, &C::Zip, &C::Country})
            contact.*field = address.at(i++);
        contact.Company = account.Name;
        account.AddContact(contact);
    }
}

void ReadProject(const KWIniSection& section, KSDataSet& set)
{
    KSProject& project = set.Projects.AddNew();
    project.SetPath(section.Value("Path"));
    project.Lead = section.Value("Lead");
    project.Description = Paragraph(section, "Description");
    for (const Cells& row : Rows(section, "Account"))
        project.AccountCode = Named(set.Accounts, row.at(0)).Code;
    for (const Cells& row : Rows(section, "Related"))
        project.AddRelatedProject(Named(set.Projects, row.at(0)), row.at(1));

    // A project has the versions of its parent, and then its own.
    project.LinkParent(set.Projects);
    if (const KSProject* parent = project.GetParent()) {
        for (const KSVersion& version : parent->GetVersions())
            project.AddVersion(CopyOf(version));
    }
    for (const Cells& row : Rows(section, "Version")) {
        KSVersion& version = project.AddVersion(std::make_unique<KSVersion>());
        version.VersionName = row.at(0);
        version.Description = row.at(1);
    }
}

void ReadHistory(const KWIniSection& section, const KSDataSet& set, KSIncident& incident)
{
    for (const Cells& step : Rows(section, "Step")) {
        incident.ChangeDate = KSDateTime::Parse(step.at(0));
        incident.ChangeID = Named(set.Users, step.at(1)).UserID;
        incident.Status = Named(*set.Configuration.GetParameters(ParameterKind::Status), step.at(2)).Name;
        if (incident.RequestID.empty()) {
            incident.RequestID = incident.ChangeID;
            incident.StartDate = incident.ChangeDate;
        }
        if (step.size() > 3) {
            incident.AssignID = Named(set.Users, step[3]).UserID;
            incident.AssignDate = incident.ChangeDate;
        }
        incident.AddHistoryRecord(CopyOf(incident));
    }
}

void ReadIncident(const KWIniSection& section, KSDataSet& set)
{
    KSIncident& incident = set.Incidents.AddNew();
    incident.IncidentID = std::stoi(section.Value("Number"));
    incident.Subject = section.Value("Subject");
    incident.Description = Paragraph(section, "Description");
    incident.WorkAround = Paragraph(section, "WorkAround");
    incident.Resolution = Paragraph(section, "Resolution");

    const Cells place = Rows(section, "Project").at(0);
    incident.SetProject(Named(set.Projects, place.at(0)));
    incident.SetVersion(Named(incident.GetProject()->GetVersions(), place.at(1)));

    const Cells kind = Rows(section, "Kind").at(0);
    incident.Category = Named(*set.Configuration.GetParameters(ParameterKind::Category), kind.at(0)).Name;
    incident.Priority = Named(*set.Configuration.GetParameters(ParameterKind::Priority), kind.at(1)).Name;
    incident.Severity = Named(*set.Configuration.GetParameters(ParameterKind::Severity), kind.at(2)).Name;

    for (const Cells& row : Rows(section, "Contact"))
        incident.AddContact(Numbered(set.Contacts, row.at(0)));
    for (const Cells& row : Rows(section, "Related"))
        incident.AddRelatedIncident(Numbered(set.Incidents, row.at(0)), row.at(1));
    ReadHistory(section, set, incident);
}

void MakeExample(const char* source, const char* target)
{
    const std::map<std::string, void (*)(const KWIniSection&, KSDataSet&)> readers{
        {"configuration", ReadConfiguration},
        {"group", ReadGroup},
        {"user", ReadUser},
        {"account", ReadAccount},
        {"project", ReadProject},
        {"incident", ReadIncident}};
    KSDataSet set;
    for (const KWIniSection& section : ParseIni(core::ReadFile(source).value()))
        readers.at(section.name)(section, set);
    if (set.Create(target) != KSResult::Ok)
        throw std::runtime_error(std::string("cannot write ") + target);
}

} // namespace

int main(int argc, char** argv)
try {
    if (argc != 3)
        throw std::runtime_error("usage: makeexample SOURCE TARGET");
    MakeExample(argv[1], argv[2]);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "makeexample: %s\n", error.what());
    return EXIT_FAILURE;
}
