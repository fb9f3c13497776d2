#pragma once
// Every allocation of the process, for the allocations a frame makes: include in exactly one source of
// a benchmark program (it replaces the global operators new and delete). (g++ takes the malloc inside
// the replaced operator new for a mismatch with the free inside the replaced delete.)
#include <atomic>
#include <cstdlib>
#include <new>

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

namespace Bench {
inline std::atomic<long long> g_allocations{0};
inline void* Allocate(std::size_t size) noexcept {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(size ? size : 1);
}
inline void* AllocateOrThrow(std::size_t size) {
    if (void* p = Allocate(size)) return p;
    throw std::bad_alloc();
}
}  // namespace Bench

void* operator new(std::size_t size) { return Bench::AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return Bench::AllocateOrThrow(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Bench::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Bench::Allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
