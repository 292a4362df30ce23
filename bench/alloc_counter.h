#pragma once
// Counts calls to the global operator new, so a benchmark can show that a
// steady-state step allocates nothing. Replacing operator new is a
// whole-program act: include this header in exactly one source file of a
// benchmark binary. The operators stay out of line so the compiler never
// pairs an inlined malloc with the matching free across them.
#include <cstdint>
#include <cstdlib>
#include <new>

namespace rift::bench {
inline std::uint64_t g_allocationCount = 0;
inline std::uint64_t AllocationCount() { return g_allocationCount; }
}  // namespace rift::bench

namespace rift::bench::detail {
inline void* Allocate(std::size_t n) {
  ++g_allocationCount;
  return std::malloc(n ? n : 1);
}
inline void* AllocateAligned(std::size_t n, std::align_val_t align) {
  ++g_allocationCount;
  const auto a = static_cast<std::size_t>(align);
  return std::aligned_alloc(a, (n + a - 1) / a * a);
}
}  // namespace rift::bench::detail

[[gnu::noinline]] void* operator new(std::size_t n) {
  if (void* p = rift::bench::detail::Allocate(n)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n) { return ::operator new(n); }
[[gnu::noinline]] void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return rift::bench::detail::Allocate(n); }
[[gnu::noinline]] void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return rift::bench::detail::Allocate(n); }
[[gnu::noinline]] void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = rift::bench::detail::AllocateAligned(n, a)) return p;
  throw std::bad_alloc();
}
[[gnu::noinline]] void* operator new[](std::size_t n, std::align_val_t a) { return ::operator new(n, a); }
[[gnu::noinline]] void operator delete(void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
[[gnu::noinline]] void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
