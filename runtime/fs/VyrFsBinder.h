// Binders: search scopes for file names. Binder handles, directory binds and file-list binds are
// nodes of one tree under a base node, each with a 32-bit bind ID by which it is queried,
// prioritised and unbound. QRV archives have no reader in this build: their bind kind is known to
// the queries and their bind functions fail.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsIo.h"

struct VyrFsBindNode;
typedef VyrFsBindNode* VyrFsBinderHn;

/// Node kinds.
enum : int32_t {
    VYRFS_BIND_KIND_FREE = 0,
    VYRFS_BIND_KIND_BASE = 1,
    VYRFS_BIND_KIND_BINDER = 2,
    VYRFS_BIND_KIND_DIRECTORY = 3,
    VYRFS_BIND_KIND_QRV = 4,
    VYRFS_BIND_KIND_FILE = 5,
};
/// Bind statuses; queries give 4 for an ID that no longer exists and 6 for ID 0.
enum : int32_t {
    VYRFS_BIND_STATUS_BINDING = 1,
    VYRFS_BIND_STATUS_COMPLETE = 2,
    VYRFS_BIND_STATUS_UNBINDING = 3,
    VYRFS_BIND_STATUS_REMOVED = 4,
    VYRFS_BIND_STATUS_ERROR = 5,
    VYRFS_BIND_STATUS_INVALID = 6,
};

constexpr int32_t VYRFS_BINDER_PATH_LENGTH = 1040;
constexpr int32_t VYRFS_BIND_DIRECTORY_WORK_SIZE = 88;
constexpr int32_t VYRFS_BIND_FILE_ENTRY_SIZE = 1120;

/// What a lookup finds.
struct VyrFsBinderFileInfo {
    VyrFsBinderHn binder;  ///< the bind node that holds the file
    char path[VYRFS_BINDER_PATH_LENGTH];
    int64_t offset;        ///< of the content in the file
    int64_t size;          ///< stored size, -1 when unknown
    int64_t decoded_size;  ///< -1 when unknown
    int32_t compressed;
    uint32_t crc;  ///< 0 for none
    int32_t decoder_kind;
    VyrFsIoFileHn handle;  ///< an open file the binder keeps, or null
    uint32_t bind_id;
};

// ---- module (the library initialises it) ----

/// n x (max_path + 176) + 64 bytes for n pooled nodes, 0 for none.
int32_t vyrFsBinder_CalculateWorkSizeForModule(int32_t numNodes, int32_t maxPath);
/// Builds the base node and `numBinders` + `maxBinds` pooled nodes in `work`.
int32_t vyrFsBinder_InitializeModule(int32_t numBinders, int32_t maxBinds, int32_t maxPath, void* work,
                                     int32_t workSize);
/// Unbinds everything and destroys every binder handle.
int32_t vyrFsBinder_FinalizeModule();
int32_t vyrFsBinder_IsModuleInitialized();
/// Before initialisation only (E2024091201 and -1 afterwards).
int32_t vyrFsBinder_SetMaxPath(int32_t length);
/// 1 (default): a file-list bind learns its sizes through a loader on the device of each file and
/// stays "binding" until the periodic cleanup (`vyrFsBinder_ExecuteCleanup`, run by the server step
/// and by `vyrFsBinder_GetStatus`) has seen every size; 2: the sizes are read through the I/O
/// interface on the calling thread and the bind is complete when the call returns.
void vyrFsBinder_SetBindFileMode(int32_t mode);
void vyrFsBinder_GetUsage(int32_t* usedBinders, int32_t* peakBinders, int32_t* maxBinders, int32_t* usedBinds,
                          int32_t* peakBinds, int32_t* maxBinds);
/// Frees binds marked unbinding and moves file-list binds of mode 1 on (skipped while another thread
/// cleans up, and from inside a binder call of the calling thread).
void vyrFsBinder_ExecuteCleanup();

// ---- binder handles ----

int32_t vyrFsBinder_Create(VyrFsBinderHn* binder);
int32_t vyrFsBinder_CalculateWorkSizeForCreateWithWork(int32_t* size);
int32_t vyrFsBinder_CreateWithWork(VyrFsBinderHn* binder, void* work, int32_t workSize);
int32_t vyrFsBinder_CalculateWorkSizeForBindResources(int32_t count, int32_t* size);
int32_t vyrFsBinder_AddBindResources(VyrFsBinderHn binder, int32_t count, void* work, int32_t workSize);
int32_t vyrFsBinder_Destroy(VyrFsBinderHn binder);
int32_t vyrFsBinder_SetCurrentDirectory(VyrFsBinderHn binder, const char* path, void* work, int32_t workSize);

// ---- binds ----

int32_t vyrFsBinder_GetWorkSizeForBindDirectory(VyrFsBinderHn binder, const char* path, int32_t* size);
int32_t vyrFsBinder_BindDirectory(VyrFsBinderHn binder, VyrFsBinderHn source, const char* path, void* work,
                                  int32_t workSize, uint32_t* bindId);
int32_t vyrFsBinder_GetWorkSizeForBindFiles(VyrFsBinderHn source, const char* fileList, int32_t* size);
int32_t vyrFsBinder_BindFile(VyrFsBinderHn binder, VyrFsBinderHn source, const char* path, void* work,
                             int32_t workSize, uint32_t* bindId);
int32_t vyrFsBinder_BindFiles(VyrFsBinderHn binder, VyrFsBinderHn source, const char* fileList, void* work,
                              int32_t workSize, uint32_t* bindId);
int32_t vyrFsBinder_GetWorkSizeForBindQrv(VyrFsBinderHn source, const char* path, int32_t* size);
int32_t vyrFsBinder_GetWorkSizeForBindQrvById(VyrFsBinderHn source, int32_t id, int32_t* size);
int32_t vyrFsBinder_BindQrv(VyrFsBinderHn binder, VyrFsBinderHn source, const char* path, void* work,
                            int32_t workSize, uint32_t* bindId);
int32_t vyrFsBinder_BindQrvById(VyrFsBinderHn binder, VyrFsBinderHn source, int32_t id, void* work,
                                int32_t workSize, uint32_t* bindId);
const void* vyrFsBinder_GetQrvHeader(VyrFsBinderHn binder);
int32_t vyrFsBinder_CheckQrvBinder(uint32_t bindId, int32_t count, void* pointer);
int32_t vyrFsBinder_Unbind(uint32_t bindId);
int32_t vyrFsBinder_UnbindAsync(uint32_t bindId);
int32_t vyrFsBinder_GetStatus(uint32_t bindId, int32_t* status);
int32_t vyrFsBinder_SetPriority(uint32_t bindId, int32_t priority);
int32_t vyrFsBinder_GetPriority(uint32_t bindId, int32_t* priority);
int32_t vyrFsBinder_GetHandle(uint32_t bindId, VyrFsBinderHn* node);
int32_t vyrFsBinder_IsValid(uint32_t bindId, void* unused1, void* unused2, int32_t* valid);
/// Bind ID of a binder handle or bind node (0 for null).
uint32_t vyrFsBinder_GetBindId(VyrFsBinderHn node);
/// Kind and number of children of a node (`out` holds two integers).
int32_t vyrFsBinder_GetBinderInformation(VyrFsBinderHn node, int32_t* out);
/// Separators of file lists (at most seven characters; null restores "\n,\t").
int32_t vyrFsBinder_SetFileListSeparators(const char* separators);

// ---- lookups ----

/// Looks `name` up in the binder's subtree (priority order). 0 with `*found` 0 or 1; -2 for bad
/// arguments.
int32_t vyrFsBinder_Find(VyrFsBinderHn binder, const char* name, VyrFsBinderFileInfo* info, int32_t* found);
/// Content ids live only in QRV archives, which this build cannot bind: never found.
int32_t vyrFsBinder_FindById(VyrFsBinderHn binder, int32_t id, VyrFsBinderFileInfo* info, int32_t* found);
int32_t vyrFsBinder_GetFileSize(VyrFsBinderHn binder, const char* name, int64_t* size);
int32_t vyrFsBinder_GetFileSizeById(VyrFsBinderHn binder, int32_t id, int64_t* size);
int32_t vyrFsBinder_GetUserString(const VyrFsBinderFileInfo* info, char* buffer, int32_t length);
/// 1 for a binder handle with nothing bound under it.
int32_t vyrFsBinder_IsEmptyRootBinder(VyrFsBinderHn binder);
/// Joins `name` to the current directory of a binder handle (or copies it). Null on failure.
char* vyrFsBinder_ResolvePlainPath(VyrFsBinderHn binder, const char* name, char* buffer, int32_t size);

/// "ID=" + decimal (no sign, no leading zero, at most 2147483647) -> the number, else -1.
int64_t vyrFsBinder_ParseIdPath(const char* path);
