#include "desktop/interchange/datafile/columns.h"

#include "records/base/layout.h"
#include "records/records.h"
#include "records/util/datetime.h"

#include <array>
#include <charconv>
#include <cmath>

namespace {

using Value = const std::string_view*;

/// The number that the text begins with, or 0.
template <class Number>
Number LeadingNumber(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    text.remove_prefix(text.starts_with('+') ? 1 : 0);
    Number number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return std::isfinite(number) ? number : 0;
}

std::string AsText(const std::string& text)
{
    return text;
}

/// The fewest digits that read back as the same number.
template <class Number>
std::string AsText(Number number)
{
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr};
}

void Assign(std::string& field, std::string_view text)
{
    field = text;
}

template <class Number>
void Assign(Number& field, std::string_view text)
{
    field = LeadingNumber<Number>(text);
}

KSDataColumn Text(const char* name, const KSField& field)
{
    return {.name = name,
            .get =
                [field](const KSRecord& record) {
                    return field.IsNull(record)
                               ? std::string()
                               : field.Inspect(record, [](const auto& value) { return AsText(value); });
                },
            .set =
                [field](KSRecord& record, Value text) {
                    if (text)
                        field.Modify(record, [&](auto& value) { Assign(value, *text); });
                    else
                        field.SetNull(record);
                }};
}

KSDataColumn Number(const char* name, const KSField& field)
{
    KSDataColumn column = Text(name, field);
    column.quoted = false;
    return column;
}

KSDataColumn Date(const char* name, KSTime KSIncident::*date)
{
    return {.name = name,
            .get =
                [date](const KSRecord& incident) {
                    return KSDateTime::FormatTime(static_cast<const KSIncident&>(incident).*date);
                },
            .set =
                [date](KSRecord& incident, Value text) {
                    if (text)
                        static_cast<KSIncident&>(incident).*date = KSDateTime::Parse(*text);
                }};
}

/// A path that does not begin with a separator is given one.
KSDataColumn ProjectPath()
{
    KSDataColumn column = Text("Name", &KSProject::Name);
    column.set = [](KSRecord& record, Value text) {
        auto& project = static_cast<KSProject&>(record);
        project.SetPath({});
        if (text && !text->empty())
            project.SetName(*text);
    };
    return column;
}

/// Only the null text means that the user has no password. An empty field is one that was withheld.
KSDataColumn Password()
{
    KSDataColumn column = Text("Password", &KSUser::Password);
    column.set = [](KSRecord& record, Value text) {
        auto& user = static_cast<KSUser&>(record);
        if (text && text->empty())
            user.Lock();
        else
            user.Password = text ? *text : "";
    };
    return column;
}

KSDataColumn Permission(std::string name, std::int32_t bit)
{
    return {.name = std::move(name),
            .quoted = false,
            .get =
                [bit](const KSRecord& group) {
                    return static_cast<const KSGroup&>(group).Permissions & bit ? "1" : "0";
                },
            .set =
                [bit](KSRecord& group, Value text) {
                    std::int32_t& permissions = static_cast<KSGroup&>(group).Permissions;
                    const bool granted = text && LeadingNumber<std::int32_t>(*text) == 1;
                    permissions = (permissions & ~NullInt & ~bit) | (granted ? bit : 0);
                }};
}

std::vector<KSDataColumn> AccountColumns()
{
    using R = KSAccount;
    return {Text("Code", &R::Code), Text("Name", &R::Name), Text("UserID", &R::UserID),
            Text("Description", &R::Description), Number("Rate", &R::Rate)};
}

std::vector<KSDataColumn> ContactColumns()
{
    using R = KSContact;
    return {
        Number("ContactID", &R::ContactID),
        Text("FirstName", &R::FirstName),
        Text("LastName", &R::LastName),
        Text("Address", &R::Address),
        Text("City", &R::City),
        Text("State", &R::State),
        Text("Zip", &R::Zip),
        Text("Region", &R::Region),
        Text("Country", &R::Country),
        Text("Company", &R::Company),
        Text("Department", &R::Department),
        Text("Title", &R::Title),
        Text("PrimaryPhone", &R::PrimaryPhone),
        Text("SecondaryPhone", &R::SecondaryPhone),
        Text("Pager", &R::Pager),
        Text("FaxNumber", &R::FaxNumber),
        Text("Email", &R::Email),
        Text("Description", &R::Description),
        Text("ContactType", &R::ContactType),
    };
}

std::vector<KSDataColumn> IncidentColumns()
{
    using R = KSIncident;
    return {
        Number("IncidentID", &R::IncidentID), Text("ProjectName", &R::ProjectName),
        Text("VersionName", &R::VersionName), Text("Status", &R::Status),
        Text("Category", &R::Category),       Text("Priority", &R::Priority),
        Text("Severity", &R::Severity),       Text("IncidentName", &R::IncidentName),
        Text("Subject", &R::Subject),         Text("Description", &R::Description),
        Text("Resolution", &R::Resolution),   Text("WorkAround", &R::WorkAround),
        Text("RequestID", &R::RequestID),     Text("AssignID", &R::AssignID),
        Text("ChangeID", &R::ChangeID),       Date("StartDate", &R::StartDate),
        Date("AssignDate", &R::AssignDate),   Date("ChangeDate", &R::ChangeDate),
    };
}

/// In a file the description comes before the lead, unlike in the database.
std::vector<KSDataColumn> ProjectColumns()
{
    using R = KSProject;
    return {ProjectPath(), Text("Description", &R::Description), Text("Lead", &R::Lead),
            Text("AccountCode", &R::AccountCode)};
}

std::vector<KSDataColumn> GroupColumns()
{
    const char* const names[] = {
        "AccountCreate",  "AccountDelete",  "AccountModify",  "AccountFetch",
        "ContactCreate",  "ContactDelete",  "ContactModify",  "ContactFetch",
        "IncidentCreate", "IncidentDelete", "IncidentModify", "IncidentFetch",
        "ProjectInsert",  "ProjectDelete",  "ProjectModify",  "ProjectFetch",
    };
    std::vector<KSDataColumn> columns{Text("GroupID", &KSGroup::GroupID)};
    for (std::size_t bit = 0; bit < std::size(names); ++bit)
        columns.push_back(Permission(names[bit], 1 << bit));
    return columns;
}

std::vector<KSDataColumn> UserColumns()
{
    return {Text("UserID", &KSUser::UserID), Password()};
}

} // namespace

void KSDataColumn::Copy(const KSRecord& from, KSRecord& to) const
{
    const std::string text = get(from);
    const std::string_view value = text;
    set(to, text.empty() ? nullptr : &value);
}

const std::vector<KSDataColumn>& KSDataColumnsOf(KSDataTable table)
{
    static const std::array tables{AccountColumns(), ContactColumns(), IncidentColumns(),
                                   ProjectColumns(), GroupColumns(),   UserColumns()};
    return tables.at(static_cast<std::size_t>(table));
}

const KSDataColumn* KSColumnAt(KSDataTable table, KSColumnIndex index)
{
    const std::vector<KSDataColumn>& columns = KSDataColumnsOf(table);
    return index < columns.size() ? &columns[index] : nullptr;
}
