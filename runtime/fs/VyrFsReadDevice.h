// The read-device table: up to eight devices (ids 0 to 7), each bound to an I/O interface and a
// selector of the paths it serves. Device 0 serves native files, device 7 memory files.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsDevice.h"
#include "runtime/fs/VyrFsIo.h"

constexpr int32_t VYRFS_MAX_READ_DEVICES = 8;
constexpr int32_t VYRFS_MEMORY_DEVICE_ID = 7;

/// The 32-byte device information record kept per device id by the library.
struct VyrFsDeviceInfo {
    int32_t values[8];
};

/// Selector: (path, out accept flag) -> 0 on success.
typedef int32_t (*VyrFsDeviceSelectFunc)(const char* path, int32_t* accept);
/// Select hook: (path, in/out device id, out interface) -> 0 on success.
typedef int32_t (*VyrFsDeviceSelectHookFunc)(const char* path, int32_t* deviceId,
                                             const VyrFsIoInterface** io);

/// What attaching a device takes.
struct VyrFsDeviceAttachInfo {
    int32_t device_id;
    const VyrFsDeviceInfo* device_info;
    VyrFsDeviceSelectFunc selector;
    const VyrFsIoInterface* io;
};

/// Library device-information records (defaults: ids 0 and 7 all 1; ids 1 to 6 0,0,0,1,1,1,1,1).
/// Ids outside 0..7 report E2008091871 (set) / E2008091870 (get) and give -2.
int32_t vyrFs_SetDeviceInfo(int32_t deviceId, const VyrFsDeviceInfo* info);
int32_t vyrFs_GetDeviceInfo(int32_t deviceId, VyrFsDeviceInfo* info);

/// Before `vyrFsReadDevice_Initialize` only (E2020031780 afterwards).
void vyrFsReadDevice_SetDeviceEnabled(int32_t deviceId, int32_t flag);
void vyrFsReadDevice_SetThreadPriority(int32_t priority);
void vyrFsReadDevice_SetThreadStackSize(int32_t size);

/// Attaches device 0 (native) and 7 (memory files) unless disabled; stops at the first disabled
/// id. Returns 0, or -1 (E2020031990 when none was attached).
int32_t vyrFsReadDevice_Initialize(int32_t threadFlag);
/// Destroys every device (7 down to 0).
void vyrFsReadDevice_Finalize();
int32_t vyrFsReadDevice_IsInitialized();

/// Creates the device object of `id` in `work`; null on failure (E2012042505, E2012042504,
/// E2012051008, E2008071739).
VyrFsDevice* vyrFsReadDevice_Create(int32_t id, int32_t threadFlag, void* work, int32_t workSize);
/// Work size of attaching with `info`. Returns 0, -1 or -2.
int32_t vyrFsReadDevice_CalculateWorkSize(const VyrFsDeviceAttachInfo* info, int32_t* size);
/// Creates and enters a device. Returns 0, -1 (bad record, failure) or -6 (not initialised).
int32_t vyrFsReadDevice_Attach(const VyrFsDeviceAttachInfo* info, void* work, int32_t workSize);
/// Removes and destroys the device of `id`. 0, or -2 for an id above 7.
int32_t vyrFsReadDevice_Destroy(int32_t id);

VyrFsDevice* vyrFsReadDevice_GetDevice(int32_t id);
int32_t vyrFsReadDevice_IsCreated(int32_t id);

/// Chooses the device of a path (7 down to 0, first accepting selector; else device 0). Returns 1
/// when found, else 0.
int32_t vyrFsReadDevice_SelectByPath(const char* path, int32_t* deviceId, const VyrFsIoInterface** io);
/// 0, -2 (bad id or null hook, E2012061351) or -6 (no device).
int32_t vyrFsReadDevice_SetSelectHook(int32_t id, VyrFsDeviceSelectHookFunc hook);

void vyrFsReadDevice_ExecuteAll();
void vyrFsReadDevice_SuspendAll();
void vyrFsReadDevice_ResumeAll();
int32_t vyrFsReadDevice_IsAllSuspended();
int32_t vyrFsReadDevice_IsAnySuspended();
void vyrFsReadDevice_ForEach(void (*function)(int32_t id, VyrFsDevice* device, void* user), void* user);
