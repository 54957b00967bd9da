#pragma once

#include <mutex>
#include <utility>

#include "object_framework/objects/Pelago2Object.h"

// Computed fields keep their last value in a cache member that the getter answers by reference. Build
// workers read one project from several threads, so a getter writes its cache only when the value
// changed, under the process-wide cache mutex: once a value has been read (the project loader and the
// build's preparation read them on the main thread), further reads of an unchanging project never
// write. (Reading while another thread edits the tree is not supported anyway.)
//
// Stores `value` into `cache` when they differ and returns the cache. Any thread.
template <class T>
const T& StoreIfChanged(T& cache, T value) {
    std::lock_guard<std::mutex> lock(Vyrco::Pelago::Pelago2Object::PathCacheMutex());
    if (!(cache == value)) {
        cache = std::move(value);
    }
    return cache;
}
