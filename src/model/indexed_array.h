// Fixed arrays addressed by the index range the engineers write in their formulas
// (stories 1..7, labels 0..6, catalogue rows 1..42), so code reads like the sheets.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>

namespace tavro {

template <typename T, int First, int Last>
class IndexedArray {
    static_assert(First <= Last);

public:
    static constexpr int first = First;
    static constexpr int last = Last;
    static constexpr std::size_t size = static_cast<std::size_t>(Last - First + 1);

    // True when i addresses an entry; every caller that takes an index from data checks this first.
    static constexpr bool contains(long long i) { return i >= First && i <= Last; }

    T& operator[](int i)
    {
        assert(contains(i));
        return items_[static_cast<std::size_t>(i - First)];
    }
    const T& operator[](int i) const
    {
        assert(contains(i));
        return items_[static_cast<std::size_t>(i - First)];
    }

    // Entry i, or nullptr when i lies outside the array.
    T* find(long long i) { return contains(i) ? &items_[static_cast<std::size_t>(i - First)] : nullptr; }
    const T* find(long long i) const
    {
        return contains(i) ? &items_[static_cast<std::size_t>(i - First)] : nullptr;
    }

    void fill(const T& value) { items_.fill(value); }

    bool operator==(const IndexedArray&) const = default;

private:
    std::array<T, size> items_{};
};

}  // namespace tavro
