// Several operations of the engine as one: all of them are kept, or none.
#pragma once

#include "engine/kordata.h"
#include "platform/core/guarded.h"

/// Commits when `work` returns KEResult::Ok, and rolls back on any other result or an exception. Returns the
/// first failure. The engine tests no rights meanwhile.
template <class Work>
int KEInTransaction(Work work)
{
    if (const int begun = KEBeginTransaction())
        return begun;
    const int result = core::Guarded(KEResult::Failed, work);
    const int ended = KEEndTransaction(result != KEResult::Ok);
    return result != KEResult::Ok ? result : ended;
}
