#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Tells a record list at which positions a key may be. Entries are never taken out: the list checks
/// each candidate, so one that has gone stale does no harm.
class KSKeyIndex {
public:
    explicit KSKeyIndex(std::size_t expected) : m_heads(2 * expected + 1, None)
    {
        m_entries.reserve(expected);
    }

    /// Past this load it is time for a larger index.
    bool IsFull() const { return m_entries.size() >= m_heads.size(); }

    void Insert(std::size_t hash, std::size_t position)
    {
        std::uint32_t& head = m_heads[hash % m_heads.size()];
        m_entries.push_back({static_cast<std::uint32_t>(position), head});
        head = static_cast<std::uint32_t>(m_entries.size() - 1);
    }

    /// The lowest position for `hash` that `matches` accepts, or else `notFound`.
    template <class Test>
    std::size_t First(std::size_t hash, std::size_t notFound, Test matches) const
    {
        std::size_t first = notFound;
        for (std::uint32_t i = m_heads[hash % m_heads.size()]; i != None; i = m_entries[i].next) {
            if (m_entries[i].position < first && matches(m_entries[i].position))
                first = m_entries[i].position;
        }
        return first;
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;

    struct Entry {
        std::uint32_t position;
        std::uint32_t next;
    };

    std::vector<std::uint32_t> m_heads;
    std::vector<Entry> m_entries;
};
