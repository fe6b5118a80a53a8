#include "services/attachments/korfiles.h"

#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "platform/core/message.h"
#include "platform/core/paths.h"
#include "platform/core/text.h"
#include "records/attacheddocument.h"
#include "services/attachments/storedirectory.h"

#include <cerrno>
#include <mutex>
#include <set>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int Version = 0x04000000;
constexpr char Caption[] = "Korvane Documents";

bool IsDirectory(const fs::path& path)
{
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

/// The engine stores documents on whichever thread calls it, so a setting has a lock.
class DirectorySetting {
public:
    int Set(const char* directory)
    {
        if (directory && !IsDirectory(directory))
            return KDResult::NoStore;
        std::error_code ignored;
        const std::scoped_lock lock(m_mutex);
        m_path = directory ? fs::absolute(directory, ignored) : fs::path();
        return directory ? KDResult::Ok : KDResult::NoStore;
    }

    fs::path Get()
    {
        const std::scoped_lock lock(m_mutex);
        return m_path;
    }

private:
    std::mutex m_mutex;
    fs::path m_path;
};

DirectorySetting serverDirectory;
DirectorySetting clientDirectory;

/// The store as it is set. Its first use in a process takes away the hidden copies that killed saves left.
StoreDirectory Store()
{
    StoreDirectory store(serverDirectory.Get());
    if (store)
        core::SweepAbandoned(store.Path());
    return store;
}

/// Tells the user why the file may not be copied, and returns `result`.
int Refuse(core::FileRefusal refusal, const fs::path& file, int result)
{
    core::TellRefusal({.caption = Caption, .text = core::RefusalText(refusal, file)});
    return result;
}

int RemoveFile(const fs::path& file, bool mayBeGone = false)
{
    if (unlink(file.c_str()) == 0 || (mayBeGone && errno == ENOENT))
        return KDResult::Ok;
    return errno == EACCES || errno == EPERM ? KDResult::AccessDenied : KDResult::RemoveFailed;
}

/// The name comes from the database, so only its last component is used.
std::string NameOfCopy(const KSAttachedDocument& document)
{
    const std::string name = document.Name.substr(document.Name.find_last_of("/\\") + 1);
    return IsBareName(name) ? name : document.DocumentID;
}

/// Nobody chose the name of a copy, so one that may not be written, such as the database's where the user's
/// folder is the database's, gives way to a numbered one.
fs::path UsableCopy(const fs::path& folder, const std::string& name)
{
    constexpr int MostNumbers = 99;
    fs::path copy = folder / name;
    for (int number = 2; number <= MostNumbers && core::RefusalFor(copy) != core::FileRefusal::None; ++number)
        copy = folder / core::NumberedCopyName(name, number);
    return core::RefusalFor(copy) == core::FileRefusal::None ? copy : folder / name;
}

/// Gives the document's arriving copy its id.
int Name(const StoreDirectory& store, KSAttachedDocument& document)
{
    if (!store.Arriving(document.DocumentID))
        return KDResult::NoFile;
    const std::string name = fs::path(document.Name.c_str()).filename();
    const std::optional<StoreDirectory::Addition> stored = store.Name(document.DocumentID, name);
    if (!stored)
        return KDResult::CopyFailed;
    document.Name = name;
    document.DocumentID = stored->id;
    return stored->isNew ? KDResult::Ok : KDResult::AlreadyStored;
}

} // namespace

int KDGetVersion()
{
    return Version;
}

int KDIsLogin()
{
    return 1;
}

int KDIsAvailable()
{
    return 1;
}

int KDLogon(const KSLogonInfo* logon)
{
    return logon ? KDResult::Ok : KDResult::NullArgument;
}

int KDLogoff()
{
    return KDResult::Ok;
}

int KDSetServer(const char* directory)
{
    return serverDirectory.Set(directory);
}

int KDSetClient(const char* directory)
{
    return clientDirectory.Set(directory);
}

int KDInsertDocument(KSAttachedDocument* document, std::uint32_t flags)
{
    if (!document)
        return KDResult::NullArgument;
    const StoreDirectory store = Store();
    if (!store)
        return KDResult::NoStore;
    const fs::path source = document->Name.c_str();
    if (const core::FileRefusal refusal = core::RefusalFor(source); refusal != core::FileRefusal::None)
        return Refuse(refusal, source, KDInsertRefusal(refusal));
    std::error_code ignored;
    if (!fs::is_regular_file(source, ignored))
        return KDResult::NoFile;

    const std::optional<std::string> arriving = store.Receive(source);
    if (!arriving)
        return KDResult::CopyFailed;
    document->DocumentID = *arriving;
    if (flags & KDFlag::Arriving)
        return KDResult::Ok;
    const int named = Name(store, *document);
    if (named != KDResult::Ok && named != KDResult::AlreadyStored) {
        KDDeleteDocument(document);
        return named;
    }

    // A source that lies in the store is a stored file itself, and stays.
    if ((flags & KDFlag::RemoveSource) && !store.Holds(source)) {
        if (const int result = RemoveFile(source))
            return result;
    }
    return (flags & KDFlag::TellIfStored) ? named : KDResult::Ok;
}

int KDNameDocument(KSAttachedDocument* document)
{
    if (!document)
        return KDResult::NullArgument;
    const StoreDirectory store = Store();
    return store ? Name(store, *document) : KDResult::NoStore;
}

int KDDeleteDocument(KSAttachedDocument* document)
{
    if (!document)
        return KDResult::NullArgument;
    const StoreDirectory store = Store();
    if (!store)
        return KDResult::NoStore;
    std::optional<fs::path> stored = store.Find(document->DocumentID);
    if (!stored)
        stored = store.Arriving(document->DocumentID);
    const int result = stored ? RemoveFile(*stored) : KDResult::NoFile;
    if (result == KDResult::Ok)
        document->DocumentID.clear();
    return result;
}

int KDGetDocument(KSAttachedDocument* document)
{
    if (!document)
        return KDResult::NullArgument;
    const StoreDirectory store = Store();
    const fs::path client = clientDirectory.Get();
    if (!store)
        return KDResult::NoStore;
    if (client.empty())
        return KDResult::NoClientDirectory;
    if (document->DocumentID.empty())
        return KDResult::Ok;
    if (!IsDirectory(client))
        return KDResult::NoClientDirectory;
    if (const core::FileRefusal refusal = store.RefusalOf(document->DocumentID);
        refusal != core::FileRefusal::None)
        return Refuse(refusal, store.Path() / document->DocumentID, KDResult::CopyFailed);
    const std::optional<fs::path> stored = store.Find(document->DocumentID);
    if (!stored)
        return KDResult::NoStore;

    const fs::path copy = UsableCopy(client, NameOfCopy(*document));
    if (const core::FileRefusal refusal = core::RefusalFor(copy); refusal != core::FileRefusal::None)
        return Refuse(refusal, copy, KDResult::CopyFailed);
    // Where the two directories are one, the copy would replace a stored file, perhaps another document's.
    if (store.Holds(copy)) {
        document->LocalPath = *stored;
        return KDResult::Ok;
    }
    if (!CopyFile(*stored, copy))
        return KDResult::CopyFailed;
    document->LocalPath = copy;
    return KDResult::Ok;
}

int KDQueryDocuments(KSAttachedDocumentList* documents)
{
    if (!documents)
        return KDResult::NullArgument;
    for (std::string& id : Store().Ids())
        documents->AddNew().DocumentID = std::move(id);
    return KDResult::Ok;
}

int KDPurgeDocuments(const KSAttachedDocumentList* referenced)
{
    if (!referenced)
        return KDResult::NullArgument;
    // Some shared directories ignore case, and there an id in any case keeps its file.
    std::set<std::string_view, core::LessNoCase> kept;
    for (const KSAttachedDocument& document : *referenced)
        kept.insert(document.DocumentID);

    const StoreDirectory store = Store();
    for (const std::string& id : store.Ids()) {
        const std::optional<fs::path> stored = kept.contains(id) ? std::nullopt : store.Find(id);
        if (const int result = stored ? RemoveFile(*stored) : KDResult::Ok)
            return result;
    }
    for (const fs::path& copy : core::AbandonedFiles(store.Path())) {
        // Another user's purge may have been first.
        if (const int result = RemoveFile(copy, true))
            return result;
    }
    return KDResult::Ok;
}

int KDVerifyDocuments(const KSAttachedDocumentList* documents, KSAttachedDocumentList* missing)
{
    if (!documents || !missing)
        return KDResult::NullArgument;
    const StoreDirectory store = Store();
    for (KSAttachedDocument& document : *documents) {
        if (store && !store.Find(document.DocumentID))
            missing->Add(document);
    }
    return KDResult::Ok;
}
