#include "tests/notify/client/failingcurrentuser.h"

#include "engine/kordata.h"

#include <atomic>
#include <dlfcn.h>

namespace {

std::atomic<int> failure = KEResult::Ok;

} // namespace

FailingCurrentUser::FailingCurrentUser(int result)
{
    failure = result;
}

FailingCurrentUser::~FailingCurrentUser()
{
    failure = KEResult::Ok;
}

// A program's own definitions take precedence over those of its libraries.
int KECurrentUser(KSUser** user)
{
    if (const int result = failure)
        return result;
    static const auto engines = reinterpret_cast<int (*)(KSUser**)>(dlsym(RTLD_NEXT, "KECurrentUser"));
    return engines(user);
}
