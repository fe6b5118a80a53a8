// The provider's operations on projects and files.
#include "services/sourcecontrol/provider.h"

#include "records/user.h"

#include <utility>

namespace {

constexpr std::pair<KVFlags, bool vcs::Options::*> OptionFlags[] = {
    {KVFlag::KeepCheckedOut, &vcs::Options::keepCheckedOut},
    {KVFlag::RemoveLocalCopy, &vcs::Options::removeLocalCopy},
    {KVFlag::ReadOnlyCopy, &vcs::Options::readOnlyCopy},
    {KVFlag::VersionTime, &vcs::Options::versionTime},
};

vcs::Options OptionsOf(KVFlags flags)
{
    vcs::Options options;
    for (const auto& [flag, option] : OptionFlags)
        options.*option = flags & flag;
    return options;
}

vcs::Pick PickOf(const KSSource& source)
{
    return source.Version == NullInt ? vcs::Pick() : source.Version;
}

KSTime DateOf(std::int64_t time)
{
    return std::in_range<KSTime>(time) ? static_cast<KSTime>(time) : NullTime;
}

std::string FileNameOf(const std::string& item)
{
    return item.substr(item.rfind('/') + 1);
}

/// A new record has all its flags set, so a project's sub-projects and files count as not yet read.
KSSource& AddItem(KSSourceList& list, const std::string& item, bool isFolder)
{
    KSSource& source = list.AddNew();
    source.Name = item;
    source.FileName = FileNameOf(item);
    source.State = isFolder ? SourceState::Project : 0;
    return source;
}

void SetVersion(KSSource& source, const vcs::Version& version)
{
    source.Version = version.number;
    source.VersionText = std::to_string(version.number);
    source.Date = DateOf(version.time);
    source.User = version.user;
    source.Comment = version.comment;
}

std::int32_t ActionOf(const vcs::Version& version)
{
    if (version.change == vcs::Change::Created)
        return version.isFolder ? SourceAction::CreateProject : SourceAction::CreateFile;
    if (version.change == vcs::Change::Deleted)
        return version.isFolder ? SourceAction::DeleteProject : SourceAction::DeleteFile;
    return SourceAction::Update;
}

void SetLabel(KSSource& entry, const vcs::Label& label)
{
    entry.Action = SourceAction::Label;
    entry.Label = label.name;
    entry.Comment = label.comment;
    if (!label.user.empty()) {
        entry.User = label.user;
        entry.Date = DateOf(label.time);
    }
}

} // namespace

int KVProvider::ReadRoot()
{
    constexpr KSRecordBits Contents = KSSource::Part::Projects | KSSource::Part::Files;
    KSSourceList& children = m_root.GetChildren();
    children.DeleteAll();
    m_root.SetFlags(Contents);
    const int result = GetProjectContents(m_root, &children, &children);
    if (result == KVResult::Ok)
        m_root.ClearFlags(Contents);
    return result;
}

int KVProvider::GetProjectContents(const KSSource& project, KSSourceList* projects, KSSourceList* files)
{
    std::vector<vcs::Entry> entries;
    const int result =
        Call(KVResult::ReadFailed, [&](auto& client) { return client.List(project.Name, entries); });
    for (const vcs::Entry& entry : entries) {
        if (KSSourceList* list = entry.isFolder ? projects : files)
            AddItem(*list, entry.item, entry.isFolder);
    }
    return result;
}

int KVProvider::GetFileNames(const KSSource& project, KSSourceList& files)
{
    KSSourceList found;
    int result = GetProjectContents(project, nullptr, &found);
    if (result == KVResult::Ok)
        result = GetDetails(found);
    files.TakeOverAll(found);
    return result;
}

int KVProvider::FileHistory(const KSSource& item, KSSourceList& entries)
{
    std::vector<vcs::Version> versions;
    const int result =
        Call(KVResult::HistoryFailed, [&](auto& client) { return client.History(item.Name, versions); });
    for (auto version = versions.rbegin(); version != versions.rend(); ++version) {
        const auto addEntry = [&]() -> KSSource& {
            KSSource& entry = AddItem(entries, item.Name, version->isFolder);
            SetVersion(entry, *version);
            return entry;
        };
        for (auto label = version->labels.rbegin(); label != version->labels.rend(); ++label)
            SetLabel(addEntry(), *label);
        addEntry().Action = ActionOf(*version);
    }
    return result;
}

int KVProvider::GetUsers(KSUserList& users)
{
    std::vector<std::string> names;
    const int result = Call(KVResult::ReadFailed, [&](auto& client) { return client.Users(names); });
    for (const std::string& name : names)
        users.AddNew().UserID = name;
    return result;
}

int KVProvider::GetDetail(KSSource& file)
{
    vcs::Details details{.copy = file.LocalPath};
    const int result = Call(KVResult::InfoFailed,
                            [&](auto& client) { return client.Describe(file.Name, PickOf(file), details); });
    if (result != KVResult::Ok)
        return result;

    SetVersion(file, details.version);
    file.FileName = FileNameOf(file.Name);
    file.LocalPath = details.copy;
    file.State = details.version.isFolder ? SourceState::Project : SourceState::NotCheckedOut;
    file.CheckOutPath.clear();
    if (const auto& holder = details.checkedOutBy) {
        file.State = SourceState::CheckedOut;
        file.User = holder->user;
        file.CheckOutPath = holder->copy;
    }
    return KVResult::Ok;
}

int KVProvider::GetDetails(const KSSourceList& files)
{
    if (!IsLoggedOn())
        return KVResult::NotLoggedOn;
    for (KSSource& file : files) {
        if (const int result = GetDetail(file); result != KVResult::Ok)
            return result;
    }
    return KVResult::Ok;
}

int KVProvider::FileChanged(const KSSource& file, int& changed)
{
    return Call(KVResult::InfoFailed, [&](vcs::Client& client) {
        if (file.LocalPath.empty())
            return vcs::Status::BadPath;
        bool differs = false;
        const vcs::Status status = client.Differs(file.Name, file.LocalPath, differs);
        changed = differs;
        return status;
    });
}

int KVProvider::Options(const KSSource* item, int& options)
{
    vcs::Options recommended;
    const int result = Call(KVResult::InfoFailed, [&](vcs::Client& client) {
        vcs::Details details;
        const vcs::Status status = item ? client.Describe(item->Name, {}, details) : vcs::Status::Ok;
        return status == vcs::Status::Ok ? client.RecommendedOptions(recommended) : status;
    });
    for (const auto& [flag, option] : OptionFlags) {
        if (recommended.*option)
            options |= static_cast<int>(flag);
    }
    return result;
}

int KVProvider::GetFile(KSSource& file, KVFlags flags)
{
    std::filesystem::path copy = file.LocalPath;
    const int result = Call(KVResult::GetFailed, [&](vcs::Client& client) {
        return flags & KVFlag::CheckOut ? client.CheckOut(file.Name, file.Comment, copy)
                                        : client.Get(file.Name, PickOf(file), OptionsOf(flags), copy);
    });
    if (result != KVResult::Ok)
        return result;
    file.LocalPath = copy;
    return GetDetail(file);
}

int KVProvider::PutFile(KSSource& file, KVFlags flags)
{
    const bool checkIn = flags & KVFlag::CheckIn;
    const int result =
        Call(checkIn ? KVResult::UpdateFailed : KVResult::UndoFailed, [&](vcs::Client& client) {
            return checkIn ? client.CheckIn(file.Name, file.Comment, OptionsOf(flags))
                           : client.UndoCheckOut(file.Name, OptionsOf(flags));
        });
    if (result != KVResult::Ok)
        return result;
    if (checkIn)
        file.Version = NullInt;
    return GetDetail(file);
}

int KVProvider::AddFile(const KSSource& file)
{
    return Call(KVResult::UpdateFailed,
                [&](auto& client) { return client.Add(file.Name, file.LocalPath, file.Comment); });
}
