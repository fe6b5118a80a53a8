// The growable array of plain values. Records are held by the lists of recordlist.h instead.
#pragma once

#include "records/base/values.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

/// Operations that take an index check it and answer with a KSResult. `Less` is the order of Sort.
template <class T, class Less = std::less<>>
class KSArray {
public:
    struct Run {
        std::size_t first;
        std::size_t count;
        bool operator==(const Run&) const = default;
    };

    KSArray() = default;
    KSArray(std::initializer_list<T> elements) : m_elements(elements) {}
    bool operator==(const KSArray&) const = default;

    auto begin() const { return m_elements.begin(); }
    auto end() const { return m_elements.end(); }
    const T& operator[](std::size_t index) const { return m_elements[index]; }

    std::size_t GetCount() const { return m_elements.size(); }
    void SetCount(std::size_t count) { m_elements.resize(count); }
    void Reserve(std::size_t count) { m_elements.reserve(count); }

    void Add(T element) { m_elements.push_back(std::move(element)); }
    void Append(const KSArray& other) { InsertArray(GetCount(), other); }

    /// An index past the end appends.
    void InsertAt(std::size_t index, T element) { m_elements.insert(Clamped(index), std::move(element)); }
    void InsertArray(std::size_t index, KSArray other)
    {
        m_elements.insert(Clamped(index), other.begin(), other.end());
    }

    /// Out of range, `element` becomes T{}.
    int GetAt(std::size_t index, T& element) const
    {
        element = Holds(index, 1) ? m_elements[index] : T{};
        return Holds(index, 1) ? KSResult::Ok : KSResult::OutOfRange;
    }

    int SetAt(std::size_t index, T element) { return SetRange(index, {std::move(element)}); }
    int SetRange(std::size_t index, const KSArray& other)
    {
        if (!Holds(index, other.GetCount()))
            return KSResult::OutOfRange;
        std::ranges::copy(other, Clamped(index));
        return KSResult::Ok;
    }

    int SwapAt(std::size_t i, std::size_t j)
    {
        if (!Holds(i, 1) || !Holds(j, 1))
            return KSResult::OutOfRange;
        std::swap(m_elements[i], m_elements[j]);
        return KSResult::Ok;
    }

    int Find(const T& element, std::size_t& index) const
    {
        const auto found = std::ranges::find(m_elements, element);
        if (found == end())
            return KSResult::NotFound;
        index = static_cast<std::size_t>(found - begin());
        return KSResult::Ok;
    }

    void Remove(const T& element)
    {
        if (std::size_t index = 0; Find(element, index) == KSResult::Ok)
            RemoveAt(index);
    }

    int RemoveAt(std::size_t index) { return RemoveRange(index, 1); }
    int RemoveRange(std::size_t first, std::size_t count)
    {
        if (!Holds(first, count))
            return KSResult::OutOfRange;
        m_elements.erase(Clamped(first), Clamped(first + count));
        return KSResult::Ok;
    }

    void Sort() { std::ranges::stable_sort(m_elements, Less()); }

    /// Sorts, and keeps the first of each run of equal elements.
    void RemoveDuplicates()
    {
        Sort();
        m_elements.erase(std::unique(m_elements.begin(), m_elements.end(), std::not_fn(Less())), end());
    }

    /// Sorts, and tells where each run of equal elements lies.
    std::vector<Run> GroupRuns()
    {
        Sort();
        std::vector<Run> runs;
        for (std::size_t i = 0; i < GetCount(); ++i) {
            if (i == 0 || Less()(m_elements[i - 1], m_elements[i]))
                runs.push_back({i, 0});
            ++runs.back().count;
        }
        return runs;
    }

private:
    bool Holds(std::size_t first, std::size_t count) const
    {
        return first < GetCount() && count <= GetCount() - first;
    }

    auto Clamped(std::size_t index)
    {
        return m_elements.begin() + static_cast<std::ptrdiff_t>(std::min(index, GetCount()));
    }

    std::vector<T> m_elements;
};

using KSStringList = KSArray<std::string>;
