// Devices: priority queues of requests (loads, writes) stepped one step at a time, by a thread of
// their own or by whoever calls `vyrFsDevice_Execute`.
#pragma once

#include <cstdint>

/// Step results: 0 not finished (queued again at the head), 1 not finished and keep the device,
/// 2 finished or handed elsewhere (the device forgets the request).
enum : int32_t { VYRFS_STEP_AGAIN = 0, VYRFS_STEP_KEEP = 1, VYRFS_STEP_DONE = 2 };

typedef int32_t (*VyrFsRequestStepFunc)(void* argument);

/// One request, owned by its loader or writer; the device only links it.
struct VyrFsRequest {
    VyrFsRequestStepFunc step;
    void* argument;
    int32_t priority;  ///< higher runs first
    VyrFsRequest* next;
};

/// Creation settings of a device.
struct VyrFsDeviceConfig {
    int32_t thread_flag;      ///< 1: own thread; 0: run by `vyrFsDevice_Execute`
    const char* thread_name;  ///< under 32 characters
    int32_t stack_size;
    int32_t priority;
    uint64_t affinity_mask;  ///< 0: none
};

struct VyrFsDevice;

/// Bytes of work a device object needs.
int32_t vyrFsDevice_CalculateWorkSize();
/// Builds a device in `work` (and starts its thread when the flag is set). Null settings
/// (E2012042051), a thread name of 32 or more characters (E2012042052) or too little work
/// (E2012042053) give null. The work must outlive the device. Any thread.
VyrFsDevice* vyrFsDevice_Create(const VyrFsDeviceConfig* config, void* work, int32_t workSize);
/// Resumes a paused device, stops and joins its thread. Requests still queued are forgotten.
void vyrFsDevice_Destroy(VyrFsDevice* device);

/// Appends a request (its owner keeps it alive until the step returns 2 or it is removed).
void vyrFsDevice_AddRequest(VyrFsDevice* device, VyrFsRequest* request);
/// 1 when the request was waiting in the queue and is now removed, else 0.
int32_t vyrFsDevice_RemoveRequest(VyrFsDevice* device, VyrFsRequest* request);
/// Wakes the device thread, or runs one step on the calling thread when there is none.
void vyrFsDevice_Execute(VyrFsDevice* device);
/// One step: 1 when a request was stepped, 0 when idle.
int32_t vyrFsDevice_ExecuteStep(VyrFsDevice* device);
void vyrFsDevice_Suspend(VyrFsDevice* device);
void vyrFsDevice_Resume(VyrFsDevice* device);
int32_t vyrFsDevice_IsPaused(const VyrFsDevice* device);
int32_t vyrFsDevice_HasThread(const VyrFsDevice* device);
/// Thread settings; only devices with a thread record them.
void vyrFsDevice_SetThreadAffinity(VyrFsDevice* device, uint64_t mask);
void vyrFsDevice_SetThreadPriority(VyrFsDevice* device, int32_t priority);
int32_t vyrFsDevice_GetThreadPriority(const VyrFsDevice* device);
/// 0: the current request keeps the device; 1: it is queued behind the others before every choice.
void vyrFsDevice_SetSchedulingMode(VyrFsDevice* device, int32_t mode);

/// Changes a request's priority while it may wait in the queue of `device` or of `other` (either may
/// be null): written under both devices' locks, so a choice in progress sees the old or the new
/// value, never a torn one. Any thread.
void vyrFsDevice_SetRequestPriority(VyrFsDevice* device, VyrFsDevice* other, VyrFsRequest* request,
                                    int32_t priority);

/// Sets up a request record.
void vyrFsRequest_Initialize(VyrFsRequest* request, int32_t priority, VyrFsRequestStepFunc step,
                             void* argument);
