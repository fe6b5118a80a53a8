#include "engine/rows/rowreader.h"

#include "engine/engine.h"
#include "records/user.h"

KERowReader::KERowReader(KEDatabase& database, const KETable& table, bool learningParts)
    : m_database(database), m_table(table), m_user(Engine().CurrentUser()), m_learningParts(learningParts)
{
}

KSRecord* KERowReader::Take(const odbc::Row& row, const KETargets& targets)
{
    if (!m_spare)
        m_spare = m_table.NewRecord();
    m_table.Identify(*m_spare, row);
    const bool guarded = m_table.Guard() == KEGuard::Rows;
    const KSRights rights = guarded ? m_user.StampRights(*m_spare) : Right::All;
    if (!(rights & Right::Fetch))
        return nullptr;

    KSRecord* held = targets.lookup ? m_table.FindIn(*targets.lookup, *m_spare) : nullptr;
    if (!held)
        held = targets.record;

    KSRecord& record = held ? *held : *m_spare;
    if (!held || (targets.flags & KEFlag::Refresh)) {
        m_table.Fill(record, row);
        m_table.NoteParts(m_database, record, m_learningParts ? &row : nullptr);
        record.Rights = rights;
        MarkStored(record, RecordBit::OwnRow);
    } else {
        record.ClearFlags(RecordBit::OwnRow);
    }

    KSRecordList* owner = nullptr;
    if (!held) {
        owner = targets.lookup && (targets.flags & KEFlag::AddToLookup) ? targets.lookup : targets.list;
        owner->Adopt(std::move(m_spare));
    }
    // One list may serve as both, and then has the record already.
    if (targets.list && targets.list != owner && targets.list != targets.lookup)
        targets.list->Add(record);
    return &record;
}

void MarkStored(KSRecord& record, KSRecordBits parts)
{
    record.ClearState(parts);
    record.ClearFlags(parts);
}
