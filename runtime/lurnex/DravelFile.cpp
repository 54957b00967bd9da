// The file implementation of the Dravel stream layer.
//
// Stands in for Windows file handles: POSIX descriptors with pread/pwrite and the sequential-scan
// hint (posix_fadvise). Each stream owns one 1 MiB buffer and a delegate thread.
// Reading: small requests are served from the buffer, which is filled from the file a quarter
// block at a time (one system call per 256 KiB instead of one per request, and the bytes are still
// in the processor's cache when they are copied out); the delegate meanwhile reads the next block
// ahead into the system's cache (readahead). The caller never waits for a thread hand-over: on a
// loaded machine handing every block over between threads cost up to four times a plain read.
// Writing: the buffer is written out a quarter block at a time on the caller's thread (the
// system's cache already writes behind; a hand-over per block to the delegate made small writes
// slower than plain ones on a loaded machine).
// Reads of 16 KiB or more and writes of 64 KiB or more bypass the buffer: a copy through it only
// costs time (for reads, a system call straight into the caller's memory already pays from 16 KiB
// on: the caller then finds the bytes where it works on them).
// At most one block job is outstanding; an operation that touches what the job uses waits for it
// first (running it itself when the delegate has not started it).
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/LurnexReport.h"
#include "runtime/lurnex/VyrDelegate.h"

namespace {

using namespace lurnex;

constexpr int64_t kBlock = DRAVEL_BLOCK_SIZE;
constexpr size_t kPathMax = 1023;

// Serialises every file operation of the process (and the path-encoding setting).
std::mutex g_file_lock;
int32_t g_path_encoding = 0;

enum class JobKind { kNone, kRead };

struct FileStream {
    char path[kPathMax + 1];
    int fd = -1;
    int32_t read_mode = 0;
    int32_t write_mode = 0;
    int64_t position = 0;
    unsigned char* buffers[2] = {nullptr, nullptr};
    int32_t current = 0;
    // Read mode: the file offset of the block held in buffers[current], -1 when none.
    int64_t current_block = -1;
    // Read mode: how many bytes of that block the buffer holds (filled in pieces, so that what the
    // caller copies next is still in the processor's cache).
    int64_t current_filled = 0;
    // Read mode: the last block the delegate was asked to read ahead.
    int64_t hinted_block = -1;
    // Write mode: where buffers[current] belongs in the file and how many bytes it holds.
    int64_t write_back_offset = 0;
    int32_t fill = 0;
    // The outstanding job.
    JobKind job_kind = JobKind::kNone;
    int32_t job = 0;
    int64_t job_offset = 0;
    std::atomic<int32_t> error{0};
    bool module_reference = false;
    alignas(8) unsigned char delegate_work[VYRDELEGATE_WORK_SIZE];
    VyrDelegateHn delegate = nullptr;
};

FileStream* fs(void* impl) {
    return static_cast<FileStream*>(impl);
}

bool validUtf8(const char* s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s);
    while (*p != 0) {
        int extra;
        uint32_t cp;
        if (*p < 0x80) {
            ++p;
            continue;
        } else if ((*p & 0xE0) == 0xC0) {
            extra = 1;
            cp = *p & 0x1F;
        } else if ((*p & 0xF0) == 0xE0) {
            extra = 2;
            cp = *p & 0x0F;
        } else if ((*p & 0xF8) == 0xF0) {
            extra = 3;
            cp = *p & 0x07;
        } else {
            return false;
        }
        ++p;
        for (int i = 0; i < extra; ++i, ++p) {
            if ((*p & 0xC0) != 0x80)
                return false;
            cp = (cp << 6) | (*p & 0x3F);
        }
        static const uint32_t kMin[4] = {0, 0x80, 0x800, 0x10000};
        if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
    }
    return true;
}

// Reads one whole block; the part the file does not supply is zero.
// Reads length bytes at offset; the part the file does not supply is zero.
void readBytes(FileStream* f, unsigned char* dst, int64_t offset, int64_t length) {
    int64_t got = 0;
    while (got < length) {
        ssize_t n = pread(f->fd, dst + got, static_cast<size_t>(length - got), offset + got);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            lurnexReport("E2006110111 : Reading error occurred.");
            f->error.store(1);
            break;
        }
        if (n == 0)
            break;
        got += n;
    }
    if (got < length)
        std::memset(dst + got, 0, static_cast<size_t>(length - got));
}

void writeBytes(FileStream* f, const unsigned char* src, int64_t offset, int64_t length) {
    int64_t done = 0;
    while (done < length) {
        ssize_t n = pwrite(f->fd, src + done, static_cast<size_t>(length - done), offset + done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            lurnexReport("E2006110311 : Writing error occurred.");
            f->error.store(1);
            return;
        }
        if (n == 0) {
            lurnexReport("E2006110311 : Writing error occurred.");
            f->error.store(1);
            return;
        }
        done += n;
    }
}

void blockJob(void* arg) {
    FileStream* f = fs(arg);
    readahead(f->fd, f->job_offset, static_cast<size_t>(kBlock));
}

void waitJob(FileStream* f) {
    if (f->job != 0) {
        vyrDelegate_Wait(f->delegate, f->job);
        f->job = 0;
    }
}

// Hands a job to the delegate; when it cannot take one, the job runs here.
void postJob(FileStream* f) {
    int32_t n = vyrDelegate_Post(f->delegate, blockJob, f);
    if (n < 0) {
        blockJob(f);
        f->job = 0;
        return;
    }
    f->job = n;
}

// Asks the delegate to bring the block after the caller's into the system's cache while the
// caller works on its own; the caller then reads it with one copy and never waits for the
// delegate. A hint still running is not waited for: the next one is simply skipped.
void prefetch(FileStream* f, int64_t block) {
    if (block == f->hinted_block)
        return;
    if (f->job != 0) {
        if (vyrDelegate_GetPendingState(f->delegate) != 0)
            return;
        f->job = 0;
    }
    f->job_kind = JobKind::kRead;
    f->job_offset = block;
    f->hinted_block = block;
    postJob(f);
}

constexpr int64_t kPiece = 256 * 1024;
// Requests of this size or more bypass the buffer.
constexpr int64_t kDirectReadMin = 16 * 1024;
constexpr int64_t kDirectWriteMin = 64 * 1024;

// Makes the buffer hold block up to byte upto (whole pieces).
void ensureBlock(FileStream* f, int64_t block, int64_t upto) {
    if (f->current_block != block) {
        f->current_block = block;
        f->current_filled = 0;
        prefetch(f, block + kBlock);
    }
    while (f->current_filled < upto) {
        int64_t n = kBlock - f->current_filled < kPiece ? kBlock - f->current_filled : kPiece;
        readBytes(f, f->buffers[f->current] + f->current_filled, block + f->current_filled, n);
        f->current_filled += n;
    }
}

// Writes the buffer's bytes to the file on the calling thread. The system's cache already writes
// behind: handing the block to the delegate instead cost a thread hand-over per block, which on a
// loaded machine made 4 KiB writes slower than plain ones.
void flushSync(FileStream* f) {
    waitJob(f);
    if (f->fill == 0)
        return;
    writeBytes(f, f->buffers[f->current], f->write_back_offset, f->fill);
    f->write_back_offset += f->fill;
    f->fill = 0;
}

void releaseStream(FileStream* f) {
    if (f->delegate != nullptr)
        vyrDelegate_Destroy(f->delegate);
    if (f->module_reference)
        vyrDelegate_ReleaseModuleReference();
    if (f->fd >= 0)
        close(f->fd);
    std::free(f->buffers[0]);
    std::free(f->buffers[1]);
    f->~FileStream();
    std::free(f);
}

FileStream* newStream(const char* path, const char* heap_error, const char* alloc_error,
                      const char* encoding_error) {
    (void)heap_error;  // the process heap always exists here
    if (g_path_encoding == 1 && !validUtf8(path)) {
        lurnexReport(encoding_error);
        return nullptr;
    }
    void* mem = std::calloc(1, sizeof(FileStream));
    if (mem == nullptr) {
        lurnexReport(alloc_error);
        return nullptr;
    }
    auto* f = new (mem) FileStream;
    f->buffers[0] = static_cast<unsigned char*>(std::aligned_alloc(4096, kBlock));
    if (f->buffers[0] == nullptr) {
        lurnexReport(alloc_error);
        releaseStream(f);
        return nullptr;
    }
    std::strncpy(f->path, path, kPathMax);
    f->path[kPathMax] = '\0';
    return f;
}

bool startDelegate(FileStream* f) {
    vyrDelegate_AddModuleReference();
    f->module_reference = true;
    f->delegate = vyrDelegate_Create(f->delegate_work, sizeof(f->delegate_work));
    if (f->delegate == nullptr) {
        lurnexReport("E2006110103 : Can not create delegate.");
        return false;
    }
    return true;
}

void initializeFile(int32_t path_encoding) {
    std::lock_guard<std::mutex> g(g_file_lock);
    g_path_encoding = path_encoding;
}

void* openFile(const char* path) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f =
        newStream(path, "E2006110105 : Can not get process heap.", "E2006110106 : Can not allocate memory.",
                  "E2020020401 : Can not convert file path encoding.");
    if (f == nullptr)
        return nullptr;
    f->fd = open(path, O_RDONLY | O_CLOEXEC);
    if (f->fd < 0) {
        lurnexReport("E2006110109 : Can not open file.");
        releaseStream(f);
        return nullptr;
    }
    posix_fadvise(f->fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    if (!startDelegate(f)) {
        releaseStream(f);
        return nullptr;
    }
    f->read_mode = 1;
    prefetch(f, 0);
    return f;
}

void* createFile(const char* path) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f =
        newStream(path, "E2006110107 : Can not get process heap.", "E2006110108 : Can not allocate memory.",
                  "E2020020400 : Can not convert file path encoding.");
    if (f == nullptr)
        return nullptr;
    f->fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (f->fd < 0) {
        lurnexReport("E2006110109 : Can not create file.");
        releaseStream(f);
        return nullptr;
    }
    if (!startDelegate(f)) {
        releaseStream(f);
        return nullptr;
    }
    f->write_mode = 1;
    return f;
}

int32_t closeFile(void* impl) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f = fs(impl);
    waitJob(f);
    if (f->write_mode != 0)
        flushSync(f);
    if (f->delegate != nullptr) {
        vyrDelegate_Destroy(f->delegate);
        f->delegate = nullptr;
    }
    if (f->module_reference) {
        vyrDelegate_ReleaseModuleReference();
        f->module_reference = false;
    }
    if (close(f->fd) != 0) {
        lurnexReport("E2006110311 : Writing error occurred.");
        f->error.store(1);
    }
    f->fd = -1;
    int32_t rc = f->error.load() != 0 ? -1 : 0;
    releaseStream(f);
    return rc;
}

int64_t readFile(void* impl, void* buffer, int64_t size) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f = fs(impl);
    if (f->read_mode == 0) {
        dravelReport(-2);
        return -1;
    }
    auto* dst = static_cast<unsigned char*>(buffer);
    int64_t block = f->position & ~(kBlock - 1);
    bool buffered = f->current_block == block && f->position + size <= block + f->current_filled;
    if (size >= kDirectReadMin && !buffered) {
        // Large requests gain nothing from a copy through the buffer: they go straight into the
        // caller's memory and cost what a plain read of the same size costs.
        readBytes(f, dst, f->position, size);
        f->position += size;
        prefetch(f, f->position & ~(kBlock - 1));
        return size;
    }
    int64_t copied = 0;
    while (copied < size) {
        block = f->position & ~(kBlock - 1);
        int64_t o = f->position - block;
        int64_t k = size - copied < kBlock - o ? size - copied : kBlock - o;
        ensureBlock(f, block, o + k);
        std::memcpy(dst + copied, f->buffers[f->current] + o, static_cast<size_t>(k));
        copied += k;
        f->position += k;
    }
    return size;
}

int32_t writeFile(void* impl, const void* buffer, int64_t size) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f = fs(impl);
    if (f->write_mode == 0) {
        dravelReport(-2);
        return -1;
    }
    const auto* src = static_cast<const unsigned char*>(buffer);
    while (size > 0) {
        if (f->fill == 0 && size >= kDirectWriteMin) {
            // Large requests go straight from the caller's memory to the file; a block job still
            // running writes the bytes before them, so the two do not overlap.
            writeBytes(f, src, f->write_back_offset, size);
            f->write_back_offset += size;
            f->position += size;
            break;
        }
        int64_t k = size < kBlock - f->fill ? size : kBlock - f->fill;
        std::memcpy(f->buffers[f->current] + f->fill, src, static_cast<size_t>(k));
        f->fill += static_cast<int32_t>(k);
        f->position += k;
        src += k;
        size -= k;
        // Written out a quarter block at a time, while the bytes are still in the processor's
        // cache (a whole 1 MiB block no longer is, and costs half again as much to write).
        if (f->fill >= kPiece)
            flushSync(f);
    }
    return f->error.load() != 0 ? -1 : 0;
}

int64_t seekFile(void* impl, int64_t offset, int32_t origin) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f = fs(impl);
    if (f->write_mode != 0)
        flushSync(f);
    int64_t target;
    if (origin == 0) {
        target = offset;
    } else if (origin == 1) {
        target = f->position + offset;
    } else if (origin == 2) {
        struct stat st;
        if (fstat(f->fd, &st) != 0) {
            dravelReport(-10002);
            return -1;
        }
        target = st.st_size + offset;
    } else {
        dravelReport(-10002);
        return -1;
    }
    if (lseek(f->fd, target, SEEK_SET) < 0) {
        dravelReport(-10002);
        return -1;
    }
    f->position = target;
    if (f->read_mode != 0) {
        int64_t block = target & ~(kBlock - 1);
        if (block != f->current_block)
            prefetch(f, block);
    } else {
        f->write_back_offset = target;
    }
    return target;
}

int64_t tellFile(void* impl) {
    std::lock_guard<std::mutex> g(g_file_lock);
    return fs(impl)->position;
}

int64_t sizeFile(void* impl) {
    std::lock_guard<std::mutex> g(g_file_lock);
    struct stat st;
    if (fstat(fs(impl)->fd, &st) != 0) {
        dravelReport(-10002);
        return -1;
    }
    return st.st_size;
}

int32_t setSizeFile(void* impl, int64_t size) {
    std::lock_guard<std::mutex> g(g_file_lock);
    FileStream* f = fs(impl);
    // Nothing buffered may land behind the new end after the cut.
    waitJob(f);
    if (f->write_mode != 0)
        flushSync(f);
    if (size < 0 || ftruncate(f->fd, size) != 0) {
        dravelReport(-10002);
        f->error.store(1);
        return -1;
    }
    return 0;
}

int32_t errorFile(void* impl) {
    return fs(impl)->error.load() != 0 ? 1 : 0;
}

const DravelIoInterface kFileInterface = {
    initializeFile, openFile, createFile, nullptr,  closeFile,   readFile,
    writeFile,      seekFile, tellFile,   sizeFile, setSizeFile, errorFile,
};

}  // namespace

const DravelIoInterface* dravelFileInterface() {
    return &kFileInterface;
}
