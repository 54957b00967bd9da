// Wave images for the waveform tests: built from frames of left-aligned 32-bit values and read back.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "runtime/lurnex/Lurnex.h"

namespace wavetest {

using Frame = std::vector<int32_t>;
using Frames = std::vector<Frame>;

struct Format {
    int32_t rate = 48000;
    int32_t channels = 2;
    int32_t bits = 16;  // with LURNEX_FLAG_FLOAT in the high bits for float images
};

// Keeps the wave library initialised for the life of a test.
struct LurnexScope {
    LurnexScope() { LURNEX_Initialize(nullptr); }
    ~LurnexScope() { LURNEX_Finalize(nullptr); }
};

// A WAV image of the frames (each value stored as the upper bits of the format's depth).
std::vector<uint8_t> MakeImage(const Format& format, const Frames& frames);
// frames x channels of value(frame, channel).
Frames Generate(int32_t frames, int32_t channels, const std::function<int32_t(int32_t, int32_t)>& value);
// Writes the frames as a wave file (container from the extension); true on success.
bool WriteFile(const std::string& path, const Format& format, const Frames& frames);

struct Decoded {
    Format format;
    int32_t formatFlags = 0;
    Frames frames;
    bool ok = false;
};
// Every frame of an image or a file, with its format.
Decoded ReadImage(const std::vector<uint8_t>& image);
Decoded ReadFile(const std::string& path);

// A fresh empty folder below the system temporary folder, removed with the object.
struct TempDir {
    TempDir();
    ~TempDir();
    std::string operator/(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

}  // namespace wavetest
