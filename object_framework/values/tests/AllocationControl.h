#pragma once

#include <cstddef>

// Control over the global operator new of the test executable (replaced in AllocationControl.cpp), to
// count allocations and to make one fail on purpose. Affects only the calling thread.

/// Number of operator new calls made by this thread so far.
std::size_t AllocationCount();

/// While alive, the n-th following operator new call of this thread (0 = the next) throws
/// std::bad_alloc; the calls after it succeed again.
class FailingAllocation {
public:
    explicit FailingAllocation(std::size_t n);
    ~FailingAllocation();
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;
};
