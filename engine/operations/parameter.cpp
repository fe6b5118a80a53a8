#include "records/parameter.h"
#include "engine/operations/frames.h"
#include "engine/rows/configurationtables.h"
#include "engine/texts.h"
#include "platform/core/text.h"

namespace {

/// Runs the operation on the table of a kind, or reports that there is none.
template <class Operation>
int OnTable(int kind, const void* subject, Operation operation)
{
    if (const KETable* table = KEParameter(kind))
        return operation(*table);
    return Read({subject}, [kind](KEDatabase&) {
        Refuse(KESqlState::NoTable, core::Format(KEText::NoParameterKind, kind));
    });
}

} // namespace

int KEInsertParameter(KSParameter* parameter, int kind, KEFlags flags)
{
    return OnTable(kind, parameter,
                   [&](const KETable& table) { return InsertEntity(table, parameter, flags); });
}

int KEModifyParameter(KSParameter* parameter, int kind, const char* selection, KEFlags flags)
{
    return OnTable(kind, parameter,
                   [&](const KETable& table) { return ModifyEntity(table, parameter, selection, flags); });
}

int KEDeleteParameter(KSParameter* parameter, int kind, const char* selection, KEFlags flags)
{
    return OnTable(kind, parameter,
                   [&](const KETable& table) { return DeleteEntity(table, parameter, selection, flags); });
}

int KEFetchParameter(KSParameter* parameter, KSParameterList* lookup, int kind, const char* selection,
                     KEFlags flags)
{
    return OnTable(kind, parameter, [&](const KETable& table) {
        return FetchEntity(table, parameter, lookup, selection, flags);
    });
}

int KEFetchParameters(KSParameterList* list, KSParameterList* lookup, int kind, const char* selection,
                      KEFlags flags)
{
    // New values always belong to the list passed.
    return OnTable(kind, list, [&](const KETable& table) {
        return FetchEntities(table, list, lookup, selection, flags & ~KEFlag::AddToLookup);
    });
}
