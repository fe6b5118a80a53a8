// The data-set file: one KORV chunk, which holds the configuration and a list chunk for each entity.
#include "engine/dataset/dataset.h"

#include "engine/engine.h"
#include "engine/failure.h"
#include "platform/core/fileguard.h"
#include "platform/core/files.h"
#include "records/records.h"

namespace {

constexpr KSTag FileTag = MakeTag("KORV");

} // namespace

/// Moves a data set through a stream. Failures are thrown.
class KSDataSet::Exchanger {
public:
    Exchanger(KSDataSet& set, KSChunkStream& stream) : m_set(set), m_stream(stream) {}

    int Run()
    {
        try {
            if (m_stream.EnterChunk(FileTag) != KSResult::Ok)
                return DataSetResult::Damaged;
            m_stream.IsReading() ? Read() : Write();
            return m_stream.LeaveChunk();
        } catch (const KEFailure& failure) {
            return failure.result;
        }
    }

private:
    /// Calls `visit(list, listTag, recordTag)` in the order of the file.
    void ForEachList(const auto& visit)
    {
        visit(m_set.Accounts, MakeTag("ACCL"), ChunkTag::Account);
        visit(m_set.Contacts, MakeTag("CONL"), ChunkTag::Contact);
        visit(m_set.Incidents, MakeTag("INCL"), ChunkTag::Incident);
        visit(m_set.Projects, MakeTag("PROL"), ChunkTag::Project);
        visit(m_set.Groups, MakeTag("GRUL"), ChunkTag::Group);
        visit(m_set.Users, MakeTag("USEL"), ChunkTag::User);
        visit(m_set.Reports, MakeTag("REPL"), ChunkTag::Report);
        visit(m_set.Notifications, MakeTag("NOTL"), NotificationTag);
        visit(m_set.Triggers, MakeTag("NTTL"), NotificationTag);
    }

    void Write()
    {
        Check(m_set.OnPhase(ChunkTag::Configuration, KSDataSetPhase::Writing));
        WriteRecord(ChunkTag::Configuration, m_set.Configuration);
        ForEachList([this](const KSRecordList& list, KSTag listTag, KSTag recordTag) {
            Check(m_set.OnPhase(recordTag, KSDataSetPhase::Writing));
            Check(m_stream.WriteChunk(listTag, [&] {
                for (KSRecord& record : list)
                    WriteRecord(recordTag, record);
            }));
        });
    }

    void WriteRecord(KSTag tag, KSRecord& record)
    {
        Check(m_stream.WriteRecord(tag, record));
        Check(m_set.CountProgress());
    }

    void Read()
    {
        Check(m_stream.ReadChunks([this](KSTag tag) {
            if (tag == ChunkTag::Configuration) {
                Check(m_set.OnPhase(tag, KSDataSetPhase::Reading));
                ReadRecord(m_set.Configuration);
            }
            ForEachList([&](auto& list, KSTag listTag, KSTag recordTag) {
                if (tag == listTag)
                    ReadList(list, recordTag);
            });
        }));
    }

    template <class Record>
    void ReadList(KSTypedList<Record>& list, KSTag recordTag)
    {
        Check(m_set.OnPhase(recordTag, KSDataSetPhase::Reading));
        Check(m_stream.ReadChunks([&](KSTag tag) {
            if (tag != recordTag)
                return;
            auto record = std::make_unique<Record>();
            ReadRecord(*record);
            list.Adopt(std::move(record));
        }));
    }

    void ReadRecord(KSRecord& record)
    {
        Check(record.Exchange(m_stream));
        record.SetFlags(RecordBit::NotStored);
        Check(m_set.OnProgress(m_stream.Position()));
    }

    KSDataSet& m_set;
    KSChunkStream& m_stream;
};

std::uintmax_t KSDataSet::GetFileSize(const std::filesystem::path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    return error ? 0 : size;
}

int KSDataSet::CheckFile(const std::filesystem::path& file)
{
    const core::FileRefusal refusal = core::RefusalFor(file);
    if (refusal == core::FileRefusal::None)
        return KEResult::Ok;
    return Engine().errors.Refuse(DataSetResult::BadFile, core::RefusalText(refusal, file));
}

int KSDataSet::Open(const std::filesystem::path& file)
{
    if (const int result = CheckFile(file))
        return result;
    const std::optional<std::string> bytes = core::ReadFile(file);
    // The tag is looked at first, because the length that follows it makes no sense in a foreign file.
    KSTag tag = ChunkTag::None;
    if (bytes)
        bytes->copy(reinterpret_cast<char*>(&tag), sizeof tag);
    if (tag != FileTag)
        return DataSetResult::BadFile;

    KSChunkStream stream(*bytes);
    return Exchanger(*this, stream).Run();
}

int KSDataSet::Create(const std::filesystem::path& file)
{
    if (const int result = CheckFile(file))
        return result;
    KSChunkStream stream;
    if (const int result = Exchanger(*this, stream).Run())
        return result;
    return core::WriteFile(file, stream.Bytes(), core::FileAccess::Private) ? KEResult::Ok
                                                                            : DataSetResult::BadFile;
}
