#include "desktop/framework/hints/updatehint.h"

#include "records/base/recordlist.h"

KSUpdateHint::KSUpdateHint(KSRecord& record, KSUpdate action, std::uint32_t flags)
    : Action(action), Type(KSEntityOf(record)), Flags(flags), m_record(&record)
{
}

KSUpdateHint::KSUpdateHint(const KSRecordList& list, KSUpdate action, KSEntity type, std::uint32_t flags)
    : Action(action), Type(type), Flags(flags), m_list(&list)
{
}

std::vector<KSRecord*> KSUpdateHint::Records() const
{
    std::vector<KSRecord*> records;
    if (m_list) {
        records.reserve(m_list->GetCount());
        for (KSRecord& record : *m_list)
            records.push_back(&record);
    } else if (m_record) {
        records.push_back(m_record);
    }
    return records;
}

bool KSUpdateHint::Concerns(const KSRecord* record) const
{
    if (Action == KSUpdate::General || Action == KSUpdate::Refresh || Type == KSEntity::Any)
        return true;
    return record && (m_list ? m_list->Contains(*record) : record == Record());
}
