// The one server or client of a process, whose thread ends before anything that it uses.
#pragma once

#include "platform/core/scopeexit.h"

#include <unistd.h>

template <class Service>
Service& KNInstance()
{
    static Service service;

    // The destructor above comes too late for a program that just exits: statics and ODBC drivers that were
    // set up after it are gone by then. The exiting thread's own variables are destroyed before them all.
    if (gettid() == getpid()) {
        thread_local const core::ScopeExit stopFirst([] { service.Stop(); });
    }
    return service;
}
