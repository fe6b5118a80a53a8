#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

/// Tells a record list at which positions a key may be. Entries are never taken out: the list checks
/// each candidate, so one that has gone stale does no harm.
///
/// One flat table probed in order, so that a lookup in a large list costs one cache miss before the
/// record itself; the stored hash turns most mismatches away without touching the record.
class KSKeyIndex {
public:
    /// Room for twice as many keys as expected before it is half full.
    explicit KSKeyIndex(std::size_t expected)
        : m_shift(HashBits - std::countr_zero(std::bit_ceil(4 * expected + 4))),
          m_cells(std::size_t(1) << (HashBits - m_shift))
    {
    }

    /// Past half full, probes grow long: time for a larger index.
    bool IsFull() const { return 2 * m_count >= m_cells.size(); }

    void Insert(std::size_t hash, std::size_t position)
    {
        std::size_t i = Home(hash);
        while (m_cells[i].position != None)
            i = Next(i);
        m_cells[i] = {static_cast<std::uint32_t>(hash), static_cast<std::uint32_t>(position)};
        ++m_count;
    }

    /// The lowest position for `hash` that `matches` accepts, or else `notFound`.
    template <class Test>
    std::size_t First(std::size_t hash, std::size_t notFound, Test matches) const
    {
        std::size_t first = notFound;
        const auto stored = static_cast<std::uint32_t>(hash);
        for (std::size_t i = Home(hash); m_cells[i].position != None; i = Next(i)) {
            const Cell& cell = m_cells[i];
            if (cell.hash == stored && cell.position < first && matches(cell.position))
                first = cell.position;
        }
        return first;
    }

private:
    static constexpr std::uint32_t None = UINT32_MAX;
    static constexpr int HashBits = 64; ///< Of the product whose top bits pick a cell.

    struct Cell {
        std::uint32_t hash = 0;
        std::uint32_t position = None;
    };

    /// Multiplying by the golden ratio spreads consecutive numbers, the commonest keys, over the table.
    std::size_t Home(std::size_t hash) const
    {
        return static_cast<std::size_t>((static_cast<std::uint64_t>(hash) * 0x9E3779B97F4A7C15ULL) >>
                                        m_shift);
    }
    std::size_t Next(std::size_t i) const { return (i + 1) & (m_cells.size() - 1); }

    int m_shift;
    std::vector<Cell> m_cells;
    std::size_t m_count = 0;
};
