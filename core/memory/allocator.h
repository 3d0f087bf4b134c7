// Standard containers over the toolkit's allocator.
//
// A failed allocation throws std::bad_alloc from inside the container. Catch it where the
// container grows (try_grow); it never crosses an export, a callback or a C frame.
#pragma once

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "zeb/memory.h"

namespace zeb {

template <typename T>
struct Allocator {
    using value_type = T;

    constexpr Allocator() noexcept = default;
    template <typename U>
    constexpr Allocator(const Allocator<U>&) noexcept  // NOLINT(google-explicit-constructor)
    {
    }

    T* allocate(std::size_t n)
    {
        if (n > std::numeric_limits<unsigned long>::max() / sizeof(T))
            throw std::bad_alloc();
        void* block = zebv_mem_alloc(static_cast<unsigned long>(n * sizeof(T)));
        if (block == nullptr)
            throw std::bad_alloc();
        return static_cast<T*>(block);
    }
    void deallocate(T* block, std::size_t) noexcept { zebv_mem_free(block); }

    template <typename U>
    friend constexpr bool operator==(const Allocator&, const Allocator<U>&) noexcept
    {
        return true;
    }
};

template <typename T>
using Vector = std::vector<T, Allocator<T>>;
using String = std::basic_string<char, std::char_traits<char>, Allocator<char>>;

// Frees toolkit memory when the owner goes out of scope.
struct MemFree {
    void operator()(void* block) const noexcept { zebv_mem_free(block); }
};
template <typename T>
using MemPtr = std::unique_ptr<T, MemFree>;

// Runs a step that may grow a container; false when the allocator ran dry.
template <typename Step>
bool try_grow(Step&& step) noexcept
{
    try {
        step();
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

}  // namespace zeb
