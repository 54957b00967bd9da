#pragma once

#include <cstddef>

// Counts the operator new calls of the benchmark executable (the plain and nothrow forms are replaced in
// AllocationCounter.cpp), so that benchmarks of look-ups can prove they allocate nothing.

/// Number of operator new calls made by the calling thread so far.
std::size_t BenchmarkAllocationCount();
