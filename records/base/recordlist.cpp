#include "records/base/recordlist.h"

#include "platform/core/text.h"
#include "records/base/keyindex.h"
#include "records/streams/delimited.h"

#include <algorithm>
#include <typeinfo>

namespace {

/// Up to this many records, walking the list is quicker than anything cleverer.
constexpr std::size_t ShortList = 16;

} // namespace

KSRecordList::Slot::Slot(KSRecordList& holder, KSRecord& record, bool owned) : list(&holder), owns(owned)
{
    Attach(&record);
}

KSRecordList::Slot::Slot(Slot&& other) noexcept : KSRecordLink(), list(other.list), owns(false)
{
    *this = std::move(other);
}

KSRecordList::Slot& KSRecordList::Slot::operator=(Slot&& other) noexcept
{
    KSRecord* record = other.Record();
    other.Attach(nullptr);
    Attach(record);
    owns = std::exchange(other.owns, false);
    return *this;
}

void KSRecordList::Slot::OnReleased()
{
    owns = false;
    ++list->m_gaps;
}

void KSRecordList::Slot::OnKeyChanged()
{
    list->Index(list->PositionOf(*this));
}

KSRecordList::KSRecordList() = default;

KSRecordList::~KSRecordList()
{
    DeleteAll();
}

KSRecordList::Iterator<KSRecord> KSRecordList::begin() const
{
    return Iterator<KSRecord>(*this);
}

KSRecordList::Iterator<KSRecord> KSRecordList::end() const
{
    return {};
}

std::size_t KSRecordList::NextPosition(std::size_t from) const
{
    for (std::size_t position = from; position < m_slots.size(); ++position) {
        if (m_slots[position].Record())
            return position;
    }
    return NoPosition;
}

// False when gaps must stay, because a loop over the list counts on the positions.
bool KSRecordList::CloseGaps() const
{
    if (m_gaps > 0 && m_iterators == 0) {
        std::erase_if(m_slots, [](const Slot& slot) { return !slot.Record(); });
        m_gaps = 0;
        m_index.reset();
    }
    return m_gaps == 0;
}

KSRecord* KSRecordList::GetAt(std::size_t index) const
{
    if (index >= GetCount())
        return nullptr;
    return CloseGaps() ? m_slots[index].Record() : &*std::next(begin(), static_cast<std::ptrdiff_t>(index));
}

std::optional<std::size_t> KSRecordList::IndexOf(const KSRecord& record) const
{
    const bool closed = CloseGaps();
    const std::size_t position = Locate(record);
    if (position == NoPosition)
        return std::nullopt;
    if (closed)
        return position;
    return std::count_if(m_slots.data(), &m_slots[position], [](const Slot& slot) { return slot.Record(); });
}

std::size_t KSRecordList::Locate(const KSRecord& record) const
{
    if (m_slots.size() <= ShortList) {
        const auto slot = std::ranges::find(m_slots, &record, &Slot::Record);
        return slot == m_slots.end() ? NoPosition : PositionOf(*slot);
    }
    std::size_t first = NoPosition;
    for (const KSRecordLink* link = record.FirstLink(); link; link = link->Next()) {
        if (typeid(*link) == typeid(Slot) && static_cast<const Slot*>(link)->list == this)
            first = std::min(first, PositionOf(*static_cast<const Slot*>(link)));
    }
    return first;
}

KSRecordList::Slot* KSRecordList::OwningSlot(const KSRecord& record)
{
    for (KSRecordLink* link = record.FirstLink(); link; link = link->Next()) {
        if (typeid(*link) == typeid(Slot) && static_cast<Slot*>(link)->owns)
            return static_cast<Slot*>(link);
    }
    return nullptr;
}

bool KSRecordList::Owns(const KSRecord& record) const
{
    const Slot* owner = OwningSlot(record);
    return owner && owner->list == this;
}

void KSRecordList::Insert(KSRecord& record, bool owned)
{
    if (m_gaps > GetCount())
        CloseGaps();
    m_slots.emplace_back(*this, record, owned);
    Index(m_slots.size() - 1);
}

void KSRecordList::Add(KSRecord& record)
{
    Insert(record, false);
}

KSRecord& KSRecordList::Adopt(std::unique_ptr<KSRecord> record)
{
    Insert(*record, true);
    return *record.release();
}

void KSRecordList::Append(const KSRecordList& other)
{
    // Counted, because `other` may be this list.
    auto record = other.begin();
    for (std::size_t count = other.GetCount(); count > 0; --count)
        Add(*record++);
}

void KSRecordList::TakeOver(KSRecord& record)
{
    if (!Contains(record))
        Add(record);
    if (Slot* owner = OwningSlot(record)) {
        owner->owns = false;
        m_slots[Locate(record)].owns = true;
    }
}

void KSRecordList::TakeOverAll(const KSRecordList& other)
{
    for (KSRecord& record : other)
        TakeOver(record);
}

void KSRecordList::Merge(const KSRecordList& other, bool copy)
{
    KSRecordList missing;
    for (KSRecord& record : other) {
        KSRecord* counterpart = Find(record);
        if (!counterpart)
            missing.Add(record);
        else if (copy && counterpart != &record)
            counterpart->CopyFrom(record);
    }
    Append(missing);
}

std::unique_ptr<KSRecord> KSRecordList::Vacate(std::size_t position)
{
    Slot& slot = m_slots[position];
    std::unique_ptr<KSRecord> owned(std::exchange(slot.owns, false) ? slot.Record() : nullptr);
    slot.Attach(nullptr);
    ++m_gaps;
    return owned;
}

std::unique_ptr<KSRecord> KSRecordList::Release(KSRecord& record)
{
    const std::size_t position = Locate(record);
    return position == NoPosition ? nullptr : Vacate(position);
}

int KSRecordList::Remove(KSRecord& record)
{
    const std::size_t position = Locate(record);
    if (position == NoPosition)
        return KSResult::NotFound;
    Vacate(position);
    return KSResult::Ok;
}

int KSRecordList::RemoveAt(std::size_t index)
{
    if (index >= GetCount())
        return KSResult::OutOfRange;
    if (!CloseGaps())
        return Remove(*GetAt(index));
    Vacate(index);
    return KSResult::Ok;
}

void KSRecordList::DeleteAll()
{
    // Whoever hears of a record's end may look at this list, which must then not close its gaps.
    ++m_iterators;
    for (std::size_t position = NextPosition(0); position != NoPosition; position = NextPosition(position))
        Vacate(position);
    --m_iterators;
    CloseGaps();
}

int KSRecordList::Compare(const KSRecord& a, const KSRecord& b) const
{
    return std::less<>()(&b, &a) - std::less<>()(&a, &b);
}

void KSRecordList::Rearrange(const std::vector<std::size_t>& positions)
{
    std::vector<Slot> slots;
    slots.reserve(positions.size());
    for (const std::size_t position : positions)
        slots.push_back(std::move(m_slots[position]));
    m_slots = std::move(slots);
    m_gaps = 0;
    m_index.reset();
}

void KSRecordList::Sort()
{
    std::vector<std::size_t> positions;
    for (std::size_t position = NextPosition(0); position != NoPosition;
         position = NextPosition(position + 1))
        positions.push_back(position);
    std::ranges::stable_sort(positions, [this](std::size_t a, std::size_t b) {
        return Compare(*m_slots[a].Record(), *m_slots[b].Record()) < 0;
    });
    Rearrange(positions);
}

void KSRecordList::SortByNumber(std::int64_t (*number)(const KSRecord&))
{
    std::vector<std::pair<std::int64_t, std::size_t>> numbered;
    numbered.reserve(GetCount());
    for (const Slot& slot : m_slots) {
        if (slot.Record())
            numbered.emplace_back(number(*slot.Record()), PositionOf(slot));
    }
    std::ranges::sort(numbered);

    std::vector<std::size_t> positions(numbered.size());
    std::ranges::transform(numbered, positions.begin(), [](const auto& entry) { return entry.second; });
    Rearrange(positions);
}

void KSRecordList::RemoveDuplicates()
{
    Sort();
    ++m_iterators;
    Slot* kept = nullptr;
    for (Slot& slot : m_slots) {
        if (!slot.Record())
            continue;
        if (!kept || !kept->Record() || Compare(*kept->Record(), *slot.Record()) != 0) {
            kept = &slot;
            continue;
        }
        if (kept->Record() == slot.Record())
            kept->owns |= std::exchange(slot.owns, false);
        Vacate(PositionOf(slot));
    }
    --m_iterators;
}

void KSRecordList::Index(std::size_t position) const
{
    if (m_index && m_index->IsFull())
        m_index.reset();
    if (m_index)
        m_index->Insert(m_slots[position].Record()->KeyHash().value_or(0), position);
}

template <class Test>
KSRecord* KSRecordList::Search(std::optional<std::size_t> hash, Test matches) const
{
    if (!hash || GetCount() <= ShortList || (!m_index && !begin()->KeyHash())) {
        const auto found = std::find_if(begin(), end(), matches);
        return found == end() ? nullptr : &*found;
    }
    if (!m_index) {
        m_index = std::make_unique<KSKeyIndex>(GetCount());
        for (const Slot& slot : m_slots) {
            if (slot.Record())
                Index(PositionOf(slot));
        }
    }
    const std::size_t position = m_index->First(*hash, NoPosition, [&](std::size_t candidate) {
        return m_slots[candidate].Record() && matches(*m_slots[candidate].Record());
    });
    return position == NoPosition ? nullptr : m_slots[position].Record();
}

KSRecord* KSRecordList::Find(const KSRecord& probe) const
{
    return Search(probe.KeyHash(), [&](const KSRecord& record) { return record.IsSameKey(probe); });
}

KSRecord* KSRecordList::FindByName(std::string_view name) const
{
    return Search(core::HashNoCase(name), [&](const KSRecord& record) { return record.HasName(name); });
}

KSRecord* KSRecordList::FindById(std::int32_t id) const
{
    return Search(static_cast<std::uint32_t>(id), [&](const KSRecord& record) { return record.HasId(id); });
}

KSRecord* KSRecordList::FindText(std::string_view text, KSFieldMask* fields) const
{
    KSRecord* found = Search(std::nullopt, [&](const KSRecord& record) { return record.Find(text) != 0; });
    if (fields)
        *fields = found ? found->Find(text) : 0;
    return found;
}

void KSRecordList::CollectMatches(std::string_view text, KSRecordList& matches) const
{
    for (KSRecord& record : *this) {
        if (record.Find(text))
            matches.Add(record);
    }
}

void KSRecordList::SetFlagsAll(KSRecordBits bits, bool recurse) const
{
    for (KSRecord& record : *this)
        record.SetFlags(bits, recurse);
}

void KSRecordList::ClearFlagsAll(KSRecordBits bits, bool recurse) const
{
    for (KSRecord& record : *this)
        record.ClearFlags(bits, recurse);
}

void KSRecordList::SetStateAll(KSRecordBits bits, bool recurse) const
{
    for (KSRecord& record : *this)
        record.SetState(bits, recurse);
}

void KSRecordList::ClearStateAll(KSRecordBits bits, bool recurse) const
{
    for (KSRecord& record : *this)
        record.ClearState(bits, recurse);
}

void KSRecordList::RemoveAllLinksAll() const
{
    for (KSRecord& record : *this)
        record.RemoveAllLinks();
}

void KSRecordList::UnlinkAll() const
{
    for (KSRecord& record : *this)
        record.Unlink();
}

void KSRecordList::ReadAll(KSDelimitedIStream& in) const
{
    for (auto record = begin(); record != end() && !in.Failed() && !in.AtEnd(); ++record)
        record->Read(in);
}

void KSRecordList::WriteAll(KSDelimitedOStream& out) const
{
    for (const KSRecord& record : *this) {
        record.Write(out);
        out.EndLine();
    }
}
