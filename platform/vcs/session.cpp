#include "platform/vcs/session.h"

#include "platform/vcs/failure.h"
#include "platform/vcs/texts.h"

#include <algorithm>
#include <thread>

namespace fs = std::filesystem;

namespace vcs {
namespace {

// Another user's commit holds the branch for a moment only.
constexpr int CommitAttempts = 100;
constexpr std::chrono::milliseconds CommitPause{50};

/// Turns whatever an operation throws into a status, and tells the user why.
Status Guard(const ErrorHandler& handler, const std::function<void()>& operation)
{
    Failure failure;
    try {
        operation();
        return Status::Ok;
    } catch (const Failure& thrown) {
        failure = thrown;
    } catch (const std::exception& error) {
        failure.reason = error.what();
    }
    if (handler && !failure.reason.empty())
        handler(failure.topic, failure.reason);
    return failure.status;
}

std::string CommentOr(const std::string& comment, const char* fallback, const ItemPath& file)
{
    return core::Trim(comment).empty() ? core::Format(fallback, file.Relative().c_str()) : comment;
}

/// For a copy that holds nothing but a stored version, once it is no longer checked out.
void PutAway(const fs::path& copy, const Options& options)
{
    if (options.removeLocalCopy)
        fs::remove(copy);
    else if (options.readOnlyCopy)
        SetWritable(copy, false);
}

} // namespace

Session::Session(const Logon& logon)
    : m_handler(logon.handler),
      m_server(logon.serverFile),
      m_user(m_server.Authenticate(logon.user, logon.password)),
      m_repository(m_server.RepositoryDirectory(), m_server.Branch()),
      m_timeline(m_repository),
      m_claims(m_server.ClaimDirectory()),
      m_work(logon.workingDirectory.empty() ? m_server.WorkingDirectory(m_user) : logon.workingDirectory)
{
}

Status Session::CheckPath(const std::string& item)
{
    return Guard(m_handler, [&] { ItemPath{item}; });
}

Status Session::Users(std::vector<std::string>& names)
{
    return Guard(m_handler, [&] {
        for (const User& user : m_server.Users())
            names.push_back(user.name);
    });
}

Status Session::RecommendedOptions(Options& options)
{
    return Guard(m_handler, [&] { options = m_server.RecommendedOptions(); });
}

Status Session::List(const std::string& folder, std::vector<Entry>& entries)
{
    return OnItem(folder, [&](const ItemPath& path) {
        const Content content = m_timeline.Current(path);
        if (!content && !path.IsRoot())
            throw Failure{core::Format(Text::NoSuchItem, folder.c_str()), Status::NotFound};
        for (const auto& [name, child] : m_repository.ReadFolder(content))
            entries.push_back({path.Child(name).Item(), child.IsFolder()});
    });
}

Status Session::Describe(const std::string& item, const Pick& pick, Details& details)
{
    return OnItem(item, [&](const ItemPath& path) {
        const Revision& revision = m_timeline.Find(path, pick);
        details.version = m_timeline.Describe(path, revision);
        if (!IsCopyOf(path, revision, details.copy))
            details.copy = ClaimHere(path).value_or(Claim()).copy;
        if (const auto claim = m_claims.Find(path))
            details.checkedOutBy = Holder{claim->user, claim->copy};
    });
}

Status Session::History(const std::string& item, std::vector<Version>& oldestFirst)
{
    return OnItem(item, [&](const ItemPath& path) {
        oldestFirst = m_timeline.History(path);
        if (oldestFirst.empty() && !path.IsRoot())
            throw Failure{core::Format(Text::NoSuchItem, item.c_str()), Status::NotFound};
    });
}

Status Session::Differs(const std::string& file, const fs::path& copy, bool& differs)
{
    return OnItem(file, [&](const ItemPath& path) {
        differs = git::Hash(ReadWholeFile(copy)) != FileRevision(path).content.id;
    });
}

Status Session::Get(const std::string& file, const Pick& pick, const Options& options, fs::path& copy)
{
    return OnItem(file, [&](const ItemPath& path) {
        const Revision revision = FileRevision(path, pick);
        copy = PlaceFor(path, revision);
        if (!Fetch(path, revision.content, copy, Topic::ReplaceLocalChanges))
            return;
        const auto claim = ClaimHere(path);
        SetWritable(copy, claim ? claim->copy == copy : !options.readOnlyCopy);
        if (options.versionTime)
            SetModificationTime(copy, m_timeline.Describe(path, revision).time);
    });
}

Status Session::CheckOut(const std::string& file, const std::string& comment, fs::path& copy)
{
    return OnItem(file, [&](const ItemPath& path) {
        if (const auto held = ClaimHere(path); held && held->host == HostName() && fs::exists(held->copy)) {
            copy = held->copy;
            return;
        }
        if (!m_work.MayCheckOutTo(copy))
            copy = m_work.PlaceOf(path);

        // The user's own check-out, made elsewhere or bereft of its copy, moves here.
        Claim claim{m_user.name, HostName(), copy, FileRevision(path).content.id, comment};
        const bool isNew = m_claims.Take(path, claim);
        if (!isNew)
            RequireMyClaim(path);
        try {
            // Whoever had the file may have checked it in between our look at the branch and our claim.
            m_timeline.Refresh();
            const Content latest = FileRevision(path).content;
            Fetch(path, latest, copy, Topic::ReplaceLocalChanges);
            SetWritable(copy, true);
            claim.base = latest.id;
            m_claims.Renew(path, claim);
        } catch (...) {
            if (isNew)
                m_claims.Release(path);
            throw;
        }
    });
}

Status Session::CheckIn(const std::string& file, const std::string& comment, const Options& options)
{
    return OnItem(file, [&](const ItemPath& path) {
        Claim claim = RequireMyClaim(path);
        if (claim.host != HostName() &&
            !Ask(Topic::OtherComputer, core::Format(Text::OtherComputer, file.c_str(), claim.host.c_str())))
            throw Failure{.status = Status::Cancelled};
        const auto bytes = m_work.Read(claim.copy);
        if (!bytes)
            throw Failure{core::Format(Text::CannotRead, claim.copy.c_str())};

        const git::Id id = git::Hash(*bytes);
        Store(path, *bytes, CommentOr(comment, Text::CheckInComment, path), [&](const Content& current) {
            if (id == claim.base || id == current.id)
                return false;
            if (current.id != claim.base &&
                !Ask(Topic::ReplaceNewerVersion, core::Format(Text::ReplaceNewerVersion, file.c_str())))
                throw Failure{.status = Status::Cancelled};
            return true;
        });

        if (options.keepCheckedOut) {
            claim.base = id;
            claim.host = HostName();
            m_claims.Renew(path, claim);
        } else {
            m_claims.Release(path);
            PutAway(claim.copy, options);
        }
    });
}

Status Session::UndoCheckOut(const std::string& file, const Options& options)
{
    return OnItem(file, [&](const ItemPath& path) {
        const Claim claim = RequireMyClaim(path);
        const Content latest = m_timeline.Current(path);
        if (latest.IsFile() && ClaimHere(path) && Fetch(path, latest, claim.copy, Topic::DiscardLocalChanges))
            PutAway(claim.copy, options);
        m_claims.Release(path);
    });
}

Status Session::Add(const std::string& folder, const fs::path& file, const std::string& comment)
{
    return OnItem(folder, [&](const ItemPath& parent) {
        const ItemPath path = parent.Child(file.filename().native());
        Store(path, ReadWholeFile(file), CommentOr(comment, Text::AddComment, path),
              [&](const Content& current) {
                  if (current)
                      throw Failure{core::Format(Text::AlreadyThere, path.Item().c_str())};
                  return true;
              });
    });
}

Status Session::OnItem(const std::string& item, const std::function<void(const ItemPath&)>& operation)
{
    return Guard(m_handler, [&] {
        const ItemPath path(item);
        m_timeline.Refresh();
        operation(path);
    });
}

bool Session::Ask(Topic topic, const std::string& question) const
{
    const Reply reply = m_handler ? m_handler(topic, question) : Reply::Cancel;
    if (reply == Reply::Cancel)
        throw Failure{.status = Status::Cancelled};
    return reply == Reply::Yes;
}

const Revision& Session::FileRevision(const ItemPath& file, const Pick& pick) const
{
    const Revision& revision = m_timeline.Find(file, pick);
    if (!revision.content.IsFile())
        throw Failure{core::Format(Text::NotAFile, file.Item().c_str())};
    return revision;
}

bool Session::IsStored(const ItemPath& file, const git::Id& content) const
{
    return std::ranges::any_of(m_timeline.Revisions(file),
                               [&](const Revision& revision) { return revision.content.id == content; });
}

bool Session::IsMine(const Claim& claim) const
{
    return core::EqualNoCase(claim.user, m_user.name);
}

/// The user's claim, if its copy is in this working directory. Anybody on the team can write a claim.
std::optional<Claim> Session::ClaimHere(const ItemPath& file) const
{
    auto claim = m_claims.Find(file);
    return claim && IsMine(*claim) && m_work.Contains(claim->copy) ? claim : std::nullopt;
}

Claim Session::RequireMyClaim(const ItemPath& file) const
{
    const auto claim = m_claims.Find(file);
    if (!claim)
        throw Failure{core::Format(Text::NotCheckedOut, file.Item().c_str())};
    if (!IsMine(*claim))
        throw Failure{core::Format(Text::CheckedOutByOther, file.Item().c_str(), claim->user.c_str())};
    return *claim;
}

/// Another version in the place of a checked-out copy would be edited and checked in by mistake.
fs::path Session::PlaceFor(const ItemPath& file, const Revision& revision) const
{
    const auto claim = ClaimHere(file);
    if (!claim)
        return m_work.PlaceOf(file);
    return claim->base == revision.content.id ? claim->copy : m_work.PlaceAside(file, revision.number);
}

/// Changed or not, but not replaced by another version.
bool Session::IsCopyOf(const ItemPath& file, const Revision& revision, const fs::path& copy) const
{
    if (copy != PlaceFor(file, revision) || !m_work.Contains(copy) || !fs::is_regular_file(copy))
        return false;
    const git::Id id = git::Hash(ReadWholeFile(copy));
    return id == revision.content.id || !IsStored(file, id);
}

/// False when the user keeps what is there. Only bytes that the repository does not hold are worth a
/// question.
bool Session::Fetch(const ItemPath& file, const Content& content, const fs::path& copy, Topic topic)
{
    if (const auto local = m_work.Read(copy)) {
        const git::Id id = git::Hash(*local);
        if (id == content.id)
            return true;
        const char* question =
            topic == Topic::DiscardLocalChanges ? Text::DiscardLocalChanges : Text::ReplaceLocalChanges;
        if (!IsStored(file, id) && !Ask(topic, core::Format(question, copy.c_str())))
            return false;
    }
    m_work.Write(copy, m_repository.ReadFile(content), content.IsExecutable());
    return true;
}

/// Commits a file, asking `isNeeded` again whenever somebody else's commit comes first.
void Session::Store(const ItemPath& file, const std::string& bytes, const std::string& comment,
                    const std::function<bool(const Content&)>& isNeeded)
{
    for (int attempt = 0; attempt < CommitAttempts; ++attempt) {
        const git::Id tip = m_timeline.Tip();
        const Content current = m_timeline.Current(file);
        if (!isNeeded(current) ||
            m_repository.Commit(tip, file, bytes, current.IsExecutable(), m_user, comment))
            return;
        std::this_thread::sleep_for(CommitPause);
        m_timeline.Refresh();
    }
    throw Failure{Text::BranchBusy};
}

} // namespace vcs

vcs::Status VcsConnect(const vcs::Logon& logon, std::unique_ptr<vcs::Client>& client)
{
    return vcs::Guard(logon.handler, [&] { client = std::make_unique<vcs::Session>(logon); });
}
