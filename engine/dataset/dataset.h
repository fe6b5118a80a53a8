// A whole database in memory, and its way to and from a data-set file. libkordata exports this class beside
// its functions, so that programs can fill one themselves or show its progress.
#pragma once

#include "engine/results.h"
#include "records/configuration.h"
#include "records/lists.h"
#include "records/streams/chunkstream.h"

#include <filesystem>

namespace DataSetOption {
/// InsertAll adds to a database that is in use: no configuration, and the records get new ids and dates.
/// Links between the set's incidents, and notes of changes to them, follow the new numbers. An incident may
/// only be linked to one of the set or to a stored one.
inline constexpr std::uint32_t NewRecords = 0x1000;
} // namespace DataSetOption

namespace DataSetResult {
inline constexpr int BadFile = KSResult::WrongTag; ///< It cannot be read or written, or is no data-set file.
inline constexpr int Damaged = KSResult::Damaged;
inline constexpr int NoAdministrator = KEResult::NotAdministrator; ///< The file's is missing or locked.
} // namespace DataSetResult

enum class KSDataSetPhase { Inserting = 1, Deleting, Fetching, Reading, Writing };

/// Something that shows how far a data set's work has come.
class KSDataSetObserver {
public:
    virtual ~KSDataSetObserver() = default;

    /// From whoever starts the work: the count at which it will be done.
    virtual void Begin(std::size_t total) = 0;
    virtual void ShowPhase(KSTag entity, KSDataSetPhase phase) = 0;
    virtual void ShowProgress(std::size_t count) = 0;
};

/// It owns all its records. Operations return 0, a KEResult, a DataSetResult or the answer of a hook.
class KSDataSet {
public:
    static constexpr KSTag NotificationTag = MakeTag("NOTE");

    explicit KSDataSet(std::uint32_t options = 0);
    KSDataSet(const KSDataSet&) = delete;
    KSDataSet& operator=(const KSDataSet&) = delete;
    virtual ~KSDataSet();

    KSConfiguration Configuration;
    KSReportList Reports;
    KSNotifyList Notifications;
    KSNotifyList Triggers;
    KSAccountList Accounts;
    KSContactList Contacts;
    KSIncidentList Incidents;
    KSProjectList Projects;
    KSGroupList Groups;
    KSUserList Users;
    std::uint32_t Options;                 ///< DataSetOption bits.
    KSDataSetObserver* Observer = nullptr; ///< Hears of phases and progress, unless the hooks are overridden.

    void Clear();

    /// The records of all lists, and one for the configuration.
    std::size_t GetCount() const;

    /// 0 for a file that is not there.
    static std::uintmax_t GetFileSize(const std::filesystem::path& file);

    // These two are for the administrator only, and begin with Clear. They tell the observer their totals.

    /// Replaces the contents of the database with the file's, all or nothing. It writes no notification
    /// triggers, and leaves them switched on.
    int Load(const std::filesystem::path& file);
    int Save(const std::filesystem::path& file);

    // The steps of Load and Save.

    // Neither of these opens a file of the database, a device or a pipe: they return BadFile and tell why.

    /// Adds the file's records. Each has its own copies of the records it is related to, until Relink.
    int Open(const std::filesystem::path& file);
    /// The file holds passwords and is private. It takes an old one's place only when it is complete.
    int Create(const std::filesystem::path& file);
    /// Points relations at this data set's own records, and drops those that have none.
    void Relink();
    /// Reads one consistent state of the database.
    int FetchAll();

    // Each is one transaction. Deleting is for the administrator only.
    int InsertAll();
    int DeleteAll();
    /// DeleteAll and InsertAll, without triggers. With NewRecords the database keeps its configuration.
    int ReplaceAll();

protected:
    // A result other than 0 stops the operation with that result.

    /// Work on one entity begins; `entity` is its ChunkTag, or NotificationTag.
    virtual int OnPhase(KSTag entity, KSDataSetPhase phase);

    /// `count` is of the steps and records handled in this object's life, or while reading, of the bytes
    /// read.
    virtual int OnProgress(std::size_t count);

private:
    class [[gnu::visibility("hidden")]] Exchanger;

    void BeginStage(std::size_t total) const
    {
        if (Observer)
            Observer->Begin(total);
    }
    int CountProgress() { return OnProgress(++m_progress); }

    /// BadFile, with the reason told through the engine's message handler, for a path that may lead
    /// neither to the database's files nor to a device or a pipe.
    static int CheckFile(const std::filesystem::path& file);

    std::size_t m_progress = 0;
};
