#include "tests/support/folderwatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace {

constexpr struct {
    uint32_t mask;
    const char* what;
} Happenings[] = {
    {IN_OPEN, "opened"},
    {IN_ACCESS, "read"},
    {IN_CLOSE_NOWRITE, "closed"},
    {IN_CLOSE_WRITE, "closed after writing"},
};

} // namespace

FolderWatch::FolderWatch(const std::filesystem::path& folder)
    : m_descriptor(inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
{
    uint32_t mask = 0;
    for (const auto& happening : Happenings)
        mask |= happening.mask;
    if (m_descriptor < 0 || inotify_add_watch(m_descriptor, folder.c_str(), mask) < 0) {
        const int error = errno;
        if (m_descriptor >= 0)
            close(m_descriptor);
        throw std::system_error(error, std::generic_category(), folder);
    }
}

FolderWatch::~FolderWatch()
{
    close(m_descriptor);
}

std::vector<std::string> FolderWatch::Take()
{
    std::vector<std::string> noted;
    alignas(inotify_event) char buffer[64 * 1024];
    ssize_t length;
    while ((length = read(m_descriptor, buffer, sizeof buffer)) > 0) {
        for (ssize_t at = 0; at < length;) {
            inotify_event event;
            std::memcpy(&event, buffer + at, sizeof event);
            // An event without a name is about the folder itself.
            if (event.len > 0) {
                const std::string name(buffer + at + sizeof event);
                for (const auto& happening : Happenings) {
                    if (event.mask & happening.mask)
                        noted.push_back(name + ' ' + happening.what);
                }
            }
            at += static_cast<ssize_t>(sizeof event + event.len);
        }
    }
    if (length < 0 && errno != EAGAIN)
        throw std::system_error(errno, std::generic_category(), "inotify");
    return noted;
}
