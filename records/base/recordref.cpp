#include "records/base/recordref.h"

#include "records/base/recordbase.h"

void KSRecordLink::Attach(KSRecord* record) noexcept
{
    if (m_previous)
        m_previous->m_next = m_next;
    else if (m_record)
        m_record->m_firstLink = m_next;
    if (m_next)
        m_next->m_previous = m_previous;

    m_record = record;
    m_previous = nullptr;
    m_next = record ? std::exchange(record->m_firstLink, this) : nullptr;
    if (m_next)
        m_next->m_previous = this;
}

void KSRecordLink::ReleaseAll(KSRecord& record)
{
    // The links stay chained behind `head`, so that one that is destroyed before its turn drops out.
    KSRecordLink head;
    head.Attach(&record);

    for (KSRecordLink* link = head.m_next; link; link = link->m_next) {
        link->m_record = nullptr;
        link->OnReleased();
    }
    while (KSRecordLink* link = head.m_next) {
        link->Attach(nullptr);
        link->OnRecordGone();
    }
}
