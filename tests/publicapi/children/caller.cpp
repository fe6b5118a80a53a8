// caller LIBRARY DATASOURCE PASSWORD FILE STEP...: a program with SQLite connections of its own that loads
// korlink at run time, as a plugin host or a script's foreign-function module does. It takes the steps in
// turn and says on standard output what failed:
//   hideproc   leaves /proc behind in a mount namespace of its own; ends with 77 when it cannot
//   load       loads LIBRARY
//   own=SQL    runs SQL on its own connection to FILE
//   logon      logs the administrator on to DATASOURCE, connected until it ends
//   save=N     inserts N accounts through korlink
//   pry        opens and closes FILE and its journals, as a library that looks into a folder would
//   busy       keeps a thread of its own reading FILE on another connection
//   quiet      stops that thread
//   ready      says "ready" and waits to be killed
#include "publicapi/korlink.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <thread>

#include <dlfcn.h>
#include <fcntl.h>
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

namespace {

constexpr int CannotHideProc = 77;

struct Korlink {
    decltype(&KILogon) logon = nullptr;
    decltype(&KIInsertAccount) insertAccount = nullptr;
};

bool WriteTo(const char* path, const std::string& text)
{
    const int file = open(path, O_WRONLY);
    const bool written = file >= 0 && write(file, text.data(), text.size()) == ssize_t(text.size());
    if (file >= 0)
        close(file);
    return written;
}

/// A mount namespace of its own: directly where the process may, as root, and otherwise inside a user
/// namespace of its own in which its user is root.
bool OwnMountNamespace()
{
    if (unshare(CLONE_NEWNS) == 0)
        return true;
    const std::string user = std::to_string(getuid());
    const std::string group = std::to_string(getgid());
    return unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 && WriteTo("/proc/self/setgroups", "deny") &&
           WriteTo("/proc/self/uid_map", "0 " + user + " 1") &&
           WriteTo("/proc/self/gid_map", "0 " + group + " 1");
}

bool HideProc()
{
    return OwnMountNamespace() && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount("none", "/proc", "tmpfs", 0, nullptr) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
        return 1;
    const std::string library = argv[1];
    std::string dataSource = argv[2], user = "admin", password = argv[3];
    const std::string file = argv[4];
    sqlite3* own = nullptr;
    Korlink korlink;
    std::jthread reader;
    int saved = 0;

    for (int index = 5; index < argc; ++index) {
        const std::string_view step = argv[index];
        if (step == "hideproc") {
            if (!HideProc()) {
                std::perror("no mount namespace");
                return CannotHideProc;
            }
        } else if (step == "load") {
            void* handle = dlopen(library.c_str(), RTLD_NOW);
            if (!handle) {
                std::printf("load failed: %s\n", dlerror());
                return 1;
            }
            korlink = {reinterpret_cast<decltype(&KILogon)>(dlsym(handle, "KILogon")),
                       reinterpret_cast<decltype(&KIInsertAccount)>(dlsym(handle, "KIInsertAccount"))};
        } else if (step.starts_with("own=")) {
            if (!own && sqlite3_open_v2(file.c_str(), &own, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
                return 1;
            if (sqlite3_exec(own, argv[index] + 4, nullptr, nullptr, nullptr) != SQLITE_OK)
                std::printf("own failed: %s: %s\n", argv[index] + 4, sqlite3_errmsg(own));
        } else if (step == "logon") {
            KILogonInfo info{.DataSource = dataSource.data(),
                             .UserID = user.data(),
                             .Password = password.data(),
                             .DataSourceCapacity = static_cast<int16_t>(dataSource.size() + 1),
                             .UserIDCapacity = static_cast<int16_t>(user.size() + 1),
                             .PasswordCapacity = static_cast<int16_t>(password.size() + 1),
                             .Flags = KI_LOGON_QUIET | KI_LOGON_KEEP_CONNECTION};
            if (const int result = korlink.logon(&info); result != KI_OK)
                std::printf("logon failed: %d\n", result);
        } else if (step.starts_with("save=")) {
            for (int count = std::stoi(argv[index] + 5); count > 0; --count) {
                std::string code = "Saved" + std::to_string(++saved);
                KIAccountInfo account{.Code = code.data(), .Rate = KI_NULL_DOUBLE};
                if (const int result = korlink.insertAccount(&account); result != KI_OK) {
                    std::printf("save %d failed: %d\n", saved, result);
                    break;
                }
            }
        } else if (step == "pry") {
            for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
                const int descriptor = open((file + suffix).c_str(), O_RDONLY | O_CLOEXEC);
                if (descriptor >= 0)
                    close(descriptor);
            }
        } else if (step == "busy") {
            reader = std::jthread([&](const std::stop_token& stop) {
                sqlite3* connection = nullptr;
                sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READONLY, nullptr);
                while (!stop.stop_requested())
                    sqlite3_exec(connection, "SELECT count(*) FROM Users", nullptr, nullptr, nullptr);
                sqlite3_close(connection);
            });
        } else if (step == "quiet") {
            reader = {};
        } else if (step == "ready") {
            std::printf("ready\n");
            std::fflush(stdout);
            pause();
        } else {
            std::printf("no step %s\n", argv[index]);
            return 1;
        }
        std::fflush(stdout);
    }
    return 0;
}
