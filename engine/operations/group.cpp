#include "records/group.h"
#include "engine/operations/keys.h"
#include "engine/rows/usertables.h"

int KEInsertGroup(KSGroup* group, KEFlags flags)
{
    return InsertEntity(KEGroupSecurity, group, flags);
}

int KEModifyGroup(KSGroup* group, const char* selection, KEFlags flags)
{
    return Write(KEGroupSecurity, group, Action::Modify, selection, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        const auto storedId = StoredKey(database, KEGroupSecurity, "GroupID", *group, selection);
        ModifyRow(database, KEGroupSecurity, *group, selection);
        // Without their entries the members would have every right.
        if (storedId && *storedId != group->GroupID)
            ReplaceKey(database, "Project_Security", "GroupID", *storedId, group->GroupID);
    });
}

int KEDeleteGroup(KSGroup* group, const char* selection, KEFlags flags)
{
    return Write(KEGroupSecurity, group, Action::Delete, selection, flags, [&](KEDatabase& database) {
        if (!(flags & KEFlag::OwnRow))
            return;
        database.Execute("DELETE FROM Project_Security", {},
                         KESelection(selection).Or(KEGroupSecurity.ByKey(*group)));
        DeleteRow(database, KEGroupSecurity, *group, selection);
    });
}

int KEFetchGroup(KSGroup* group, KSGroupList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntity(KEGroupSecurity, group, lookup, selection, flags);
}

int KEFetchGroups(KSGroupList* list, KSGroupList* lookup, const char* selection, KEFlags flags)
{
    return FetchEntities(KEGroupSecurity, list, lookup, selection, flags);
}
