#include "runtime/fs/VyrFsDecodeDevice.h"

#include <atomic>
#include <cstdio>
#include <cstring>

#include "runtime/fs/VyrFsReport.h"
#include "runtime/fs/VyrFsSync.h"

using namespace vyrfs;

namespace {

constexpr int32_t kUserDecoderSize = 16;

struct alignas(16) Storage {
    unsigned char device[1024];
    unsigned char plazo[VYRFS_PLAZO_DECODER_SIZE];
    unsigned char kind128[kUserDecoderSize];
    unsigned char kind129[kUserDecoderSize];
};

Storage g_storage;
bool g_initialized = false;
VyrFsDevice* g_device = nullptr;
VyrFsDecoder* g_plazo = nullptr;
VyrFsDecoder* g_kind128 = nullptr;
VyrFsDecoder* g_kind129 = nullptr;
VyrFsDecoderFactoryFunc g_plazoFactory = nullptr;
VyrFsDecoderFactoryFunc g_factory128 = nullptr;
VyrFsDecoderFactoryFunc g_factory129 = nullptr;
std::atomic<VyrFsDecodeExtraHookFunc> g_extraHook{nullptr};

void destroyDecoder(VyrFsDecoder*& decoder) {
    if (decoder != nullptr && decoder->ops != nullptr && decoder->ops->Destroy != nullptr) {
        decoder->ops->Destroy(decoder);
    }
    decoder = nullptr;
}

}  // namespace

void vyrFsDecodeDevice_SetPlazoFactory(VyrFsDecoderFactoryFunc factory) {
    g_plazoFactory = factory;
}
void vyrFsDecodeDevice_SetDecoderFactory128(VyrFsDecoderFactoryFunc factory) {
    g_factory128 = factory;
}
void vyrFsDecodeDevice_SetDecoderFactory129(VyrFsDecoderFactoryFunc factory) {
    g_factory129 = factory;
}

int32_t vyrFsDecodeDevice_Initialize(int32_t threadFlag) {
    VyrFsDecoderFactoryFunc plazoFactory =
        g_plazoFactory != nullptr ? g_plazoFactory : vyrfsdecompplazo_Create;
    g_initialized = true;
    std::memset(&g_storage, 0, sizeof(g_storage));
    char name[32];
    std::snprintf(name, sizeof(name), "%s%d", "VYR FS Data Decompression ", 0);
    VyrFsDeviceConfig config{};
    config.thread_flag = threadFlag;
    config.thread_name = name;
    config.stack_size = 0;
    config.priority = kPriorityLowest;
    config.affinity_mask = 0;
    g_device = vyrFsDevice_Create(&config, g_storage.device, sizeof(g_storage.device));
    if (g_device == nullptr) {
        reportError("E2008071735:Failed to create decode device.");
        g_initialized = false;
        return kError;
    }
    g_plazo = plazoFactory != nullptr ? plazoFactory(g_storage.plazo, sizeof(g_storage.plazo)) : nullptr;
    g_kind128 = g_factory128 != nullptr ? g_factory128(g_storage.kind128, kUserDecoderSize) : nullptr;
    g_kind129 = g_factory129 != nullptr ? g_factory129(g_storage.kind129, kUserDecoderSize) : nullptr;
    vyrFsDevice_SetThreadPriority(g_device, kPriorityLowest);
    return kOk;
}

int32_t vyrFsDecodeDevice_Finalize() {
    destroyDecoder(g_plazo);
    destroyDecoder(g_kind128);
    destroyDecoder(g_kind129);
    if (g_device != nullptr) {
        vyrFsDevice_Destroy(g_device);
        g_device = nullptr;
    }
    std::memset(&g_storage, 0, sizeof(g_storage));
    g_initialized = false;
    return kOk;
}

int32_t vyrFsDecodeDevice_IsInitialized() {
    return g_initialized ? 1 : 0;
}

VyrFsDecoder* vyrFsDecodeDevice_GetDecoder(int32_t /*index*/, int32_t kind) {
    VyrFsDecoder* decoder = kind == 128 ? g_kind128 : (kind == 129 ? g_kind129 : g_plazo);
    if (decoder == nullptr) {
        reportError("E2011121404:vyrFsDecodeDevice_GetDecoder return NULL.");
    }
    return decoder;
}

VyrFsDevice* vyrFsDecodeDevice_GetDevice(int32_t index) {
    return index == 0 ? g_device : nullptr;
}

void vyrFsDecodeDevice_Execute() {
    if (g_device != nullptr) {
        vyrFsDevice_Execute(g_device);
    }
}

void vyrFsDecodeDevice_SetExtraHook(VyrFsDecodeExtraHookFunc hook) {
    g_extraHook.store(hook);
}

int32_t vyrFsDecodeDevice_CallExtraHook(void* a, void* b, void* c, void* d) {
    VyrFsDecodeExtraHookFunc hook = g_extraHook.load();
    return hook != nullptr ? hook(a, b, c, d) : 0;
}
