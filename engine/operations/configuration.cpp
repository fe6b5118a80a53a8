// The Defaults row and the six lookup lists that go with it.
#include "records/configuration.h"
#include "engine/operations/frames.h"
#include "engine/rows/configurationtables.h"

#include <algorithm>

namespace {

std::vector<int> SelectedKinds(KEFlags flags)
{
    using namespace ParameterKind;
    std::vector<int> kinds;
    if (flags & KEConfigurationSet::ContactTypes)
        kinds.push_back(ContactType);
    if (flags & KEConfigurationSet::IncidentTypes)
        kinds.insert(kinds.end(), {Category, Priority, Severity, Status});
    if (flags & (KEConfigurationSet::IncidentTypes | KEConfigurationSet::RelationTypes))
        kinds.push_back(RelationType);
    return kinds;
}

bool WasRead(const KSConfiguration& configuration, int kind)
{
    return !(configuration.GetFlags() & KSConfiguration::ListPart(kind));
}

/// Those of the lists in `flags` that the record holds as read, every kind of them.
KEFlags ReadLists(const KSConfiguration& configuration, KEFlags flags)
{
    KEFlags read = 0;
    for (const KEFlags list : {KEConfigurationSet::ContactTypes, KEConfigurationSet::IncidentTypes,
                               KEConfigurationSet::RelationTypes}) {
        const std::vector<int> kinds = SelectedKinds(flags & list);
        if (!kinds.empty() &&
            std::ranges::all_of(kinds, [&](int kind) { return WasRead(configuration, kind); }))
            read |= list;
    }
    return read;
}

std::size_t CountRows(KEDatabase& database, const KETable& table)
{
    std::size_t count = 0;
    database.Query("SELECT COUNT(*) FROM " + table.Name(), {},
                   [&](const odbc::Row& row) { count = row[0].Integer().value_or(0); });
    return count;
}

/// Values that the configuration holds stay the same records, since others may refer to them.
void ReloadParameters(KEDatabase& database, KSConfiguration& configuration, int kind)
{
    KSParameterList& held = *configuration.GetParameters(kind);
    KSParameterList stored;
    FetchSet(database, *KEParameter(kind), stored, &held, {}, KEFlag::Refresh);
    for (KSParameter& parameter : held)
        if (!stored.Contains(parameter))
            held.Remove(parameter);
    configuration.AddParameters(kind, stored);
    MarkStored(configuration, KSConfiguration::ListPart(kind));
}

} // namespace

int KEInsertConfiguration(KSConfiguration* configuration, KEFlags flags)
{
    return Write(KEDefaults, configuration, Action::Insert, {}, flags, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow) {
            InsertRow(database, KEDefaults, *configuration);
            database.Counters().Merge();
        }
        for (const int kind : SelectedKinds(flags)) {
            const KETable& table = *KEParameter(kind);
            const KSParameterList& values = *configuration->GetParameters(kind);
            for (KSParameter& parameter : values) {
                RememberWords(database, parameter);
                InsertRow(database, table, parameter);
            }
            // The table may hold values that the record has never read.
            if (CountRows(database, table) == values.GetCount())
                MarkStored(*configuration, KSConfiguration::ListPart(kind));
        }
        MarkStored(*configuration, RecordBit::OwnRow);
    });
}

int KEDeleteConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags)
{
    return Write(KEDefaults, configuration, Action::Delete, selection, flags, [&](KEDatabase& database) {
        const bool ownRow = flags & KEFlag::OwnRow;
        // A selection that comes with the own row names columns of Defaults, which the lists do not have.
        for (const int kind : SelectedKinds(ownRow ? KEFlag::Sets : flags)) {
            KEParameter(kind)->Delete(database, ownRow ? nullptr : selection);
            configuration->SetFlags(KSConfiguration::ListPart(kind));
        }
        if (ownRow) {
            DeleteRow(database, KEDefaults, *configuration, selection);
            database.Counters().ForgetIds();
            database.Counters().Merge();
        }
    });
}

int KEModifyConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags)
{
    return Write(KEDefaults, configuration, Action::Modify, selection, flags, [&](KEDatabase& database) {
        const KEFlags lists = flags & ~KEFlag::OwnRow;
        const KEFlags readLists = ReadLists(*configuration, lists);
        Check(KEDeleteConfiguration(configuration, nullptr, readLists));
        // A list that was never read says nothing of the stored values, so it can only add to them.
        for (const int kind : SelectedKinds(lists & ~readLists)) {
            const KETable& table = *KEParameter(kind);
            for (const KSParameter& parameter : *configuration->GetParameters(kind))
                table.Delete(database, table.ByKey(parameter));
        }
        if (flags & KEFlag::OwnRow) {
            ModifyRow(database, KEDefaults, *configuration, selection);
            database.Counters().Merge();
        }
        Check(KEInsertConfiguration(configuration, lists));
    });
}

int KEFetchConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags)
{
    return Read({configuration}, [&](KEDatabase& database) {
        if (flags & KEFlag::OwnRow) {
            if (database.IsWriting())
                database.Counters().Store();
            FetchRow(database, KEDefaults, *configuration, nullptr, selection ? selection : "",
                     KEFlag::Refresh);
        }
        for (const int kind : SelectedKinds(flags))
            ReloadParameters(database, *configuration, kind);
        MarkStored(*configuration, RecordBit::OwnRow);
    });
}
