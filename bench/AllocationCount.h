#pragma once
// Counts heap allocations by replacing the global operator new, for benchmarks that
// report allocations per iteration. Include it in exactly one file of a benchmark
// program (each bench/<name>_bench.cpp is a program of its own).
#include <atomic>
#include <cstdlib>
#include <new>

namespace bench_support {
inline std::atomic<long> allocations{0};
}

// The replaced operator new allocates with malloc, so free is its match.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
  bench_support::allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
