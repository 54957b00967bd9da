#include "runtime/fs/VyrFsBinder.h"

#include <atomic>
#include <climits>
#include <cstring>
#include <new>

#include "runtime/base/VyrCs.h"
#include "runtime/base/VyrFsHeap.h"
#include "runtime/fs/VyrFsIo.h"
#include "runtime/fs/VyrFsLoader.h"
#include "runtime/fs/VyrFsPath.h"
#include "runtime/fs/VyrFsReport.h"

using namespace vyrfs;

namespace {

constexpr int32_t kNodeHeaderSize = 176;      // pooled node: header + max_path
constexpr int32_t kWorkNodeHeaderSize = 240;  // node of a work-created binder: header + max_path
constexpr int32_t kMinMaxPath = 44;
constexpr int32_t kMaxDeferredDirectories = 64;
constexpr int32_t kMaxSeparators = 7;

struct FileEntry {
    char name[VYRFS_BINDER_PATH_LENGTH];
    uint32_t hash;
    int32_t status;  // 0 size known, -1 could not be opened, 1 size being learned
    int64_t size;
    int64_t offset;
};
static_assert(sizeof(FileEntry) <= VYRFS_BIND_FILE_ENTRY_SIZE, "file entry must fit its 1120 bytes");

}  // namespace

struct VyrFsBindNode {
    VyrFsBindNode* parent;
    VyrFsBindNode* firstChild;
    VyrFsBindNode* nextSibling;
    int32_t kind;
    int32_t subKind;
    int32_t status;
    int32_t priority;
    uint32_t bindId;
    int32_t pooled;         // 1 when the node came from the module's pool
    int32_t withWork;       // binder handle created with work: binds come from its resources
    int32_t resourceInUse;  // a resource node of a work-created binder that holds a bind
    VyrFsBindNode* owner;   // work-created binder a resource belongs to
    VyrFsBindNode* nextResource;
    VyrFsBindNode* source;     // source binder of a directory bind
    void* data;                // bind data (directory record or file entries)
    void* heapWork;            // work the binder allocated for this bind, freed at unbind
    VyrFsLoaderHn sizeLoader;  // learns the sizes of a file-list bind (bind file mode 1)
    int32_t pendingEntry;      // next entry whose size the loader learns
    int32_t entryCount;
    char* currentDirectory;
    int32_t currentDirectoryAllocated;
    char* path;
    int32_t pathCapacity;
};
static_assert(sizeof(VyrFsBindNode) <= kNodeHeaderSize, "bind node header must fit its reserved bytes");

namespace {

bool g_initialized = false;
int32_t g_maxPath = 256;
alignas(8) unsigned char g_lockWork[VYRCS_WORK_SIZE];
VyrCsHn g_lock = nullptr;  // binder lock and tree lock in one (re-enterable)
VyrFsBindNode g_base;
unsigned char* g_poolNodes = nullptr;
int32_t g_poolCount = 0;
int32_t g_nodeSize = 0;
int32_t g_numBinders = 0;
int32_t g_maxBinds = 0;
int32_t g_usedBinders = 0;
int32_t g_peakBinders = 0;
int32_t g_usedBinds = 0;
int32_t g_peakBinds = 0;
uint32_t g_nextId = 1;
int32_t g_bindFileMode = 1;
char g_separators[kMaxSeparators + 1] = "\n,\t";
std::atomic<int32_t> g_cleaning{0};

class Locked {
public:
    Locked() {
        if (g_lock != nullptr)
            vyrCs_Enter(g_lock);
    }
    ~Locked() {
        if (g_lock != nullptr)
            vyrCs_Leave(g_lock);
    }
};

VyrFsBindNode* poolNode(int32_t i) {
    return reinterpret_cast<VyrFsBindNode*>(g_poolNodes + static_cast<int64_t>(i) * g_nodeSize);
}

uint32_t newBindId();

VyrFsBindNode* findById(VyrFsBindNode* node, uint32_t id) {
    for (VyrFsBindNode* n = node; n != nullptr; n = n->nextSibling) {
        if (n->bindId == id && n->kind != VYRFS_BIND_KIND_FREE) {
            return n;
        }
        if (VyrFsBindNode* hit = findById(n->firstChild, id)) {
            return hit;
        }
    }
    return nullptr;
}

VyrFsBindNode* lookupId(uint32_t id) {
    if (id == 0) {
        return nullptr;
    }
    return findById(g_base.firstChild, id);
}

uint32_t newBindId() {
    for (;;) {
        uint32_t id = g_nextId++;
        if (g_nextId == 0 || g_nextId > static_cast<uint32_t>(INT32_MAX)) {
            g_nextId = 1;
        }
        if (id != 0 && lookupId(id) == nullptr) {
            return id;
        }
    }
}

bool isInTree(const VyrFsBindNode* node) {
    if (node == &g_base) {
        return true;
    }
    if (node == nullptr || node->kind == VYRFS_BIND_KIND_FREE) {
        return false;
    }
    for (const VyrFsBindNode* p = node->parent; p != nullptr; p = p->parent) {
        if (p == &g_base) {
            return true;
        }
    }
    return false;
}

void linkLast(VyrFsBindNode* parent, VyrFsBindNode* node) {
    node->parent = parent;
    node->nextSibling = nullptr;
    VyrFsBindNode** at = &parent->firstChild;
    while (*at != nullptr) {
        at = &(*at)->nextSibling;
    }
    *at = node;
}

void unlink(VyrFsBindNode* node) {
    if (node->parent == nullptr) {
        return;
    }
    VyrFsBindNode** at = &node->parent->firstChild;
    while (*at != nullptr && *at != node) {
        at = &(*at)->nextSibling;
    }
    if (*at == node) {
        *at = node->nextSibling;
    }
    node->parent = nullptr;
    node->nextSibling = nullptr;
}

// Keeps the children in order of descending priority: the node goes before the first sibling
// whose priority is not higher than its own.
void reorder(VyrFsBindNode* node) {
    VyrFsBindNode* parent = node->parent;
    unlink(node);
    node->parent = parent;
    VyrFsBindNode** at = &parent->firstChild;
    while (*at != nullptr && (*at)->priority > node->priority) {
        at = &(*at)->nextSibling;
    }
    node->nextSibling = *at;
    *at = node;
}

void prepareNode(VyrFsBindNode* node, int32_t headerSize, int32_t nodeSize) {
    std::memset(static_cast<void*>(node), 0, static_cast<size_t>(nodeSize));
    node->path = reinterpret_cast<char*>(node) + headerSize;
    node->pathCapacity = nodeSize - headerSize;
}

VyrFsBindNode* takePoolNode() {
    for (int32_t i = 0; i < g_poolCount; ++i) {
        VyrFsBindNode* node = poolNode(i);
        if (node->kind == VYRFS_BIND_KIND_FREE && node->pooled == 0) {
            prepareNode(node, kNodeHeaderSize, g_nodeSize);
            node->pooled = 1;
            return node;
        }
    }
    return nullptr;
}

void releaseNodeMemory(VyrFsBindNode* node) {
    if (node->sizeLoader != nullptr) {
        vyrFsLoader_SetCloseFile(node->sizeLoader, 1);
        vyrFsLoader_Destroy(node->sizeLoader);
        node->sizeLoader = nullptr;
    }
    if (node->heapWork != nullptr) {
        vyrFsBinder_Free(node->heapWork);
        node->heapWork = nullptr;
    }
    if (node->currentDirectoryAllocated != 0 && node->currentDirectory != nullptr) {
        vyrFsBinder_Free(node->currentDirectory);
    }
    node->currentDirectory = nullptr;
    node->currentDirectoryAllocated = 0;
    node->data = nullptr;
    node->entryCount = 0;
    node->kind = VYRFS_BIND_KIND_FREE;
    node->bindId = 0;
    node->status = 0;
}

void freeNode(VyrFsBindNode* node) {
    // Children first.
    while (node->firstChild != nullptr) {
        VyrFsBindNode* child = node->firstChild;
        unlink(child);
        freeNode(child);
    }
    const int32_t kind = node->kind;
    releaseNodeMemory(node);
    if (node->owner != nullptr) {
        node->resourceInUse = 0;  // back to its binder's resource chain
        return;
    }
    if (node->pooled != 0) {
        if (kind == VYRFS_BIND_KIND_BINDER) {
            --g_usedBinders;
        } else {
            --g_usedBinds;
        }
        node->pooled = 0;
    }
    if (kind == VYRFS_BIND_KIND_BINDER && node->withWork != 0) {
        for (VyrFsBindNode* r = node->nextResource; r != nullptr;) {
            VyrFsBindNode* next = r->nextResource;
            r->owner = nullptr;
            r->nextResource = nullptr;
            r = next;
        }
        node->withWork = 0;
        node->nextResource = nullptr;
    }
}

// Allocates a bind node under `binder` (the base node for null). Reports and gives null.
VyrFsBindNode* allocateBind(VyrFsBindNode* binder, int32_t kind, int32_t subKind, const char* path,
                            VyrFsBindNode* source) {
    VyrFsBindNode* parent = binder != nullptr ? binder : &g_base;
    if (!isInTree(parent) || parent->kind == VYRFS_BIND_KIND_FREE) {
        reportError("E2012120503:Binder handle is invalid.");
        return nullptr;
    }
    VyrFsBindNode* node = nullptr;
    VyrFsBindNode* resourceOwner = nullptr;
    for (VyrFsBindNode* b = parent; b != nullptr && b != &g_base; b = b->parent) {
        if (b->kind == VYRFS_BIND_KIND_BINDER) {
            resourceOwner = b->withWork != 0 ? b : nullptr;
            break;
        }
    }
    if (resourceOwner != nullptr) {
        for (VyrFsBindNode* r = resourceOwner->nextResource; r != nullptr; r = r->nextResource) {
            if (r->resourceInUse == 0) {
                VyrFsBindNode* next = r->nextResource;
                const int32_t capacity = r->pathCapacity + kWorkNodeHeaderSize;
                prepareNode(r, kWorkNodeHeaderSize, capacity);
                r->owner = resourceOwner;
                r->nextResource = next;
                r->resourceInUse = 1;
                node = r;
                break;
            }
        }
        if (node == nullptr) {
            reportError("E2024050901:No more resources for binding. (Add resource for binding.)");
            return nullptr;
        }
    } else {
        if (g_usedBinds >= g_maxBinds) {
            reportError("E2008121602:No more resources for binding. (Increase max_binds of VyrFsConfig.)");
            return nullptr;
        }
        node = takePoolNode();
        if (node == nullptr) {
            reportError("E2008082621:No more resources for binding. (Increase max_binds of VyrFsConfig.)");
            return nullptr;
        }
        ++g_usedBinds;
        if (g_usedBinds > g_peakBinds) {
            g_peakBinds = g_usedBinds;
        }
    }
    node->kind = kind;
    node->subKind = subKind;
    node->status = VYRFS_BIND_STATUS_BINDING;
    node->bindId = newBindId();
    node->source = source;
    node->path[0] = '\0';
    if (path != nullptr) {
        const char* base = nullptr;
        if (kind == VYRFS_BIND_KIND_DIRECTORY && source != nullptr &&
            source->kind == VYRFS_BIND_KIND_DIRECTORY) {
            base = source->path;
        }
        const char* stored =
            base != nullptr ? vyrFsPath_Join(node->path, static_cast<size_t>(node->pathCapacity), base, path)
                            : vyrFsPath_Copy(node->path, static_cast<size_t>(node->pathCapacity), path);
        if (stored == nullptr) {
            reportError("E2008092451:Can not store path. (Increase max_path of VyrFsConfig.)");
            freeNode(node);
            return nullptr;
        }
    }
    linkLast(parent, node);
    return node;
}

bool fileExists(const char* path) {
    int32_t deviceId = -1;
    const VyrFsIoInterface* io = nullptr;
    if (vyrFsIo_SelectIo(path, &deviceId, &io) != 0) {
        return false;
    }
    int32_t exists = 0;
    return vyrFsIo_CallExists(io, path, &exists) == 0 && exists != 0;
}

int64_t fileSizeOf(const char* path) {
    int32_t deviceId = -1;
    const VyrFsIoInterface* io = nullptr;
    if (vyrFsIo_SelectIo(path, &deviceId, &io) != 0) {
        return -1;
    }
    alignas(8) unsigned char storage[VYRFSIO_HANDLE_SIZE];
    VyrFsIoFileHn file = reinterpret_cast<VyrFsIoFileHn>(storage);
    if (vyrFsIo_CallOpen(io, path, VYRFSIO_OPEN_EXISTING, VYRFSIO_ACCESS_READ, &file) != 0 ||
        file == nullptr) {
        return -1;
    }
    int64_t size = -1;
    if (vyrFsIo_CallGetFileSize(io, file, &size) != 0) {
        size = -1;
    }
    vyrFsIo_CallClose(io, file);
    return size;
}

void fillInfo(VyrFsBinderFileInfo* info, VyrFsBindNode* node, const char* path, int64_t offset,
              int64_t size) {
    info->binder = node;
    if (vyrFsPath_Copy(info->path, sizeof(info->path), path) == nullptr) {
        info->path[0] = '\0';
    }
    info->offset = offset;
    info->size = size;
    info->decoded_size = -1;
    info->compressed = 0;
    info->crc = 0;
    info->decoder_kind = 0;
    info->handle = nullptr;
    info->bind_id = node->bindId;
}

struct Deferred {
    VyrFsBindNode* nodes[kMaxDeferredDirectories];
    int32_t count = 0;
    bool warned = false;
};

// First pass: file lists answer at once; directory binds are collected for the file system.
bool walk(VyrFsBindNode* first, const char* name, uint32_t hash, VyrFsBinderFileInfo* info,
          Deferred* deferred) {
    for (VyrFsBindNode* n = first; n != nullptr; n = n->nextSibling) {
        if (n->status == VYRFS_BIND_STATUS_UNBINDING) {
            continue;
        }
        if (n->kind == VYRFS_BIND_KIND_FILE && n->data != nullptr) {
            auto* entries = static_cast<FileEntry*>(n->data);
            for (int32_t i = 0; i < n->entryCount; ++i) {
                if (entries[i].hash == hash && entries[i].status == 0 &&
                    vyrFsPath_Compare(entries[i].name, name) == 0) {
                    fillInfo(info, n, entries[i].name, entries[i].offset, entries[i].size);
                    return true;
                }
            }
        } else if (n->kind == VYRFS_BIND_KIND_DIRECTORY) {
            if (deferred->count < kMaxDeferredDirectories) {
                deferred->nodes[deferred->count++] = n;
            } else if (!deferred->warned) {
                reportWarning("W20091203010:The number of box(5) is not enough.");
                deferred->warned = true;
            }
        }
        if (walk(n->firstChild, name, hash, info, deferred)) {
            return true;
        }
    }
    return false;
}

}  // namespace

// ---------------------------------------------------------------- module

int32_t vyrFsBinder_CalculateWorkSizeForModule(int32_t numNodes, int32_t maxPath) {
    if (numNodes <= 0) {
        return 0;
    }
    const int32_t path = maxPath < kMinMaxPath ? kMinMaxPath : maxPath;
    return numNodes * ((path + kNodeHeaderSize + 7) & ~7) + 64;
}

int32_t vyrFsBinder_InitializeModule(int32_t numBinders, int32_t maxBinds, int32_t maxPath, void* work,
                                     int32_t workSize) {
    if (g_initialized) {
        return kError;
    }
    if (numBinders < 0 || maxBinds < 0) {
        reportGeneric("E2008072811", kInvalidParameter);
        return kInvalidParameter;
    }
    if (maxPath > 0) {
        g_maxPath = maxPath < kMinMaxPath ? kMinMaxPath : maxPath;
    }
    const int32_t count = numBinders + maxBinds;
    if (count > 0 &&
        (work == nullptr || workSize < vyrFsBinder_CalculateWorkSizeForModule(count, g_maxPath))) {
        reportGeneric("E2008072814", kMemory);
        return kMemory;
    }
    g_lock = vyrCs_Create(g_lockWork, sizeof(g_lockWork));
    if (g_lock == nullptr) {
        return kError;
    }
    std::memset(static_cast<void*>(&g_base), 0, sizeof(g_base));
    g_base.kind = VYRFS_BIND_KIND_BASE;
    g_base.status = VYRFS_BIND_STATUS_COMPLETE;
    g_nodeSize = (g_maxPath + kNodeHeaderSize + 7) & ~7;
    g_poolCount = count;
    g_poolNodes = nullptr;
    if (count > 0) {
        std::memset(work, 0, static_cast<size_t>(workSize));
        g_poolNodes = reinterpret_cast<unsigned char*>((reinterpret_cast<uintptr_t>(work) + 7) &
                                                       ~static_cast<uintptr_t>(7));
    }
    g_numBinders = numBinders;
    g_maxBinds = maxBinds;
    g_usedBinders = g_peakBinders = g_usedBinds = g_peakBinds = 0;
    g_nextId = 1;
    g_initialized = true;
    vyrFsBinderHeap_Attach(g_lock);
    return kOk;
}

int32_t vyrFsBinder_FinalizeModule() {
    if (!g_initialized) {
        return kError;
    }
    bool workResources = false;
    {
        Locked lock;
        while (g_base.firstChild != nullptr) {
            VyrFsBindNode* child = g_base.firstChild;
            workResources = workResources || (child->withWork != 0 && child->nextResource != nullptr);
            unlink(child);
            freeNode(child);
        }
    }
    if (workResources) {
        reportGeneric("E2024040504", kInvalidParameter);
    }
    vyrFsBinderHeap_Detach();
    vyrCs_Destroy(g_lock);
    g_lock = nullptr;
    g_poolNodes = nullptr;
    g_poolCount = 0;
    g_initialized = false;
    return kOk;
}

int32_t vyrFsBinder_IsModuleInitialized() {
    return g_initialized ? 1 : 0;
}

int32_t vyrFsBinder_SetMaxPath(int32_t length) {
    if (g_initialized) {
        reportError("E2024091201:This function is available before library initialization.");
        return kError;
    }
    g_maxPath = length < kMinMaxPath ? kMinMaxPath : length;
    return kOk;
}

void vyrFsBinder_SetBindFileMode(int32_t mode) {
    g_bindFileMode = mode == 0 ? 1 : mode;
}

void vyrFsBinder_GetUsage(int32_t* usedBinders, int32_t* peakBinders, int32_t* maxBinders, int32_t* usedBinds,
                          int32_t* peakBinds, int32_t* maxBinds) {
    Locked lock;
    if (usedBinders != nullptr)
        *usedBinders = g_usedBinders;
    if (peakBinders != nullptr)
        *peakBinders = g_peakBinders;
    if (maxBinders != nullptr)
        *maxBinders = g_numBinders;
    if (usedBinds != nullptr)
        *usedBinds = g_usedBinds;
    if (peakBinds != nullptr)
        *peakBinds = g_peakBinds;
    if (maxBinds != nullptr)
        *maxBinds = g_maxBinds;
}

// Moves a file-list bind of bind file mode 1 on: each entry's file is opened by the bind's loader
// on its device, its size taken, and the file closed; the bind completes after the last entry.
static void advanceSizes(VyrFsBindNode* node) {
    auto* entries = static_cast<FileEntry*>(node->data);
    while (node->sizeLoader != nullptr && node->pendingEntry < node->entryCount) {
        FileEntry& entry = entries[node->pendingEntry];
        VyrFsLoaderStatus status = VYRFS_LOADER_STATUS_ERROR;
        vyrFsLoader_GetStatus(node->sizeLoader, &status);
        if (status == VYRFS_LOADER_STATUS_LOADING) {
            return;
        }
        char dummy = 0;
        if (status == VYRFS_LOADER_STATUS_STOP) {
            vyrFsLoader_SetCloseFile(node->sizeLoader, 0);
            if (vyrFsLoader_Load(node->sizeLoader, nullptr, entry.name, 0, 0, &dummy, 0) == 0) {
                continue;  // opening (or ended at once)
            }
            status = VYRFS_LOADER_STATUS_ERROR;
        }
        if (status == VYRFS_LOADER_STATUS_COMPLETE) {
            int64_t size = -1;
            vyrFsLoader_GetFileSize(node->sizeLoader, &size);
            entry.size = size;
            entry.status = size < 0 ? -1 : 0;
            vyrFsLoader_SetCloseFile(node->sizeLoader, 1);
            vyrFsLoader_LoadRange(node->sizeLoader, 0, 0, &dummy, 0);  // closes it at once
        } else {
            entry.status = -1;
        }
        vyrFsLoader_Stop(node->sizeLoader);  // back to status 0 for the next entry
        ++node->pendingEntry;
    }
    if (node->sizeLoader != nullptr) {
        vyrFsLoader_Destroy(node->sizeLoader);
        node->sizeLoader = nullptr;
        bool failed = false;
        for (int32_t i = 0; i < node->entryCount; ++i) {
            failed = failed || entries[i].status != 0;
        }
        node->status = failed ? VYRFS_BIND_STATUS_ERROR : VYRFS_BIND_STATUS_COMPLETE;
    }
}

static void advanceBinds(VyrFsBindNode* parent) {
    for (VyrFsBindNode* n = parent->firstChild; n != nullptr; n = n->nextSibling) {
        if (n->sizeLoader != nullptr && n->status == VYRFS_BIND_STATUS_BINDING) {
            advanceSizes(n);
        }
        advanceBinds(n);
    }
}

static void cleanupNode(VyrFsBindNode* parent) {
    VyrFsBindNode* n = parent->firstChild;
    while (n != nullptr) {
        VyrFsBindNode* next = n->nextSibling;
        if (n->status == VYRFS_BIND_STATUS_UNBINDING) {
            unlink(n);
            freeNode(n);
        } else {
            cleanupNode(n);
        }
        n = next;
    }
}

void vyrFsBinder_ExecuteCleanup() {
    if (!g_initialized || g_cleaning.exchange(1) != 0) {
        return;
    }
    // Not from inside a binder call of this thread (a loader destroyed under the lock runs the
    // server, which comes back here): the tree is being changed.
    if (g_lock != nullptr && vyrCs_IsOwnedByCurrentThread(g_lock) != 0) {
        g_cleaning.store(0);
        return;
    }
    {
        Locked lock;
        cleanupNode(&g_base);
        advanceBinds(&g_base);
    }
    g_cleaning.store(0);
}

// ---------------------------------------------------------------- binder handles

int32_t vyrFsBinder_Create(VyrFsBinderHn* binder) {
    if (!g_initialized) {
        reportWarning("W2008121610:The binder module is not initialized.");
        return kError;
    }
    if (binder == nullptr) {
        reportGeneric("E2008091110", kInvalidParameter);
        return kInvalidParameter;
    }
    *binder = nullptr;
    Locked lock;
    if (g_usedBinders >= g_numBinders) {
        reportError("E2008121601:No more binder handle. (Increase num_binders of VyrFsConfig.)");
        return kError;
    }
    VyrFsBindNode* node = takePoolNode();
    if (node == nullptr) {
        reportError("E2008082611:Can not allocate binder handle. (Increase num_binders of VyrFsConfig.)");
        return kError;
    }
    ++g_usedBinders;
    if (g_usedBinders > g_peakBinders) {
        g_peakBinders = g_usedBinders;
    }
    node->kind = VYRFS_BIND_KIND_BINDER;
    node->subKind = 6;
    node->status = VYRFS_BIND_STATUS_COMPLETE;
    node->bindId = newBindId();
    linkLast(&g_base, node);
    *binder = node;
    return kOk;
}

int32_t vyrFsBinder_CalculateWorkSizeForCreateWithWork(int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2024041601", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = 2 * (g_maxPath + kWorkNodeHeaderSize);
    return kOk;
}

int32_t vyrFsBinder_CalculateWorkSizeForBindResources(int32_t count, int32_t* size) {
    if (size == nullptr || count < 0) {
        return kInvalidParameter;
    }
    *size = count * (g_maxPath + kWorkNodeHeaderSize);
    return kOk;
}

static void addResources(VyrFsBindNode* binder, unsigned char* work, int32_t count) {
    const int32_t nodeSize = g_maxPath + kWorkNodeHeaderSize;
    for (int32_t i = 0; i < count; ++i) {
        auto* r = reinterpret_cast<VyrFsBindNode*>(work + static_cast<int64_t>(i) * nodeSize);
        prepareNode(r, kWorkNodeHeaderSize, nodeSize);
        r->owner = binder;
        r->nextResource = binder->nextResource;
        binder->nextResource = r;
    }
}

int32_t vyrFsBinder_CreateWithWork(VyrFsBinderHn* binder, void* work, int32_t workSize) {
    if (binder == nullptr) {
        reportGeneric("E2024041602", kInvalidParameter);
        return kInvalidParameter;
    }
    *binder = nullptr;
    const int32_t nodeSize = g_maxPath + kWorkNodeHeaderSize;
    if (work == nullptr || workSize < 2 * nodeSize || (reinterpret_cast<uintptr_t>(work) & 7) != 0) {
        reportGeneric("E2024041603", kMemory);
        return kMemory;
    }
    if (!g_initialized) {
        reportError("E2024050701:Failed to allocate binder handle.");
        return kError;
    }
    Locked lock;
    auto* node = static_cast<VyrFsBindNode*>(work);
    prepareNode(node, kWorkNodeHeaderSize, nodeSize);
    node->kind = VYRFS_BIND_KIND_BINDER;
    node->subKind = 6;
    node->status = VYRFS_BIND_STATUS_COMPLETE;
    node->withWork = 1;
    node->bindId = newBindId();
    linkLast(&g_base, node);
    addResources(node, static_cast<unsigned char*>(work) + nodeSize, 1);
    *binder = node;
    return kOk;
}

int32_t vyrFsBinder_AddBindResources(VyrFsBinderHn binder, int32_t count, void* work, int32_t workSize) {
    if (binder == nullptr) {
        reportGeneric("E2024050910", kInvalidParameter);
        return kInvalidParameter;
    }
    if (binder->kind != VYRFS_BIND_KIND_BINDER || binder->withWork == 0) {
        reportError(
            "E2024051401:This function is available only for the binder created with "
            "vyrFsBinder_CreateWithWork "
            "function. For other binder, increase max_binds of the VyrFsConfig instead.");
        return kError;
    }
    if (count <= 0 || work == nullptr || workSize < count * (g_maxPath + kWorkNodeHeaderSize) ||
        (reinterpret_cast<uintptr_t>(work) & 7) != 0) {
        reportGeneric("E2024050911", kMemory);
        return kMemory;
    }
    Locked lock;
    addResources(binder, static_cast<unsigned char*>(work), count);
    return kOk;
}

int32_t vyrFsBinder_Destroy(VyrFsBinderHn binder) {
    if (!g_initialized) {
        reportGeneric("E2012060502", kNotInitialized);
        return kNotInitialized;
    }
    if (binder == nullptr) {
        reportGeneric("E2024051402", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock;
    if (!isInTree(binder) || binder->kind != VYRFS_BIND_KIND_BINDER) {
        reportError("E2008122690:This VyrFsBinderHn is not created by vyrFsBinder_Create.");
        return kError;
    }
    unlink(binder);
    freeNode(binder);
    return kOk;
}

int32_t vyrFsBinder_SetCurrentDirectory(VyrFsBinderHn binder, const char* path, void* work,
                                        int32_t workSize) {
    if (binder == nullptr) {
        reportGeneric("E2008090110", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock;
    if (binder->kind != VYRFS_BIND_KIND_BINDER) {
        return kError;
    }
    if (binder->currentDirectoryAllocated != 0 && binder->currentDirectory != nullptr) {
        vyrFsBinder_Free(binder->currentDirectory);
    }
    binder->currentDirectory = nullptr;
    binder->currentDirectoryAllocated = 0;
    if (path == nullptr) {
        return kOk;
    }
    const int32_t need = static_cast<int32_t>(std::strlen(path)) + 1;
    char* target;
    if (work != nullptr) {
        if (workSize < need) {
            reportError("E2008090111:the worksize is not enough.");
            return kInvalidParameter;
        }
        target = static_cast<char*>(work);
    } else {
        target = static_cast<char*>(vyrFsBinder_Allocate(static_cast<uint32_t>(need)));
        if (target == nullptr) {
            reportError("E2009072340:the work memory cannot allocated.");
            return kError;
        }
        binder->currentDirectoryAllocated = 1;
    }
    vyrFsPath_Copy(target, static_cast<size_t>(need), path);
    binder->currentDirectory = target;
    return kOk;
}

// ---------------------------------------------------------------- binds

int32_t vyrFsBinder_GetWorkSizeForBindDirectory(VyrFsBinderHn /*binder*/, const char* /*path*/,
                                                int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2008082900", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = VYRFS_BIND_DIRECTORY_WORK_SIZE;
    return kOk;
}

int32_t vyrFsBinder_BindDirectory(VyrFsBinderHn binder, VyrFsBinderHn source, const char* path, void* work,
                                  int32_t workSize, uint32_t* bindId) {
    if (path == nullptr || bindId == nullptr) {
        reportGeneric("E2008071640", kInvalidParameter);
        return kInvalidParameter;
    }
    *bindId = 0;
    if (work != nullptr && workSize < VYRFS_BIND_DIRECTORY_WORK_SIZE) {
        reportGeneric("E2008071641", kInvalidParameter);
        return kInvalidParameter;
    }
    if (!g_initialized) {
        return kError;
    }
    void* heapWork = nullptr;
    if (work == nullptr) {
        heapWork = vyrFsBinder_Allocate(VYRFS_BIND_DIRECTORY_WORK_SIZE);
        if (heapWork == nullptr) {
            return kMemory;
        }
        work = heapWork;
    }
    Locked lock;
    VyrFsBindNode* node = allocateBind(binder, VYRFS_BIND_KIND_DIRECTORY, 1, path, source);
    if (node == nullptr) {
        vyrFsBinder_Free(heapWork);
        return kError;
    }
    vyrFsPath_AppendSeparator(node->path, static_cast<size_t>(node->pathCapacity));
    node->data = work;
    node->heapWork = heapWork;
    node->status = VYRFS_BIND_STATUS_COMPLETE;
    *bindId = node->bindId;
    return kOk;
}

static int32_t countNames(const char* list) {
    int32_t count = 0;
    bool inName = false;
    for (const char* p = list; *p != '\0'; ++p) {
        const bool separator = std::strchr(g_separators, *p) != nullptr;
        if (!separator && !inName) {
            ++count;
        }
        inName = !separator;
    }
    return count;
}

int32_t vyrFsBinder_GetWorkSizeForBindFiles(VyrFsBinderHn /*source*/, const char* fileList, int32_t* size) {
    if (fileList == nullptr || size == nullptr) {
        reportGeneric("E2008082901", kInvalidParameter);
        return kInvalidParameter;
    }
    int32_t loaderSize = 0;
    vyrFsLoader_CalculateWorkSize(&loaderSize);
    *size = countNames(fileList) * VYRFS_BIND_FILE_ENTRY_SIZE + loaderSize + 96;
    return kOk;
}

static int32_t bindFiles(VyrFsBinderHn binder, VyrFsBinderHn source, const char* list, void* work,
                         int32_t workSize, uint32_t* bindId, int32_t subKind) {
    if (!g_initialized) {
        return kError;
    }
    if (list == nullptr || bindId == nullptr) {
        reportGeneric("E2008071630", kInvalidParameter);
        return kInvalidParameter;
    }
    *bindId = 0;
    int32_t need = 0;
    vyrFsBinder_GetWorkSizeForBindFiles(source, list, &need);
    void* heapWork = nullptr;
    if (work == nullptr && workSize == 0) {
        heapWork = vyrFsBinder_Allocate(static_cast<uint32_t>(need));
        if (heapWork == nullptr) {
            reportGeneric("E2008071631", kMemory);
            return kMemory;
        }
        work = heapWork;
        workSize = need;
    } else if (work == nullptr || workSize < need) {
        reportGeneric("E2008071631", kMemory);
        return kMemory;
    }
    Locked lock;
    VyrFsBindNode* node = allocateBind(binder, VYRFS_BIND_KIND_FILE, subKind, nullptr, source);
    if (node == nullptr) {
        vyrFsBinder_Free(heapWork);
        return kError;
    }
    node->heapWork = heapWork;
    auto* entries =
        reinterpret_cast<FileEntry*>((reinterpret_cast<uintptr_t>(work) + 31) & ~static_cast<uintptr_t>(31));
    const int32_t capacity = static_cast<int32_t>(
        (workSize - (reinterpret_cast<unsigned char*>(entries) - static_cast<unsigned char*>(work))) /
        static_cast<int32_t>(sizeof(FileEntry)));
    node->data = entries;
    node->entryCount = 0;
    bool failed = false;
    const char* p = list;
    while (*p != '\0') {
        while (*p != '\0' && std::strchr(g_separators, *p) != nullptr) {
            ++p;
        }
        const char* start = p;
        while (*p != '\0' && std::strchr(g_separators, *p) == nullptr) {
            ++p;
        }
        const size_t length = static_cast<size_t>(p - start);
        if (length == 0) {
            break;
        }
        if (node->entryCount >= capacity) {
            reportWarning("W2008082001:BindFiles:: The work buffer size is too small.");
            failed = true;
            break;
        }
        FileEntry& entry = entries[node->entryCount];
        if (length >= sizeof(entry.name)) {
            reportWarning("W2008082002:BindFiles:: The work buffer size is too small.");
            failed = true;
            break;
        }
        char name[sizeof(entry.name)];
        std::memcpy(name, start, length);
        name[length] = '\0';
        const char* base =
            (source != nullptr && source->kind == VYRFS_BIND_KIND_DIRECTORY) ? source->path : nullptr;
        const char* stored = base != nullptr ? vyrFsPath_Join(entry.name, sizeof(entry.name), base, name)
                                             : vyrFsPath_Copy(entry.name, sizeof(entry.name), name);
        if (stored == nullptr) {
            failed = true;
            break;
        }
        entry.hash = vyrFsPath_CalculateHash(name);
        entry.offset = 0;
        if (g_bindFileMode == 2) {
            entry.size = fileSizeOf(entry.name);
            entry.status = entry.size < 0 ? -1 : 0;
        } else {
            entry.size = -1;
            entry.status = 1;
        }
        failed = failed || entry.status < 0;
        ++node->entryCount;
    }
    if (g_bindFileMode != 2 && !failed && node->entryCount > 0) {
        // The loader lives in the bind's work behind the entries.
        unsigned char* loaderWork = reinterpret_cast<unsigned char*>(entries) +
                                    static_cast<int64_t>(node->entryCount) * VYRFS_BIND_FILE_ENTRY_SIZE;
        int32_t loaderSize = 0;
        vyrFsLoader_CalculateWorkSize(&loaderSize);
        const int64_t room = static_cast<unsigned char*>(work) + workSize - loaderWork;
        if (room < loaderSize || vyrFsLoader_CreateWithWork(&node->sizeLoader, loaderWork, loaderSize) != 0) {
            node->sizeLoader = nullptr;
            failed = true;
        } else {
            node->pendingEntry = 0;
            node->status = VYRFS_BIND_STATUS_BINDING;
            advanceSizes(node);
            *bindId = node->bindId;
            return kOk;
        }
    }
    node->status = failed ? VYRFS_BIND_STATUS_ERROR : VYRFS_BIND_STATUS_COMPLETE;
    *bindId = node->bindId;
    return kOk;
}

int32_t vyrFsBinder_BindFile(VyrFsBinderHn binder, VyrFsBinderHn source, const char* path, void* work,
                             int32_t workSize, uint32_t* bindId) {
    // One name: the separators must not split it.
    if (path != nullptr) {
        for (const char* p = path; *p != '\0'; ++p) {
            if (std::strchr(g_separators, *p) != nullptr) {
                reportGeneric("E2008071630", kInvalidParameter);
                return kInvalidParameter;
            }
        }
    }
    return bindFiles(binder, source, path, work, workSize, bindId, 3);
}

int32_t vyrFsBinder_BindFiles(VyrFsBinderHn binder, VyrFsBinderHn source, const char* fileList, void* work,
                              int32_t workSize, uint32_t* bindId) {
    return bindFiles(binder, source, fileList, work, workSize, bindId, 4);
}

int32_t vyrFsBinder_GetWorkSizeForBindQrv(VyrFsBinderHn /*source*/, const char* /*path*/, int32_t* size) {
    if (size == nullptr) {
        reportGeneric("E2008082902", kInvalidParameter);
        return kInvalidParameter;
    }
    int32_t loaderSize = 0;
    vyrFsLoader_CalculateWorkSize(&loaderSize);
    *size = loaderSize + 1808;
    return kOk;
}

int32_t vyrFsBinder_GetWorkSizeForBindQrvById(VyrFsBinderHn source, int32_t id, int32_t* size) {
    if (source == nullptr) {
        reportError("E2009091400:The srcbndrhn is NULL. To use the ID, specify the srcbndrhn.");
        return kError;
    }
    if (id < 0) {
        reportError("E2009091401:Invalid ID.");
        return kError;
    }
    return vyrFsBinder_GetWorkSizeForBindQrv(source, nullptr, size);
}

int32_t vyrFsBinder_BindQrv(VyrFsBinderHn, VyrFsBinderHn, const char*, void*, int32_t, uint32_t* bindId) {
    if (bindId != nullptr) {
        *bindId = 0;
    }
    return kError;
}

int32_t vyrFsBinder_BindQrvById(VyrFsBinderHn /*binder*/, VyrFsBinderHn source, int32_t id, void*, int32_t,
                                uint32_t* bindId) {
    if (bindId != nullptr) {
        *bindId = 0;
    }
    if (source == nullptr) {
        reportError("E2009091400:The srcbndrhn is NULL. To use the ID, specify the srcbndrhn.");
        return kError;
    }
    if (id < 0) {
        reportError("E2009091401:Invalid ID.");
        return kError;
    }
    return kError;
}

const void* vyrFsBinder_GetQrvHeader(VyrFsBinderHn binder) {
    if (binder == nullptr) {
        reportGeneric("E2008072393", kInvalidParameter);
        return nullptr;
    }
    if (binder->kind != VYRFS_BIND_KIND_QRV) {
        reportError("E2008072392:This isn't Qrv Binder.");
        return nullptr;
    }
    return binder->data;
}

int32_t vyrFsBinder_CheckQrvBinder(uint32_t bindId, int32_t count, void* pointer) {
    if (bindId == 0 || count < 0 || pointer == nullptr) {
        reportGeneric("E2011010301", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock;
    VyrFsBindNode* node = lookupId(bindId);
    if (node == nullptr || node->kind != VYRFS_BIND_KIND_QRV || node->data == nullptr) {
        reportError("E2011010302:No Qrv Binder.");
        return kError;
    }
    return kOk;
}

int32_t vyrFsBinder_Unbind(uint32_t bindId) {
    Locked lock;
    VyrFsBindNode* node = g_initialized ? lookupId(bindId) : nullptr;
    if (node == nullptr) {
        reportWarning("W2008071660:The BinderId is already unbinded or ivalid binderid.");
        return kInvalidParameter;
    }
    if (node->kind == VYRFS_BIND_KIND_BINDER) {
        reportError("E2008122691:It is created by vyrFsBinder_Create.");
        return kError;
    }
    unlink(node);
    freeNode(node);
    return kOk;
}

static void markUnbinding(VyrFsBindNode* node) {
    node->status = VYRFS_BIND_STATUS_UNBINDING;
    for (VyrFsBindNode* c = node->firstChild; c != nullptr; c = c->nextSibling) {
        markUnbinding(c);
    }
}

int32_t vyrFsBinder_UnbindAsync(uint32_t bindId) {
    Locked lock;
    VyrFsBindNode* node = g_initialized ? lookupId(bindId) : nullptr;
    if (node == nullptr) {
        reportWarning("W2008071661:The BinderId is already unbinded or ivalid binderid.");
        return kInvalidParameter;
    }
    if (node->kind == VYRFS_BIND_KIND_BINDER) {
        reportError("E2008122692:It is created by vyrFsBinder_Create.");
        return kError;
    }
    markUnbinding(node);
    return kOk;
}

int32_t vyrFsBinder_GetStatus(uint32_t bindId, int32_t* status) {
    if (status == nullptr) {
        reportGeneric("E2012082901", kInvalidParameter);
        return kInvalidParameter;
    }
    if (bindId == 0) {
        *status = VYRFS_BIND_STATUS_INVALID;
        reportGeneric("E2012082901", kInvalidParameter);
        return kInvalidParameter;
    }
    vyrFsBinder_ExecuteCleanup();
    Locked lock;
    VyrFsBindNode* node = g_initialized ? lookupId(bindId) : nullptr;
    *status = node == nullptr ? VYRFS_BIND_STATUS_REMOVED : node->status;
    return kOk;
}

int32_t vyrFsBinder_SetPriority(uint32_t bindId, int32_t priority) {
    Locked lock;
    VyrFsBindNode* node = g_initialized ? lookupId(bindId) : nullptr;
    if (node == nullptr) {
        reportGeneric("E2008072390", kInvalidParameter);
        return kInvalidParameter;
    }
    if (node->parent == nullptr) {
        reportError("E2008072391:This binder is out of base tree structure.");
        return kError;
    }
    node->priority = priority;
    reorder(node);
    return kOk;
}

int32_t vyrFsBinder_GetPriority(uint32_t bindId, int32_t* priority) {
    if (priority == nullptr) {
        reportGeneric("E2008073182", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock;
    VyrFsBindNode* node = g_initialized ? lookupId(bindId) : nullptr;
    if (node == nullptr) {
        reportGeneric("E2008072390", kInvalidParameter);
        return kInvalidParameter;
    }
    if (node->parent == nullptr) {
        reportError("E2008072391:This binder is out of base tree structure.");
        return kError;
    }
    *priority = node->priority;
    return kOk;
}

int32_t vyrFsBinder_GetHandle(uint32_t bindId, VyrFsBinderHn* node) {
    Locked lock;
    VyrFsBindNode* found = g_initialized ? lookupId(bindId) : nullptr;
    if (found == nullptr || node == nullptr) {
        if (node != nullptr) {
            *node = nullptr;
        }
        reportGeneric("E2008071670", kInvalidParameter);
        return kInvalidParameter;
    }
    *node = found;
    return kOk;
}

int32_t vyrFsBinder_IsValid(uint32_t bindId, void*, void*, int32_t* valid) {
    if (valid != nullptr) {
        *valid = 0;
    }
    if (bindId == 0) {
        reportGeneric("E2009022710", kInvalidParameter);
        return kInvalidParameter;
    }
    Locked lock;
    if (!g_initialized || lookupId(bindId) == nullptr) {
        reportError("E2009022711:This BinderId is invalid.");
        return kError;
    }
    if (valid != nullptr) {
        *valid = 1;
    }
    return kOk;
}

uint32_t vyrFsBinder_GetBindId(VyrFsBinderHn node) {
    return node != nullptr ? node->bindId : 0;
}

int32_t vyrFsBinder_GetBinderInformation(VyrFsBinderHn node, int32_t* out) {
    if (node == nullptr || out == nullptr) {
        return kInvalidParameter;
    }
    Locked lock;
    int32_t children = 0;
    for (VyrFsBindNode* c = node->firstChild; c != nullptr; c = c->nextSibling) {
        ++children;
    }
    out[0] = node->kind;
    out[1] = children;
    return kOk;
}

int32_t vyrFsBinder_SetFileListSeparators(const char* separators) {
    if (separators == nullptr) {
        std::strcpy(g_separators, "\n,\t");
        return kOk;
    }
    if (std::strlen(separators) > static_cast<size_t>(kMaxSeparators)) {
        reportError("E2017022802:Too many characters.");
        return kError;
    }
    std::strcpy(g_separators, separators);
    return kOk;
}

// ---------------------------------------------------------------- lookups

int32_t vyrFsBinder_Find(VyrFsBinderHn binder, const char* name, VyrFsBinderFileInfo* info, int32_t* found) {
    if (name == nullptr || info == nullptr || found == nullptr) {
        return kInvalidParameter;
    }
    *found = 0;
    if (!g_initialized) {
        return kError;
    }
    Locked lock;
    VyrFsBindNode* root = binder != nullptr ? binder : &g_base;
    if (!isInTree(root)) {
        reportError("E2012120503:Binder handle is invalid.");
        return kError;
    }
    Deferred deferred;
    const uint32_t hash = vyrFsPath_CalculateHash(name);
    if (root->kind == VYRFS_BIND_KIND_FILE || root->kind == VYRFS_BIND_KIND_DIRECTORY) {
        // A bind node given as the binder searches itself too.
        VyrFsBindNode* saved = root->nextSibling;
        root->nextSibling = nullptr;
        const bool hit = walk(root, name, hash, info, &deferred);
        root->nextSibling = saved;
        if (hit) {
            *found = 1;
            return kOk;
        }
    } else if (walk(root->firstChild, name, hash, info, &deferred)) {
        *found = 1;
        return kOk;
    }
    char path[VYRFS_BINDER_PATH_LENGTH];
    for (int32_t i = 0; i < deferred.count; ++i) {
        VyrFsBindNode* directory = deferred.nodes[i];
        if (vyrFsPath_Join(path, sizeof(path), directory->path, name) == nullptr) {
            continue;
        }
        if (fileExists(path)) {
            fillInfo(info, directory, path, 0, -1);
            *found = 1;
            return kOk;
        }
    }
    return kOk;
}

int32_t vyrFsBinder_FindById(VyrFsBinderHn /*binder*/, int32_t id, VyrFsBinderFileInfo* /*info*/,
                             int32_t* found) {
    if (found != nullptr) {
        *found = 0;
    }
    if (id < 0) {
        reportGeneric("E2014012701", kInvalidParameter);
        return kInvalidParameter;
    }
    return kOk;
}

char* vyrFsBinder_ResolvePlainPath(VyrFsBinderHn binder, const char* name, char* buffer, int32_t size) {
    if (name == nullptr || buffer == nullptr || size <= 0) {
        return nullptr;
    }
    Locked lock;
    if (binder != nullptr && binder->kind == VYRFS_BIND_KIND_BINDER && binder->currentDirectory != nullptr &&
        binder->currentDirectory[0] != '\0' && !vyrFsPath_IsSeparator(name[0])) {
        return vyrFsPath_Join(buffer, static_cast<size_t>(size), binder->currentDirectory, name);
    }
    return vyrFsPath_Copy(buffer, static_cast<size_t>(size), name);
}

int32_t vyrFsBinder_GetFileSize(VyrFsBinderHn binder, const char* name, int64_t* size) {
    if (name == nullptr || size == nullptr) {
        reportGeneric("E2008073181", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = -1;
    VyrFsBinderFileInfo info;
    int32_t found = 0;
    vyrFsBinder_Find(binder, name, &info, &found);
    if (found != 0 && info.size >= 0) {
        *size = info.size;
        return kOk;
    }
    char path[VYRFS_BINDER_PATH_LENGTH];
    const char* actual =
        found != 0 ? info.path : vyrFsBinder_ResolvePlainPath(binder, name, path, sizeof(path));
    if (actual == nullptr) {
        return kError;
    }
    *size = fileSizeOf(actual);
    return *size < 0 ? kError : kOk;
}

int32_t vyrFsBinder_GetFileSizeById(VyrFsBinderHn /*binder*/, int32_t id, int64_t* size) {
    if (id < 0) {
        reportGeneric("E2014012702", kInvalidParameter);
        return kInvalidParameter;
    }
    if (size == nullptr) {
        reportGeneric("E2008073190", kInvalidParameter);
        return kInvalidParameter;
    }
    *size = -1;
    reportWarning("W2008111810:The contents file specified ID not found in the binderhn.");
    return kError;
}

int32_t vyrFsBinder_GetUserString(const VyrFsBinderFileInfo* /*info*/, char* buffer, int32_t length) {
    if (buffer != nullptr && length > 0) {
        buffer[0] = '\0';
    }
    reportError("E2019031854:The user string not found.");
    return kError;
}

int32_t vyrFsBinder_IsEmptyRootBinder(VyrFsBinderHn binder) {
    Locked lock;
    return (binder != nullptr && binder->kind == VYRFS_BIND_KIND_BINDER && binder->firstChild == nullptr) ? 1
                                                                                                          : 0;
}

int64_t vyrFsBinder_ParseIdPath(const char* path) {
    if (path == nullptr || std::strncmp(path, "ID=", 3) != 0) {
        return -1;
    }
    const char* digits = path + 3;
    const size_t length = std::strlen(digits);
    if (length == 0 || length > 10 || (digits[0] == '0' && length > 1)) {
        return -1;
    }
    int64_t value = 0;
    for (size_t i = 0; i < length; ++i) {
        if (digits[i] < '0' || digits[i] > '9') {
            return -1;
        }
        value = value * 10 + (digits[i] - '0');
    }
    return value > INT32_MAX ? -1 : value;
}
