#include "object_framework/values/tests/AllocationControl.h"

#include <cstdlib>
#include <new>

// Replaces the plain and nothrow forms of operator new and delete for the whole test executable; the
// aligned forms are left to the runtime, which pairs them with its own deletes.

namespace {

thread_local std::size_t tCount = 0;
thread_local std::size_t tFailAt = static_cast<std::size_t>(-1);

void* Allocate(std::size_t size) {
    const std::size_t call = tCount++;
    if (call == tFailAt) {
        tFailAt = static_cast<std::size_t>(-1);
        return nullptr;
    }
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

std::size_t AllocationCount() {
    return tCount;
}

FailingAllocation::FailingAllocation(std::size_t n) {
    tFailAt = tCount + n;
}
FailingAllocation::~FailingAllocation() {
    tFailAt = static_cast<std::size_t>(-1);
}

void* operator new(std::size_t size) {
    void* p = Allocate(size);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    return p;
}
void* operator new[](std::size_t size) {
    return ::operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete[](void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    std::free(p);
}
