// Loaded with LD_PRELOAD, makes a program's fcntl() refuse the locks of an open file description, as a
// system without them does.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>

typedef int (*Fcntl)(int, int, ...);

static int Pass(const char* name, int descriptor, int command, void* argument)
{
    if (command == F_OFD_GETLK || command == F_OFD_SETLK || command == F_OFD_SETLKW) {
        errno = EINVAL;
        return -1;
    }
    const Fcntl system = (Fcntl)dlsym(RTLD_NEXT, name);
    return system(descriptor, command, argument);
}

/* The C library has the call under both names. */
#define PASS_ON(name)                                                                                        \
    int name(int descriptor, int command, ...)                                                               \
    {                                                                                                        \
        va_list arguments;                                                                                   \
        va_start(arguments, command);                                                                        \
        void* argument = va_arg(arguments, void*);                                                           \
        va_end(arguments);                                                                                   \
        return Pass(#name, descriptor, command, argument);                                                   \
    }

PASS_ON(fcntl)
PASS_ON(fcntl64)
