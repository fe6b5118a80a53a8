// The working object behind the KV functions, which say what each operation does. It loads the
// source-control component at logon and translates between its answers and records.
#pragma once

#include "platform/vcs/client.h"
#include "services/sourcecontrol/errorhandler.h"
#include "services/sourcecontrol/sourcecontrol.h"

class KVProvider {
public:
    explicit KVProvider(std::filesystem::path component = vcs::LibraryFile);

    int SetServer(const char* directory);
    int SetClient(const char* directory);
    int Logon(const KSLogonInfo& logon);
    int Logoff();
    bool IsLoggedOn() const { return m_client != nullptr; }
    void EndTransaction() { m_handler.ForgetAnswers(); }

    KSSource& Root() { return m_root; }
    int ReadRoot();
    int GetProjectContents(const KSSource& project, KSSourceList* projects, KSSourceList* files);
    int GetFileNames(const KSSource& project, KSSourceList& files);
    int FileHistory(const KSSource& item, KSSourceList& entries);
    int GetUsers(KSUserList& users);
    int GetDetail(KSSource& file);
    int GetDetails(const KSSourceList& files);
    int FileChanged(const KSSource& file, int& changed);
    int Options(const KSSource* item, int& options);

    int GetFile(KSSource& file, KVFlags flags);
    int PutFile(KSSource& file, KVFlags flags);
    int AddFile(const KSSource& file);
    int CheckItem(const KSSource& item);

private:
    /// The one that counts for the server directory; empty, after telling the user why, when it is refused.
    std::filesystem::path ServerFile();

    /// Runs one call of the component. A failure that has no code of its own gives `failure`.
    int Call(int failure, const std::function<vcs::Status(vcs::Client&)>& call);

    std::filesystem::path m_component;
    std::filesystem::path m_serverDirectory;
    std::filesystem::path m_workingDirectory;
    KVErrorHandler m_handler;
    std::unique_ptr<vcs::Client> m_client;
    KSSource m_root;
};
