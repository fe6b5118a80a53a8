#include "engine/rows/usertables.h"

#include "engine/datasource/storedpassword.h"
#include "engine/engine.h"
#include "records/notifytrigger.h"
#include "records/user.h"

namespace {

KEColumn UserIdColumn()
{
    return KEColumn::Text("UserID", &KSUser::UserID, KSUser::IdLimit).Optional().Identifying();
}

KEColumn PasswordColumn()
{
    KEColumn column = KEColumn::Text("Password", &KSUser::Password, KSUser::PasswordLimit).Optional();
    column.get = [getPlain = column.get](const KSRecord& user) {
        odbc::Value value = getPlain(user);
        if (auto* password = std::get_if<std::string>(&value))
            *password = datasource::ScramblePassword(*password);
        return value;
    };
    column.set = [](KSRecord& record, odbc::Cell cell) {
        auto& user = static_cast<KSUser&>(record);
        const KSUser& reader = Engine().CurrentUser();
        if (reader.Administrator || reader.IsSameKey(user))
            user.Password = datasource::UnscramblePassword(cell.text);
        else
            user.Password = WithheldPassword;
    };
    return column;
}

KETableOf<KSUser> MembersTable(std::string name)
{
    return KETableOf<KSUser>({.name = std::move(name),
                              .columns = {UserIdColumn(), KEColumn::LongText("\"When\"", &KSUser::When)}});
}

KEColumn PermissionColumn(std::string name, std::int32_t bit)
{
    // A group without a value has only the sign bit, which is no permission.
    const auto get = [bit](const KSRecord& group) {
        return static_cast<const KSGroup&>(group).Permissions & bit ? 1 : 0;
    };
    const auto set = [bit](KSRecord& group, odbc::Cell cell) {
        std::int32_t& permissions = static_cast<KSGroup&>(group).Permissions;
        permissions = (permissions & ~NullInt & ~bit) | (cell.Integer() == 1 ? bit : 0);
    };
    return {{std::move(name), KSColumnType::YesNo}, get, set};
}

std::vector<KEColumn> GroupColumns()
{
    const std::pair<std::string, KSGuarded> entities[] = {{"Account", KSGuarded::Account},
                                                          {"Contact", KSGuarded::Contact},
                                                          {"Incident", KSGuarded::Incident},
                                                          {"Project", KSGuarded::Project}};
    const std::pair<std::string, KSRights> rights[] = {{"Insert", Right::Insert},
                                                       {"Delete", Right::Delete},
                                                       {"Modify", Right::Modify},
                                                       {"Fetch", Right::Fetch}};

    std::vector<KEColumn> columns{
        KEColumn::Text("GroupID", &KSGroup::GroupID, KSGroup::IdLimit).Identifying()};
    for (const auto& [entityName, entity] : entities)
        for (const auto& [rightName, right] : rights)
            columns.push_back(PermissionColumn(entityName + rightName, PermissionBits(entity, right)));
    columns.push_back(KEColumn::Stamp());
    return columns;
}

const KETableOf<KSUser> Users({
    .name = "Users",
    .columns = {UserIdColumn(), PasswordColumn(), KEColumn::Stamp()},
    .guard = KEGuard::Writes,
    .versioned = true,
    .byKey = [](const KSUser& user) { return Where("UserID = ?", user.UserID); },
    .change =
        [](const KSUser& user) {
            return KEChange{NotifyType::User, user.UserID, user.UserID};
        },
});

const KETableOf<KSGroup> Groups({
    .name = "Group_Security",
    .columns = GroupColumns(),
    .guard = KEGuard::Writes,
    .versioned = true,
    .byKey = [](const KSGroup& group) { return Where("GroupID = ?", group.GroupID); },
    .change =
        [](const KSGroup& group) {
            return KEChange{NotifyType::Group, group.GroupID, group.GroupID};
        },
});

const KETableOf<KSUser> IncidentUsers = MembersTable("Incident_Users");
const KETableOf<KSUser> ProjectUsers = MembersTable("Project_Users");

} // namespace

const KETable& KEUser = Users;
const KETable& KEGroupSecurity = Groups;
const KETable& KEIncidentUser = IncidentUsers;
const KETable& KEProjectUser = ProjectUsers;

std::string StoredPassword(KEDatabase& database, const KESelection& selection)
{
    std::string password;
    database.Query("SELECT Users.Password FROM Users", selection,
                   [&](const odbc::Row& row) { password = datasource::UnscramblePassword(row[0].text); });
    return password;
}
