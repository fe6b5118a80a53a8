// The Defaults row and the six lookup lists that go with it.
#include "records/configuration.h"
#include "engine/operations/frames.h"
#include "engine/rows/configurationtables.h"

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

/// Values that the configuration holds stay the same records, since others may refer to them.
void ReloadParameters(KEDatabase& database, KSConfiguration& configuration, int kind)
{
    KSParameterList& held = configuration.GetParameters(kind);
    KSParameterList stored;
    FetchSet(database, *KEParameter(kind), stored, &held, {}, KEFlag::Refresh);
    for (KSParameter& parameter : held)
        if (!stored.Contains(parameter))
            held.Remove(parameter);
    configuration.AddParameters(kind, stored);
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
            for (KSParameter& parameter : configuration->GetParameters(kind)) {
                RememberWords(database, parameter);
                InsertRow(database, *KEParameter(kind), parameter);
            }
        }
        MarkStored(*configuration, RecordBit::OwnRow);
    });
}

int KEDeleteConfiguration(KSConfiguration* configuration, const char* selection, KEFlags flags)
{
    return Write(KEDefaults, configuration, Action::Delete, selection, flags, [&](KEDatabase& database) {
        const bool ownRow = flags & KEFlag::OwnRow;
        // A selection that comes with the own row names columns of Defaults, which the lists do not have.
        for (const int kind : SelectedKinds(ownRow ? KEFlag::Sets : flags))
            KEParameter(kind)->Delete(database, ownRow ? nullptr : selection);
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
        Check(KEDeleteConfiguration(configuration, nullptr, lists));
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
