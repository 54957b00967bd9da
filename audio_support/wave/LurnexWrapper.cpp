#include "audio_support/wave/LurnexWrapper.h"

#include <atomic>
#include <climits>
#include <fstream>
#include <iostream>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace {

// Read without the mutex; written, and the library initialised or finalised, only under it.
std::atomic<std::weak_ptr<LurnexWrapper>> g_instance;
std::mutex g_instanceMutex;

// File images of handles made by OpenFile, keyed by handle address. A binary semaphore (0 taken,
// 1 free) guards it; C++20 atomic wait stands in for a futex.
struct LurnexImageRegistry {
    std::atomic<int32_t> available{1};
    std::unordered_map<const void*, std::vector<char>> images;

    void acquire() {
        while (available.exchange(0) == 0) {
            available.wait(0);
        }
    }
    void release() {
        available.store(1);
        available.notify_one();
    }
};

LurnexImageRegistry& registry() {
    static LurnexImageRegistry r;
    return r;
}

}  // namespace

void LurnexDeleter::operator()(_lurnex_obj* handle) const {
    if (handle == nullptr) {
        return;
    }
    // Close first: the handle may still read from its image while it finishes.
    LURNEX_Close(handle);
    LurnexImageRegistry& r = registry();
    std::vector<char> image;
    r.acquire();
    if (auto it = r.images.find(handle); it != r.images.end()) {
        image = std::move(it->second);
        r.images.erase(it);
    }
    r.release();
}

size_t LurnexImageRegistrySize() {
    LurnexImageRegistry& r = registry();
    r.acquire();
    const size_t n = r.images.size();
    r.release();
    return n;
}

LurnexWrapper::LurnexWrapper() {
    LURNEX_Initialize(nullptr);
}

LurnexWrapper::~LurnexWrapper() {
    // The last reference may go on one thread while another creates the next wrapper: the library's
    // use count is changed only under the creation mutex.
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    LURNEX_Finalize(nullptr);
}

std::shared_ptr<LurnexWrapper> LurnexWrapper::GetInstance() {
    if (std::shared_ptr<LurnexWrapper> alive = g_instance.load().lock()) {
        return alive;
    }
    std::lock_guard<std::mutex> lock(g_instanceMutex);
    if (std::shared_ptr<LurnexWrapper> alive = g_instance.load().lock()) {
        return alive;
    }
    std::shared_ptr<LurnexWrapper> created(new LurnexWrapper());
    g_instance.store(created);
    return created;
}

SharedLurnexHandle LurnexWrapper::wrap(LurnexHandle handle) {
    if (handle == nullptr) {
        return {};
    }
    return SharedLurnexHandle(handle, LurnexDeleter(shared_from_this()));
}

SharedLurnexHandle LurnexWrapper::OpenFile(const std::string& path) {
    std::shared_ptr<LurnexWrapper> self = shared_from_this();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "[LurnexWrapper] Can't Open File : " << path << '\n';
        return {};
    }
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    std::vector<char> bytes;
    bool read = size >= 0 && size <= INT32_MAX;
    if (read) {
        bytes.resize(static_cast<size_t>(size));
        read = static_cast<bool>(in.read(bytes.data(), size));
    }
    in.close();
    LurnexHandle handle =
        read ? LURNEX_OpenRefMem(bytes.data(), static_cast<int32_t>(bytes.size())) : nullptr;
    if (handle == nullptr) {
        std::cerr << "[LurnexWrapper] Failed LURNEX_OpenRefMem : " << path << '\n';
        return {};
    }
    LurnexImageRegistry& r = registry();
    r.acquire();
    r.images[handle] = std::move(bytes);  // the vector's buffer moves, the handle's pointer stays valid
    r.release();
    return SharedLurnexHandle(handle, LurnexDeleter(std::move(self)));
}

SharedLurnexHandle LurnexWrapper::OpenRefMem(const void* data, int32_t size) {
    return wrap(LURNEX_OpenRefMem(data, size));
}

SharedLurnexHandle LurnexWrapper::CreateOnMemory(void* buffer, int32_t size, int32_t samplingRate, int32_t channels,
                                                 int32_t bitsAndFlags, int32_t sampleCount, int32_t container) {
    return wrap(LURNEX_CreateOnMemory(buffer, size, samplingRate, channels, bitsAndFlags, sampleCount, container));
}

SharedLurnexHandle LurnexWrapper::Create(const std::string& path, int32_t samplingRate, int32_t channels,
                                         int32_t bitsAndFlags, int32_t sampleCount) {
    return wrap(LURNEX_Create(path.c_str(), samplingRate, channels, bitsAndFlags, sampleCount));
}

int64_t LurnexWrapper::CalculateImageSize(int64_t dataOffset, int32_t channels, int32_t bits, int32_t sampleCount) {
    return dataOffset + int64_t{channels} * (bits / 8) * sampleCount + 36;
}
