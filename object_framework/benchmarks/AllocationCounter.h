#pragma once

#include <cstdint>

// Counts the global operator new calls of the benchmark program, so that benchmarks can prove that a
// hot path allocates nothing. The replacement operators live in AllocationCounter.cpp; a benchmark
// program must define them only once.
namespace benchmark_support {

// Number of operator new calls so far on any thread.
std::uint64_t AllocationCount() noexcept;

}  // namespace benchmark_support
