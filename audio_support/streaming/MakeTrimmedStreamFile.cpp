#include "audio_support/streaming/MakeTrimmedStreamFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>

#include "runtime/base/VyrVeskHeader.h"
#include "runtime/codecs/VyrVeskCodecKlq.h"
#include "runtime/codecs/VyrZqvHeader.h"

namespace {

constexpr int64_t kHeaderBytes = 2048;
constexpr size_t kChunkBytes = 10240;

struct File {
    std::FILE* f = nullptr;
    ~File() {
        if (f != nullptr) {
            std::fclose(f);
        }
    }
};

// The WAV header probe is built in; the Zqv and Klq ones come from the codec layer.
void installHeaderProbes() {
    static std::once_flag once;
    std::call_once(once, [] {
        vyrZqvHeader_InstallProbeDecoder();
        vyrVeskCodecKlq_InstallHeaderDecoder();
    });
}

}  // namespace

int32_t MakeTrimmedStreamFile(const char* sourcePath, const char* destinationPath, int32_t prefetchMilliseconds) {
    if (sourcePath == nullptr) {
        return kTrimmedStreamFileTooShort;
    }
    File in{std::fopen(sourcePath, "rb")};
    if (in.f == nullptr || std::fseek(in.f, 0, SEEK_END) != 0) {
        return kTrimmedStreamFileTooShort;
    }
    const int64_t size = ftello(in.f);
    if (size <= kHeaderBytes || std::fseek(in.f, 0, SEEK_SET) != 0) {
        return kTrimmedStreamFileTooShort;
    }
    installHeaderProbes();
    unsigned char header[kHeaderBytes];
    if (std::fread(header, 1, sizeof header, in.f) != sizeof header) {
        return kTrimmedStreamFileCopyFailed;
    }
    const int64_t bytes = vyrVeskHeader_GetByteOffsetOfTime(header, kHeaderBytes, prefetchMilliseconds);
    if (bytes <= 0 || bytes > size || bytes > INT32_MAX) {
        return kTrimmedStreamFileNoPrefetchSize;
    }
    if (destinationPath == nullptr || std::fseek(in.f, 0, SEEK_SET) != 0) {
        return kTrimmedStreamFileCreateFailed;
    }
    // Beside the destination, so that the final rename stays on one file system; created like any new
    // file (mode 0666 less the umask), and never over an existing one.
    static std::atomic<uint32_t> serial{0};
    const std::string temporary = std::string(destinationPath) + ".part" + std::to_string(getpid()) + "_" +
                                  std::to_string(serial.fetch_add(1));
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        return kTrimmedStreamFileCreateFailed;
    }
    File out{fdopen(fd, "wb")};
    if (out.f == nullptr) {
        close(fd);
        unlink(temporary.c_str());
        return kTrimmedStreamFileCreateFailed;
    }
    unsigned char chunk[kChunkBytes];
    int64_t copied = 0;
    bool ok = true;
    while (ok && copied < bytes) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(kChunkBytes, bytes - copied));
        ok = std::fread(chunk, 1, want, in.f) == want && std::fwrite(chunk, 1, want, out.f) == want;
        copied += static_cast<int64_t>(want);
    }
    ok = ok && std::fflush(out.f) == 0 && fsync(fileno(out.f)) == 0;
    ok = std::fclose(out.f) == 0 && ok;
    out.f = nullptr;
    if (ok) {
        ok = std::rename(temporary.c_str(), destinationPath) == 0;
    }
    if (!ok) {
        unlink(temporary.c_str());
        return kTrimmedStreamFileCopyFailed;
    }
    return kTrimmedStreamFileDone;
}
