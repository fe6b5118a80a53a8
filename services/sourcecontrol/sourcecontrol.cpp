#include "services/sourcecontrol/sourcecontrol.h"

#include "platform/core/guarded.h"
#include "services/sourcecontrol/provider.h"

namespace {

KVProvider provider;

/// Runs an operation when none of the required arguments is null, and lets no exception out.
template <class Operation, class... Required>
int Run(Operation operation, const Required*... required) noexcept
{
    if ((!required || ...))
        return KVResult::NullArgument;
    return core::Guarded(KVResult::Failed, operation);
}

} // namespace

int KVSetServer(const char* directory)
{
    return Run([&] { return provider.SetServer(directory); });
}

int KVSetClient(const char* directory)
{
    return Run([&] { return provider.SetClient(directory); });
}

int KVLogon(const KSLogonInfo* logon)
{
    return Run([&] { return provider.Logon(*logon); }, logon);
}

int KVLogoff()
{
    return provider.Logoff();
}

int KVIsLogon()
{
    return provider.IsLoggedOn();
}

int KVBeginTransaction()
{
    return 1;
}

int KVEndTransaction()
{
    provider.EndTransaction();
    return KVResult::Ok;
}

int KVGetRoot(KSSource** root, KVFlags flags)
{
    if (root)
        *root = &provider.Root();
    return Run([&] { return flags == 0 ? provider.ReadRoot() : KVResult::Ok; }, root);
}

int KVGetProjects(const KSSource* project, KSSourceList* projects)
{
    return Run([&] { return provider.GetProjectContents(*project, projects, nullptr); }, project, projects);
}

int KVGetFileNames(const KSSource* project, KSSourceList* files)
{
    return Run([&] { return provider.GetFileNames(*project, *files); }, project, files);
}

int KVGetProjectContents(const KSSource* project, KSSourceList* projects, KSSourceList* files)
{
    return Run([&] { return provider.GetProjectContents(*project, projects, files); }, project);
}

int KVFileHistory(const KSSource* item, KSSourceList* entries)
{
    return Run([&] { return provider.FileHistory(*item, *entries); }, item, entries);
}

int KVGetUsers(KSUserList* users)
{
    return Run([&] { return provider.GetUsers(*users); }, users);
}

int KVGetFile(KSSource* file, KVFlags flags)
{
    return Run([&] { return provider.GetFile(*file, flags); }, file);
}

int KVPutFile(KSSource* file, KVFlags flags)
{
    return Run([&] { return provider.PutFile(*file, flags); }, file);
}

int KVGetDetail(KSSource* file)
{
    return Run([&] { return provider.GetDetail(*file); }, file);
}

int KVGetDetails(KSSourceList* files)
{
    return Run([&] { return provider.GetDetails(*files); }, files);
}

int KVFileChanged(const KSSource* file, int* changed)
{
    return Run([&] { return provider.FileChanged(*file, *changed); }, file, changed);
}

int KVOptions(const KSSource* item, int* options)
{
    return Run([&] { return provider.Options(item, *options); }, options);
}

int KVAddFile(const KSSource* file)
{
    return Run([&] { return provider.AddFile(*file); }, file);
}

int KVRemoveFile(const KSSource* file)
{
    return Run([&] { return provider.CheckItem(*file); }, file);
}
