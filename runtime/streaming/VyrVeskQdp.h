// Wave-bank (QDP) handles: one interface of eleven operations over a QZN2 archive, so that players, the
// streamer and the public API treat a bank alike whether its waves are streamed from a file (kind 0:
// only the table of contents is loaded, the waves are read through the file binding the handle keeps)
// or held in memory (kind 1, runtime/streaming/VyrVeskQdpMemory.h).
//
// A streamed handle loads its table of contents step by step: each status query advances the load, on the
// thread that asks. The handle has no lock; one thread drives it at a time.
#pragma once

#include "runtime/fs/VyrFsBinder.h"

#include <cstdint>

struct VyrVeskQdpObj;
typedef VyrVeskQdpObj* VyrVeskQdpHn;

/// Kinds (operation 0).
enum : int32_t {
    VYRVESKQDP_KIND_STREAM = 0,
    VYRVESKQDP_KIND_MEMORY = 1,
};

/// Public statuses (operation 3).
enum : int32_t {
    VYRVESKQDP_STATUS_STOP = 0,
    VYRVESKQDP_STATUS_LOADING = 1,
    VYRVESKQDP_STATUS_COMPLETE = 2,
    VYRVESKQDP_STATUS_ERROR = 3,
};

/// The operation table, in slot order. Slots a kind does not serve are null.
struct VyrVeskQdpInterface {
    int32_t (*GetKind)(VyrVeskQdpHn qdp);
    /// 0: readers take a content by offset and size.
    int32_t (*IsArchiveOfFiles)(VyrVeskQdpHn qdp);
    void (*Destroy)(VyrVeskQdpHn qdp);
    int32_t (*GetStatus)(VyrVeskQdpHn qdp);
    int32_t (*GetNumContents)(VyrVeskQdpHn qdp);
    /// Binder handle of the bank's file, and its bind id through *bind_id.
    VyrFsBinderHn (*GetBinder)(VyrVeskQdpHn qdp, uint32_t* bind_id);
    /// Offset in the file and size of a content by id; 1 when found.
    int32_t (*GetStreamInfo)(VyrVeskQdpHn qdp, int32_t id, int64_t* offset, int32_t* size);
    /// Address and size of a content by id; 1 when found.
    int32_t (*GetContentById)(VyrVeskQdpHn qdp, int32_t id, const void** address, uint32_t* size);
    /// Id of the content at an index, or -1.
    int32_t (*GetIdByIndex)(VyrVeskQdpHn qdp, int32_t index);
    /// Error code of the last failed load, or -1.
    int32_t (*GetErrorCode)(VyrVeskQdpHn qdp);
    uint16_t (*GetKeyModifier)(VyrVeskQdpHn qdp);
};

/// The common head of a handle of either kind, at the start of its work area.
struct VyrVeskQdpObj {
    const VyrVeskQdpInterface* vtbl;
    void* impl;
    void* work;
    int32_t work_size;
    int32_t owns_work;  // 1 when the handle took its work from the registered allocator
};

/// Fixed part of a streamed handle's work, without its name buffer.
inline constexpr int32_t kVyrVeskQdpHandleSize = 192;
/// Room for the first read of a table of contents beyond the fixed parts.
inline constexpr int32_t kVyrVeskQdpFirstReadRoom = 212;

int32_t vyrVeskQdp_GetHandleSize();

struct VyrQzn2Toc;
/// The number of contents of a table of contents, as both kinds answer it: 65,536 or more reports
/// "E2011121201:Num contents is over specified.(%d in)" and gives 0 (look-ups index with 16 bits).
int32_t vyrVeskQdp_CountContents(const VyrQzn2Toc* toc);
/// The id at `index`, as both kinds answer it: -1 after `out_of_range` for an index not below the count or
/// after `bad_header` when the header refuses the look-up.
int32_t vyrVeskQdp_IdAtIndex(const VyrQzn2Toc* toc, int32_t index, const char* out_of_range, const char* bad_header);

/// Work size of vyrVeskQdp_CreateFromFile: 192 + the file system's maximum path length + a binder that
/// binds one file + a loader + 212. -1 after a report when the file system cannot say.
int32_t vyrVeskQdp_CalculateWorkSize();
/// vyrVeskQdp_CalculateWorkSize for a bank stored under an id: -1 for ids of 65,536 or more.
int32_t vyrVeskQdp_CalculateWorkSizeById(int32_t id);

/// A handle for the bank at `path`: a "VYRFSMEM:" memory-file path gives a memory handle over the image
/// it names (the application's own memory); any other path a streamed handle whose table-of-contents load
/// starts. `binder` (may be null) is searched first. Null work and size 0: the handle allocates its work
/// from the registered allocator. Returns at once; null after a report on failure. Application threads.
VyrVeskQdpHn vyrVeskQdp_CreateFromFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size);
/// The same for a bank stored under `id` in an archive the binder holds ("ID=<id>").
VyrVeskQdpHn vyrVeskQdp_CreateFromFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size);

/// A streamed handle whose table of contents comes from a cue-sheet binary: `header` (not copied, kept
/// alive by the caller) must be a QZN2 header wholly inside `header_size` bytes. Binds `path` (never a
/// memory-file path: the header comes from file data) and waits for the binding, driving the servers.
/// The handle's work is `work` (vyrVeskQdp_GetHandleSize bytes, 8 of alignment slack and a copy of the
/// path) and its binder's `binder_work` (vyrVeskQdp_CalculateBinderWorkSize bytes).
VyrVeskQdpHn vyrVeskQdp_CreateFromQskHeader(const void* header, int32_t header_size, VyrFsBinderHn binder,
                                            const char* path, void* work, int32_t work_size, void* binder_work,
                                            int32_t binder_work_size);
/// Work for vyrVeskQdp_CreateFromQskHeader's binder area.
int32_t vyrVeskQdp_CalculateBinderWorkSize();

/// Synchronous forms: create, then drive the load (file system and sound library server steps, 10 ms
/// sleeps) until complete (the handle) or failed (null; the handle's error code is kept for
/// vyrVeskQdp_GetLastLoadError and the handle released).
VyrVeskQdpHn vyrVeskQdp_LoadTocFile(VyrFsBinderHn binder, const char* path, void* work, int32_t work_size);
VyrVeskQdpHn vyrVeskQdp_LoadTocFileById(VyrFsBinderHn binder, int32_t id, void* work, int32_t work_size);
int32_t vyrVeskQdp_GetLastLoadError();

/// Destroys the handle at once through its interface (callers that may still have users go through
/// vyrVeskQdp_Release, which waits for them). Null does nothing.
void vyrVeskQdp_Destroy(VyrVeskQdpHn qdp);

