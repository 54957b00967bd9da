// Group loaders: load the files of one group of a QRV archive with several internal loaders at
// once. This build binds no QRV archive, so no binder can give a group: creation reports that the
// binder has no QRV information, and the handle functions only check their arguments. The system
// part (pools, limits, settings, the loaded flag of file records) is complete.
#pragma once

#include <cstdint>

#include "runtime/fs/VyrFsBinder.h"

/// One file of a group (48 bytes, in an array given by the caller).
struct GroupFileInfo {
    uint64_t callback_value;
    uint64_t run_start_value;
    uint64_t size;
    uint64_t destination;
    uint32_t id_and_flags;  ///< low 30 bits: id in the archive; bit 30: loaded
    int32_t matched_id;
    int32_t further_files;
    int32_t reserved;
};
static_assert(sizeof(GroupFileInfo) == 48, "GroupFileInfo is 48 bytes");

constexpr uint32_t VYRFS_GROUP_FILE_LOADED = 0x40000000u;

struct VyrFsGroupLoader;
typedef VyrFsGroupLoader* VyrFsGroupLoaderHn;
typedef void* (*VyrFsGroupLoaderLoadFileCbFunc)(void* user, const GroupFileInfo* info);

/// Before library initialisation (E2012121801 / E2012121802 and -1 afterwards).
int32_t vyrFsGroupLoader_SetNumLoadersForGroupLoaders(int32_t count);
int32_t vyrFsGroupLoader_SetNumLoadersPerGroupLoader(int32_t count);
int32_t vyrFsGroupLoader_GetNumLoadersPerGroupLoader();
/// Loader nodes (and internal loaders) group loaders need for `numGroupLoaders` handles.
int32_t vyrFsGroupLoader_CalculateNumNodes(int32_t numGroupLoaders);
/// Marks the settings as fixed (the library calls it when it initialises) or free again.
void vyrFsGroupLoader_SetLibraryInitialized(int32_t flag);

int32_t vyrFsGroupLoader_CalculateWorkSize(int32_t handles, int32_t nodes, int32_t* size);
int32_t vyrFsGroupLoader_Initialize(int32_t handles, int32_t nodes, void* work, int32_t workSize);
int32_t vyrFsGroupLoader_Finalize();
int32_t vyrFsGroupLoader_IsInitialized();
void vyrFsGroupLoader_DestroyAll();
int32_t vyrFsGroupLoader_GetNumUsedGroupLoaders(int32_t* used, int32_t* peak, int32_t* capacity);

/// Handle functions: an argument that is not a group loader of the pool gives -2 with the call's
/// own code. Creation fails as the header comment says.
int32_t vyrFsGroupLoader_Create(VyrFsBinderHn binder, const char* groupName, void* ignored,
                                VyrFsGroupLoaderHn* out);
int32_t vyrFsGroupLoader_CreateFromBinderHn(VyrFsBinderHn binder, const char* groupName, void* ignored,
                                            VyrFsGroupLoaderHn* out);
int32_t vyrFsGroupLoader_Destroy(VyrFsGroupLoaderHn handle);
int32_t vyrFsGroupLoader_LoadBulk(VyrFsGroupLoaderHn handle, void* buffer, int64_t bufferSize,
                                  GroupFileInfo* infos, int32_t count);
int32_t vyrFsGroupLoader_GetStatus(VyrFsGroupLoaderHn handle, int32_t* status);
int32_t vyrFsGroupLoader_Stop(VyrFsGroupLoaderHn handle);
int32_t vyrFsGroupLoader_SetLoadFileCallback(VyrFsGroupLoaderHn handle,
                                             VyrFsGroupLoaderLoadFileCbFunc callback, void* user);
int32_t vyrFsGroupLoader_SetPriority(VyrFsGroupLoaderHn handle, int32_t priority);
int32_t vyrFsGroupLoader_GetPriority(VyrFsGroupLoaderHn handle, int32_t* priority);
int32_t vyrFsGroupLoader_SetReadChannel(VyrFsGroupLoaderHn handle, int32_t channel);
int32_t vyrFsGroupLoader_SetReadUnitSize(VyrFsGroupLoaderHn handle, int32_t size);
int32_t vyrFsGroupLoader_SetMaxLoaders(VyrFsGroupLoaderHn handle, int32_t count);
/// Per-handle limit (with a handle) or limit for all handles (null).
int32_t vyrFsGroupLoader_LimitNumPreparingFiles(VyrFsGroupLoaderHn handle, int32_t filesPerServer);
int32_t vyrFsGroupLoader_SetUseLoadedFlag(int32_t flag);
/// Whether a file record is marked loaded. -1 while the loaded flag is not used (E2014091701).
int32_t vyrFsGroupLoader_IsLoaded(const GroupFileInfo* info, int32_t* loaded);
int32_t vyrFsGroupLoader_IsWaitingToPrepare(VyrFsGroupLoaderHn handle, int32_t* waiting);
int32_t vyrFsGroupLoader_GetGroupFileInfos(VyrFsGroupLoaderHn handle, GroupFileInfo* buffer, int32_t count);
int32_t vyrFsGroupLoader_GetGroupFileInfoById(VyrFsGroupLoaderHn handle, int32_t id, GroupFileInfo* out);
int32_t vyrFsGroupLoader_GetGroupFileInfoIndexById(VyrFsGroupLoaderHn handle, int32_t id, int32_t* index);
/// Group files have no names without an archive table: -1 for valid arguments.
int32_t vyrFsGroupLoader_GetGroupFileInfoByName(VyrFsGroupLoaderHn handle, const char* name,
                                                GroupFileInfo* out);
int32_t vyrFsGroupLoader_GetNumLoadedFiles(VyrFsGroupLoaderHn handle, int32_t* count);
int32_t vyrFsGroupLoader_GetTotalGroupDataSize(VyrFsGroupLoaderHn handle, int64_t* size);
VyrFsBinderHn vyrFsGroupLoader_GetBinder(VyrFsGroupLoaderHn handle);
/// Resets the preparing count of a handle, or with null the count for all handles (server step).
void vyrFsGroupLoader_ResetPreparingCount(VyrFsGroupLoaderHn handle);
