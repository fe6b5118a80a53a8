#pragma once

#include "records/base/recordlist.h"

#include <functional>

/// Goes once through a list, picking the records that a test accepts. Each call goes on from where the
/// last one stopped.
template <class T>
class KSListFilter {
public:
    KSListFilter(const KSTypedList<T>& source, std::function<bool(const T&)> accept)
        : m_source(source), m_accept(std::move(accept))
    {
    }

    /// Null at the end of the list.
    T* FindNext()
    {
        while (T* record = m_source.GetAt(m_position)) {
            ++m_position;
            if (m_accept(*record))
                return record;
        }
        return nullptr;
    }

    void Select(KSTypedList<T>& selection)
    {
        while (T* record = FindNext())
            selection.Add(*record);
    }

private:
    const KSTypedList<T>& m_source;
    std::function<bool(const T&)> m_accept;
    std::size_t m_position = 0;
};
