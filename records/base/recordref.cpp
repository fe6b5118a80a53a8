#include "records/base/recordref.h"

#include "records/base/recordbase.h"

void KSRecordLink::Attach(KSRecord* record) noexcept
{
    if (m_record) {
        (m_previous ? m_previous->m_next : m_record->m_firstLink) = m_next;
        if (m_next)
            m_next->m_previous = m_previous;
    }
    m_record = record;
    m_previous = nullptr;
    m_next = record ? std::exchange(record->m_firstLink, this) : nullptr;
    if (m_next)
        m_next->m_previous = this;
}
