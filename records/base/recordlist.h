// The list that holds records.
//
// Ownership goes record by record: Adopt makes the list the owner, Add only refers. A record that dies
// leaves every list by itself, also in the middle of a loop over that list. Finding a record by key or by
// address does not walk a large list.
#pragma once

#include "records/base/recordbase.h"

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

class KSKeyIndex;

class KSRecordList {
public:
    template <class T>
    class Iterator;

    KSRecordList();
    KSRecordList(const KSRecordList&) = delete;
    KSRecordList& operator=(const KSRecordList&) = delete;
    virtual ~KSRecordList();

    std::size_t GetCount() const { return m_slots.size() - m_gaps; }
    bool IsEmpty() const { return GetCount() == 0; }

    /// Null when the index is out of range.
    KSRecord* GetAt(std::size_t index) const;
    std::optional<std::size_t> IndexOf(const KSRecord& record) const;
    bool Contains(const KSRecord& record) const { return Locate(record) != NoPosition; }
    bool Owns(const KSRecord& record) const;

    Iterator<KSRecord> begin() const;
    Iterator<KSRecord> end() const;

    void Add(KSRecord& record);
    KSRecord& Adopt(std::unique_ptr<KSRecord> record);

    /// Refers to every record of `other` as well.
    void Append(const KSRecordList& other);

    /// Adds the record unless it is here already. If another list owns it, this one does from now on,
    /// and the other only refers to it.
    void TakeOver(KSRecord& record);
    void TakeOverAll(const KSRecordList& other);

    /// Adds the records of `other` whose keys are not here yet. With `copy`, those that are take the
    /// fields of their counterparts.
    void Merge(const KSRecordList& other, bool copy);

    /// A record that this list owns is destroyed. Both return a KSResult.
    int Remove(KSRecord& record);
    int RemoveAt(std::size_t index);

    /// Takes the record out without destroying it. The result is null unless this list owned it.
    [[nodiscard]] std::unique_ptr<KSRecord> Release(KSRecord& record);

    /// Empties the list, destroying the records that it owns.
    void DeleteAll();

    /// Into the order of the list's class; equal records keep their order.
    virtual void Sort();

    /// Sorts, and removes all but the first of each run of equal records.
    void RemoveDuplicates();

    // Each search gives the first match, or null.
    KSRecord* Find(const KSRecord& probe) const;
    KSRecord* FindByName(std::string_view name) const;
    KSRecord* FindById(std::int32_t id) const;
    KSRecord* FindText(std::string_view text, KSFieldMask* fields = nullptr) const;

    /// Adds to `matches` every record that contains the text.
    void CollectMatches(std::string_view text, KSRecordList& matches) const;

    void SetFlagsAll(KSRecordBits bits, bool recurse = false) const;
    void ClearFlagsAll(KSRecordBits bits, bool recurse = false) const;
    void SetStateAll(KSRecordBits bits, bool recurse = false) const;
    void ClearStateAll(KSRecordBits bits, bool recurse = false) const;
    void RemoveAllLinksAll() const;
    void UnlinkAll() const;

    /// Fills the records that the list holds, a line each, until the stream fails.
    void ReadAll(KSDelimitedIStream& in) const;
    void WriteAll(KSDelimitedOStream& out) const;

protected:
    /// Negative, zero or positive as `a` sorts before, with or after `b`. By default, by address.
    virtual int Compare(const KSRecord& a, const KSRecord& b) const;

    /// Sort, for a list whose order is that of one number: it reads each record once.
    void SortByNumber(std::int64_t (*number)(const KSRecord&));

private:
    static constexpr std::size_t NoPosition = SIZE_MAX;

    /// A removed record leaves a gap, so that positions hold still until the gaps are closed.
    class Slot final : public KSRecordLink {
    public:
        Slot(KSRecordList& holder, KSRecord& record, bool owned);
        Slot(Slot&& other) noexcept;
        Slot& operator=(Slot&& other) noexcept;
        ~Slot() override = default;
        using KSRecordLink::Attach;

        KSRecordList* list;
        bool owns;

    private:
        void OnReleased() override;
        void OnKeyChanged() override;
    };

    static Slot* OwningSlot(const KSRecord& record);

    void Insert(KSRecord& record, bool owned);
    std::unique_ptr<KSRecord> Vacate(std::size_t position);
    std::size_t PositionOf(const Slot& slot) const
    {
        return static_cast<std::size_t>(&slot - m_slots.data());
    }
    std::size_t Locate(const KSRecord& record) const;
    std::size_t NextPosition(std::size_t from) const;
    bool CloseGaps() const;
    void Rearrange(const std::vector<std::size_t>& positions);
    void Index(std::size_t position) const;
    template <class Test>
    KSRecord* Search(std::optional<std::size_t> hash, Test matches) const;

    mutable std::vector<Slot> m_slots;
    mutable std::unique_ptr<KSKeyIndex> m_index;
    mutable std::uint32_t m_gaps = 0;
    mutable std::uint32_t m_iterators = 0;
};

/// Gives each record as a reference. Records may be added, removed or destroyed during the loop; the
/// list itself must outlive it.
template <class T>
class KSRecordList::Iterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = T*;
    using reference = T&;

    Iterator() = default;
    explicit Iterator(const KSRecordList& list) : Iterator(&list, list.NextPosition(0)) {}
    Iterator(const Iterator& other) : Iterator(other.m_list, other.m_position) {}

    ~Iterator()
    {
        if (m_list)
            --m_list->m_iterators;
    }

    Iterator& operator=(Iterator other)
    {
        std::swap(m_list, other.m_list);
        m_position = other.m_position;
        return *this;
    }

    T& operator*() const { return *operator->(); }
    T* operator->() const { return static_cast<T*>(m_list->m_slots[m_position].Record()); }
    bool operator==(const Iterator& other) const { return m_position == other.m_position; }

    Iterator& operator++()
    {
        m_position = m_list->NextPosition(m_position + 1);
        return *this;
    }

    Iterator operator++(int)
    {
        Iterator before = *this;
        ++*this;
        return before;
    }

private:
    Iterator(const KSRecordList* list, std::size_t position) : m_list(list), m_position(position)
    {
        if (m_list)
            ++m_list->m_iterators;
    }

    const KSRecordList* m_list = nullptr;
    std::size_t m_position = NoPosition;
};

/// A list of one class of record.
template <class T>
class KSTypedList : public KSRecordList {
public:
    using Record = T;

    Iterator<T> begin() const { return Iterator<T>(*this); }
    Iterator<T> end() const { return {}; }
    T* GetAt(std::size_t index) const { return static_cast<T*>(KSRecordList::GetAt(index)); }

    void Add(T& record) { KSRecordList::Add(record); }
    T& Adopt(std::unique_ptr<T> record) { return static_cast<T&>(KSRecordList::Adopt(std::move(record))); }

    /// Adopts a new, empty record.
    T& AddNew() { return Adopt(std::make_unique<T>()); }

    [[nodiscard]] std::unique_ptr<T> Release(T& record)
    {
        return std::unique_ptr<T>(static_cast<T*>(KSRecordList::Release(record).release()));
    }

    T* Find(const T& probe) const { return static_cast<T*>(KSRecordList::Find(probe)); }
    T* FindByName(std::string_view name) const { return static_cast<T*>(KSRecordList::FindByName(name)); }
    T* FindById(std::int32_t id) const { return static_cast<T*>(KSRecordList::FindById(id)); }

    T* FindText(std::string_view text, KSFieldMask* fields = nullptr) const
    {
        return static_cast<T*>(KSRecordList::FindText(text, fields));
    }
};
