// The component's client: the rules of getting, checking out and checking in.
#pragma once

#include "platform/vcs/claims.h"
#include "platform/vcs/client.h"
#include "platform/vcs/repository.h"
#include "platform/vcs/server.h"
#include "platform/vcs/timeline.h"
#include "platform/vcs/workingdirectory.h"

namespace vcs {

class Session final : public Client {
public:
    /// Throws a Failure when the logon is refused.
    explicit Session(const Logon& logon);

    Status CheckPath(const std::string& item) override;
    Status Users(std::vector<std::string>& names) override;
    Status RecommendedOptions(Options& options) override;
    Status List(const std::string& folder, std::vector<Entry>& entries) override;
    Status Describe(const std::string& item, const Pick& pick, Details& details) override;
    Status History(const std::string& item, std::vector<Version>& oldestFirst) override;
    Status Differs(const std::string& file, const std::filesystem::path& copy, bool& differs) override;
    Status Get(const std::string& file, const Pick& pick, const Options& options,
               std::filesystem::path& copy) override;
    Status CheckOut(const std::string& file, const std::string& comment,
                    std::filesystem::path& copy) override;
    Status CheckIn(const std::string& file, const std::string& comment, const Options& options) override;
    Status UndoCheckOut(const std::string& file, const Options& options) override;
    Status Add(const std::string& folder, const std::filesystem::path& file,
               const std::string& comment) override;

private:
    /// Runs an operation on an item as the branch has it now.
    Status OnItem(const std::string& item, const std::function<void(const ItemPath&)>& operation);

    /// True for Yes and false for No; Cancel ends the operation.
    bool Ask(Topic topic, const std::string& question) const;

    const Revision& FileRevision(const ItemPath& file, const Pick& pick = {}) const;
    bool IsStored(const ItemPath& file, const git::Id& content) const;
    bool IsMine(const Claim& claim) const;
    std::optional<Claim> ClaimHere(const ItemPath& file) const;
    Claim RequireMyClaim(const ItemPath& file) const;

    std::filesystem::path PlaceFor(const ItemPath& file, const Revision& revision) const;
    bool IsCopyOf(const ItemPath& file, const Revision& revision, const std::filesystem::path& copy) const;
    bool Fetch(const ItemPath& file, const Content& content, const std::filesystem::path& copy, Topic topic);
    void Store(const ItemPath& file, const std::string& bytes, const std::string& comment,
               const std::function<bool(const Content& current)>& isNeeded);

    ErrorHandler m_handler;
    Server m_server;
    User m_user;
    Repository m_repository;
    Timeline m_timeline;
    Claims m_claims;
    WorkingDirectory m_work;
};

} // namespace vcs
