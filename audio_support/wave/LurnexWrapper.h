// The authoring tool's front to the Lurnex wave-file library: keeps the library initialised while any
// user or open handle exists, hands out self-closing shared handles, and opens and writes whole wave
// files held in memory (wave images).
//
// Threads: GetInstance from any thread; one handle is used by one thread at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "runtime/lurnex/Lurnex.h"

class LurnexWrapper;

/// Closes a handle, frees the file image it reads from (when OpenFile made one), then lets go of the
/// wrapper, so the library stays initialised while any handle is open.
class LurnexDeleter {
public:
    explicit LurnexDeleter(std::shared_ptr<LurnexWrapper> wrapper) : wrapper_(std::move(wrapper)) {}
    void operator()(_lurnex_obj* handle) const;

private:
    std::shared_ptr<LurnexWrapper> wrapper_;
};

/// A shared owning wave handle; empty means failure.
using SharedLurnexHandle = std::shared_ptr<_lurnex_obj>;

class LurnexWrapper : public std::enable_shared_from_this<LurnexWrapper> {
public:
    /// The process-wide wrapper, created (and the library initialised) on first demand; it lives while
    /// any reference or handle holds it. Any thread; a failed lock raises std::system_error.
    static std::shared_ptr<LurnexWrapper> GetInstance();

    ~LurnexWrapper();
    LurnexWrapper(const LurnexWrapper&) = delete;
    LurnexWrapper& operator=(const LurnexWrapper&) = delete;

    /// Reads the whole file into memory and opens the image; the handle owns the bytes. Empty on failure,
    /// with "[LurnexWrapper] Can't Open File : <path>" or "[LurnexWrapper] Failed LURNEX_OpenRefMem :
    /// <path>" on standard error.
    SharedLurnexHandle OpenFile(const std::string& path);
    /// Opens the caller's image (not copied; it must outlive the handle). Empty on failure.
    SharedLurnexHandle OpenRefMem(const void* data, int32_t size);
    /// Writes a new wave image into the caller's buffer (kept alive until the handle closes). The low 16
    /// bits of bitsAndFlags are the bits per sample, the high 16 the format flags. Empty on failure.
    SharedLurnexHandle CreateOnMemory(void* buffer, int32_t size, int32_t samplingRate, int32_t channels,
                                      int32_t bitsAndFlags, int32_t sampleCount, int32_t container);
    /// Creates a wave file; the container follows the extension. Empty on failure.
    SharedLurnexHandle Create(const std::string& path, int32_t samplingRate, int32_t channels, int32_t bitsAndFlags,
                              int32_t sampleCount);

    /// Byte size of a new image: dataOffset + channels x (bits / 8) x sampleCount + 36.
    static int64_t CalculateImageSize(int64_t dataOffset, int32_t channels, int32_t bits, int32_t sampleCount);

private:
    LurnexWrapper();
    SharedLurnexHandle wrap(LurnexHandle handle);
};

/// Number of file images OpenFile currently keeps (one per open handle it made).
size_t LurnexImageRegistrySize();
