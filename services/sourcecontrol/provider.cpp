#include "services/sourcecontrol/provider.h"

#include "platform/core/sharedlibrary.h"
#include "platform/core/text.h"
#include "services/sourcecontrol/serverdirectory.h"

namespace {

int ResultOf(vcs::Status status, int failure)
{
    switch (status) {
    case vcs::Status::Ok:
        return KVResult::Ok;
    case vcs::Status::NotFound:
        return KVResult::InfoFailed;
    case vcs::Status::BadServer:
        return KVResult::InitFailed;
    case vcs::Status::UnknownUser:
        return KVResult::InvalidUser;
    case vcs::Status::WrongPassword:
        return KVResult::InvalidPassword;
    case vcs::Status::AccessDenied:
        return KVResult::PermissionDenied;
    case vcs::Status::BadPath:
        return KVResult::InvalidItem;
    case vcs::Status::Failed:
    case vcs::Status::Cancelled:
        break;
    }
    return failure;
}

} // namespace

KVProvider::KVProvider(std::filesystem::path component) : m_component(std::move(component))
{
    m_root.Name = vcs::RootItem;
    m_root.State = SourceState::Project;
}

int KVProvider::SetServer(const char* directory)
{
    m_serverDirectory = core::View(directory);
    return ServerFile().empty() ? KVResult::InvalidServer : KVResult::Ok;
}

std::filesystem::path KVProvider::ServerFile()
{
    std::string refusal;
    const std::filesystem::path file = FindServerFile(m_serverDirectory, &refusal);
    if (!refusal.empty())
        m_handler.Handle(vcs::Topic::RefusedFile, refusal);
    return file;
}

int KVProvider::SetClient(const char* directory)
{
    m_workingDirectory = core::View(directory);
    return KVResult::Ok;
}

int KVProvider::Logon(const KSLogonInfo& logon)
{
    if (IsLoggedOn())
        return KVResult::AlreadyLoggedOn;
    const std::filesystem::path serverFile = ServerFile();
    if (serverFile.empty())
        return KVResult::InvalidServer;

    // Never from the server directory, where everybody on the team can write.
    decltype(&VcsConnect) connect = nullptr;
    if (!core::SharedLibrary(m_component).Bind(connect, vcs::EntryPoint))
        return KVResult::LoadFailed;

    m_handler.SetOwnerWindow(logon.ownerWindow);
    const vcs::Logon request{.serverFile = serverFile,
                             .user = std::string(logon.UserId()),
                             .password = std::string(logon.Password()),
                             .workingDirectory = m_workingDirectory,
                             .handler = std::bind_front(&KVErrorHandler::Handle, &m_handler)};
    return ResultOf(connect(request, m_client), KVResult::LogonFailed);
}

int KVProvider::Logoff()
{
    if (!IsLoggedOn())
        return KVResult::NotLoggedOn;
    m_client.reset();
    m_handler = {};
    return KVResult::Ok;
}

int KVProvider::CheckItem(const KSSource& item)
{
    return Call(KVResult::InvalidItem, [&](vcs::Client& client) { return client.CheckPath(item.Name); });
}

int KVProvider::Call(int failure, const std::function<vcs::Status(vcs::Client&)>& call)
{
    return IsLoggedOn() ? ResultOf(call(*m_client), failure) : KVResult::NotLoggedOn;
}
