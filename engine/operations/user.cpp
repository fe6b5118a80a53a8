#include "records/user.h"
#include "engine/operations/keys.h"
#include "engine/rows/usertables.h"
#include "engine/texts.h"
#include "platform/core/scopeexit.h"
#include "platform/core/text.h"
#include "records/project.h"
#include "records/util/paths.h"

#include <algorithm>

namespace {

/// From the columns ProjectName and GroupID.
std::unique_ptr<KSSecurity> EntryOf(const odbc::Row& row)
{
    return std::make_unique<KSSecurity>(std::string(row[0].text), std::string(row[1].text));
}

void FetchSecurity(KEDatabase& database, const KSUser& user, KSSecurityList& entries, KSGroupList* groups,
                   KEFlags flags)
{
    KSGroupList delivered;
    const KETargets targets{.list = &delivered, .lookup = groups, .flags = flags};
    KERowReader reader(database, KEGroupSecurity);
    const auto take = [&](const odbc::Row& row) {
        auto& group = static_cast<KSGroup&>(*reader.Take(row, targets));
        KSSecurity& entry = entries.AddNew();
        entry.ProjectName = row[KEGroupSecurity.ColumnCount()].text;
        entry.GroupID = group.GroupID;
        entry.Group = &group;
        MarkStored(entry, RecordBit::OwnRow);
    };
    KEGroupSecurity.Select(
        database,
        Join("Project_Security",
             "Group_Security.GroupID = Project_Security.GroupID AND Project_Security.UserID = ? ORDER BY "
             "Project_Security.ProjectName, Group_Security.GroupID",
             user.UserID),
        take, ",Project_Security.ProjectName");
}

void FetchSecurityWithoutGroup(KEDatabase& database, const KSUser& user, KSSecurityList& entries)
{
    database.Query("SELECT ProjectName, GroupID FROM Project_Security",
                   Where("UserID = ? AND GroupID NOT IN (SELECT GroupID FROM Group_Security)", user.UserID),
                   [&](const odbc::Row& row) { MarkStored(entries.Adopt(EntryOf(row)), RecordBit::OwnRow); });
}

void ReloadSecurity(KEDatabase& database, KSUser& user)
{
    KSSecurityList entries;
    FetchSecurity(database, user, entries, nullptr, 0);
    user.GetSecurity().DeleteAll();
    user.GetSecurity().TakeOverAll(entries);
    MarkStored(user, KSUser::Part::Security);
}

/// An entry follows its project when it is renamed, so one on a path that is neither a project nor above
/// one was meant for a project that is gone. An empty path is that of the incidents in no project. A restore
/// puts back what was stored, entries of deleted projects among them.
void RequireProject(KEDatabase& database, const std::string& path, KEFlags flags)
{
    if (path.empty() || (flags & KEFlag::Restore))
        return;
    bool found = false;
    const auto note = [&](const odbc::Row& row) { found = found || IsPathWithin(row[0].text, path); };
    database.Query("SELECT Name FROM Project", Where("Name = ?", path), note);
    if (!found)
        database.Query("SELECT Name FROM Project", {}, note);
    if (!found)
        Refuse(KESqlState::NoReferent, core::Format(KEText::NoProject, path.c_str()));
}

/// Adds those of the user's entries that are not among the `stored` ones. Returns whether the user holds
/// every entry that is stored now.
bool AddSecurity(KEDatabase& database, const KSUser& user, KSSecurityList& stored, KEFlags flags)
{
    KSSecurityList held;
    for (const KSSecurity& entry : user.GetSecurity()) {
        // The project that an entry links may have been renamed since the entry was read.
        const KSSecurity& row =
            held.Adopt(std::make_unique<KSSecurity>(entry.Project ? entry.Project->Name : entry.ProjectName,
                                                    entry.Group ? entry.Group->GroupID : entry.GroupID));
        if (stored.Find(row))
            continue;
        RequireProject(database, row.ProjectName, flags);
        database.Execute("INSERT INTO Project_Security (UserID,ProjectName,GroupID) VALUES (?,?,?)",
                         {user.UserID, CheckedText("ProjectName", row.ProjectName, KSProject::PathLimit),
                          CheckedText("GroupID", row.GroupID, KSGroup::IdLimit)});
        stored.Adopt(CopyOf(row));
    }
    return std::all_of(stored.begin(), stored.end(), [&](const KSSecurity& row) { return held.Find(row); });
}

void DeleteSecurity(KEDatabase& database, const KSUser& user, const KESelection& selection)
{
    database.Execute("DELETE FROM Project_Security", {}, selection.Or(KEUser.ByKey(user)));
}

void RewriteSecurity(KEDatabase& database, KSUser& user, KEFlags flags)
{
    // A record whose entries were never read says nothing about the stored ones, so it can only add to them.
    KSSecurityList stored;
    const auto note = [&](const odbc::Row& row) { stored.Adopt(EntryOf(row)); };
    if (user.GetFlags() & KSUser::Part::Security)
        database.Query("SELECT ProjectName, GroupID FROM Project_Security", KEUser.ByKey(user), note);
    else
        DeleteSecurity(database, user, {});

    if (AddSecurity(database, user, stored, flags))
        user.ClearFlags(KSUser::Part::Security);
    user.ClearState(KSUser::Part::Security);
}

/// A modify by selection can give a user another id. Without their entries they would have every right.
void CarryRightsOver(KEDatabase& database, const KSUser& user, const KESelection& selection)
{
    std::vector<std::string> formerIds;
    database.Query("SELECT Users.UserID FROM Users", selection,
                   [&](const odbc::Row& row) { formerIds.emplace_back(row[0].text); });
    for (const std::string& id : formerIds) {
        database.Execute("UPDATE Project_Security SET UserID = ?", {user.UserID}, Where("UserID = ?", id));
        database.Execute("UPDATE Defaults SET AdministratorID = ?", {user.UserID},
                         Where("AdministratorID = ?", id));
    }
}

/// Returns whether there was a row.
bool ModifyOwnRow(KEDatabase& database, KSUser& user, const KESelection& selection)
{
    const core::ScopeExit restore([&user, given = user.Password] { user.Password = given; });
    if (user.Password == WithheldPassword)
        user.Password = StoredPassword(database, selection.Or(KEUser.ByKey(user)));
    if (selection.fromCaller)
        CarryRightsOver(database, user, selection);
    return ModifyRow(database, KEUser, user, selection);
}

/// The administrator's id and stamp with each of their entries; empty if there is no such user.
std::vector<std::string> AdministratorsAccount(KEDatabase& database)
{
    std::vector<std::string> cells;
    database.Query("SELECT Users.UserID, ts, ProjectName, GroupID FROM Defaults "
                   "JOIN Users ON Users.UserID = AdministratorID "
                   "LEFT JOIN Project_Security ON Project_Security.UserID = Users.UserID ORDER BY 3, 4",
                   {}, [&](const odbc::Row& row) {
                       for (const odbc::Cell& cell : row)
                           cells.emplace_back(cell.text);
                   });
    return cells;
}

/// The writing frame for users. Whoever has no security entry may manage users, but only the administrator
/// changes the administrator's account, and only a caller's transaction, as of a load, may take it away.
/// The outcome is what is tested, because a selection can reach that account in any number of ways.
int WriteUser(KSUser* user, Action action, const char* selection, KEFlags flags, const KEEngine::Steps& steps)
{
    return Write(KEUser, user, action, selection, flags, [&](KEDatabase& database) {
        const std::vector<std::string> before = AdministratorsAccount(database);
        steps(database);
        const std::vector<std::string> after = AdministratorsAccount(database);
        if (after != before &&
            (!Engine().CurrentUser().Administrator || (after.empty() && Engine().ChecksRights())))
            throw KEFailure{KEResult::NoRight};
    });
}

void MarkAdministrator(KEDatabase& database, KSUser& user)
{
    std::optional<bool> named;
    database.Query("SELECT AdministratorID FROM Defaults", {},
                   [&](const odbc::Row& row) { named = user.HasName(row[0].text); });
    // Without its Defaults row the data source holds no Korvane database, as much as without the table.
    if (!named)
        throw KEFailure{KEResult::NoTable};
    user.Administrator = *named;
}

} // namespace

int KEInsertUser(KSUser* user, KEFlags flags)
{
    return WriteUser(user, Action::Insert, nullptr, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow) {
            if (user->Password == WithheldPassword)
                user->Lock();
            InsertRow(database, KEUser, *user);
        }
        if (flags & KEUserSet::Security) {
            KSSecurityList stored;
            AddSecurity(database, *user, stored, flags);
            MarkStored(*user, KSUser::Part::Security);
        }
    });
}

int KEModifyUser(KSUser* user, const char* selection, KEFlags flags)
{
    return WriteUser(user, Action::Modify, selection, flags, [&](KEDatabase& database) {
        // Entries under the record's own id would belong to no row that the caller chose.
        if (flags & KEFlag::OwnRow) {
            if (!ModifyOwnRow(database, *user, selection))
                return;
        } else {
            RequireRow(database, KEUser, *user);
        }
        if (flags & (KEFlag::OwnRow | KEUserSet::Security))
            RewriteSecurity(database, *user, flags);
    });
}

int KEDeleteUser(KSUser* user, const char* selection, KEFlags flags)
{
    return WriteUser(user, Action::Delete, selection, flags, [&](KEDatabase& database) {
        if (flags & (KEFlag::OwnRow | KEUserSet::Security)) {
            DeleteSecurity(database, *user, selection);
            user->SetFlags(KSUser::Part::Security);
        }
        if (flags & KEFlag::OwnRow)
            DeleteRow(database, KEUser, *user, selection);
    });
}

int KEFetchUser(KSUser* user, KSUserList* lookup, const char* selection, KEFlags flags)
{
    return Read({user}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow) {
            FetchRow(database, KEUser, *user, lookup, selection, flags);
            MarkAdministrator(database, *user);
        }
        if (flags & KEUserSet::Security)
            ReloadSecurity(database, *user);
    });
}

int KEFetchUsers(KSUserList* list, KSUserList* lookup, const char* selection, KEFlags flags)
{
    return Read({list}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow)
            FetchRows(database, KEUser, *list, lookup, selection, flags);
        if (flags & KEUserSet::Security)
            for (KSUser& user : *list)
                ReloadSecurity(database, user);
    });
}

int KEFetchUserSecurity(KSUser* user, KSSecurityList* entries, KSGroupList* groups, KEFlags flags)
{
    return Read({user, entries}, [&](KEDatabase& database) {
        if (!(flags & KEUserSet::Security))
            return;
        FetchSecurity(database, *user, *entries, groups, flags);
        if (flags & KEUserSet::WithoutGroup)
            FetchSecurityWithoutGroup(database, *user, *entries);
        MarkStored(*user, KSUser::Part::Security);
    });
}
