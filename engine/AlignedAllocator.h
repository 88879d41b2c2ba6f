// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>
#include <new>
#include <vector>

// An allocator whose blocks start on a cache line, so that vector loads of
// four doubles from the start of a block never straddle two lines.
template <class T> struct TAlignedAllocator {
    using value_type = T;
    static constexpr std::align_val_t Alignment{64};

    TAlignedAllocator() = default;
    template <class U> TAlignedAllocator(const TAlignedAllocator<U>&) noexcept {}

    T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), Alignment)); }
    void deallocate(T* p, std::size_t) noexcept { ::operator delete(p, Alignment); }

    template <class U> bool operator==(const TAlignedAllocator<U>&) const noexcept { return true; }
};

using TAlignedDoubles = std::vector<double, TAlignedAllocator<double>>;
