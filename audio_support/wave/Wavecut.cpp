#include "audio_support/wave/Wavecut.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#include "audio_support/wave/WaveImage.h"
#include "audio_support/wave/WaveSamples.h"

namespace {

constexpr char kVersion[] = "\nVyr Pemb Wavecut/PCx64 Ver.0.12.09 Build:" __DATE__ " " __TIME__ "\n";
std::atomic<const char*> g_version{nullptr};

constexpr int32_t kOk = 0;
constexpr int32_t kIoError = 1;
constexpr int32_t kNull = 2;
constexpr int32_t kInvalid = 3;

struct Closer {
    LurnexHandle h;
    ~Closer() {
        if (h != nullptr) {
            LURNEX_Close(h);
        }
    }
};

}  // namespace

const char* Wavecut_RecordVersion() {
    g_version.store(kVersion);
    return kVersion;
}

int32_t Wavecut_GetRegionLength(uint32_t total, const WavecutRegion* region, uint32_t* length) {
    if (region == nullptr || length == nullptr) {
        return kNull;
    }
    uint64_t n;
    if (region->mode == 0) {
        if (!(region->fraction >= 0.0f && region->fraction <= 1.0f)) {
            return kInvalid;
        }
        n = static_cast<uint64_t>(static_cast<float>(total) * region->fraction);
    } else if (region->mode == 1) {
        const uint32_t first = static_cast<uint32_t>(region->first);
        const uint32_t last = static_cast<uint32_t>(region->last);
        if (last < first) {
            return kInvalid;
        }
        // The range must lie inside the waveform: a first frame past the end would read nothing real.
        if (last >= total) {
            return kInvalid;
        }
        n = uint64_t{last} - first + 1;
    } else {
        return kInvalid;
    }
    if (n > total) {
        return kInvalid;
    }
    *length = static_cast<uint32_t>(n);
    return kOk;
}

uint32_t Wavecut_GetRegionStart(uint32_t total, const WavecutRegion* region, uint32_t length) {
    return region->mode == 1 ? static_cast<uint32_t>(region->first) : total - length;
}

int32_t Wavecut_GetHandleInfo(LurnexHandle handle, WaveInfo* info) {
    WaveProperties p;
    if (handle == nullptr || info == nullptr || !ReadWaveProperties(handle, &p)) {
        return 0;
    }
    info->channels = p.channels;
    info->samples = static_cast<int32_t>(p.frames);
    info->samplingRate = p.samplingRate;
    info->bits = p.bits;
    return 1;
}

int32_t Wavecut_GetFileInfo(const char* path, WaveInfo* info) {
    if (path == nullptr || info == nullptr) {
        return 0;
    }
    Closer file{LURNEX_Open(path)};
    if (file.h == nullptr) {
        return 0;
    }
    return Wavecut_GetHandleInfo(file.h, info);
}

int32_t Wavecut_GetRegionLengthOfHandle(LurnexHandle handle, const WavecutRegion* region, uint32_t* length) {
    if (handle == nullptr || region == nullptr || length == nullptr) {
        return kNull;
    }
    WaveInfo info{};
    if (Wavecut_GetHandleInfo(handle, &info) == 0) {
        return kIoError;
    }
    if (info.channels > kMaxFrameChannels) {
        return kInvalid;
    }
    return Wavecut_GetRegionLength(static_cast<uint32_t>(info.samples), region, length);
}

int32_t Wavecut_GetRegionLengthOfFile(const char* path, const WavecutRegion* region, uint32_t* length) {
    if (path == nullptr || region == nullptr || length == nullptr) {
        return kNull;
    }
    Closer file{LURNEX_Open(path)};
    if (file.h == nullptr) {
        return kInvalid;
    }
    return Wavecut_GetRegionLengthOfHandle(file.h, region, length);
}

int32_t Wavecut_CopyRegion(LurnexHandle source, LurnexHandle destination, const WavecutRegion* region) {
    if (source == nullptr || destination == nullptr || region == nullptr) {
        return kNull;
    }
    uint32_t length = 0;
    if (const int32_t r = Wavecut_GetRegionLengthOfHandle(source, region, &length); r != kOk) {
        return r;
    }
    if (LURNEX_GetNumSamples(destination) != int64_t{length}) {
        return kInvalid;
    }
    const uint32_t total = static_cast<uint32_t>(LURNEX_GetNumSamples(source));
    const int64_t start = Wavecut_GetRegionStart(total, region, length);
    const int32_t n = std::min(LURNEX_GetNumChannels(source), kMaxFrameChannels);
    const int64_t kept = LURNEX_GetPosition(source);
    int32_t result = kOk;
    if (LURNEX_Seek(source, start, 0) != 0 || LURNEX_Seek(destination, 0, 0) != 0) {
        result = kIoError;
    }
    int32_t frame[kMaxFrameChannels] = {};
    for (uint32_t i = 0; result == kOk && i < length; ++i) {
        if (LURNEX_GetSampleFrame(source, frame, n) != 0 || LURNEX_PutSampleFrame(destination, frame, n) != 0) {
            result = kIoError;
        }
    }
    LURNEX_Seek(source, kept, 0);
    return result;
}

int32_t Wavecut_CutFile(const char* sourcePath, const char* destinationPath, const WavecutRegion* region) {
    if (sourcePath == nullptr || destinationPath == nullptr || region == nullptr) {
        return kNull;
    }
    Closer in{LURNEX_Open(sourcePath)};
    if (in.h == nullptr) {
        return kInvalid;
    }
    WaveInfo info{};
    if (Wavecut_GetHandleInfo(in.h, &info) == 0) {
        return kIoError;
    }
    uint32_t length = 0;
    if (const int32_t r = Wavecut_GetRegionLengthOfHandle(in.h, region, &length); r != kOk) {
        return r;
    }
    LurnexHandle out = LURNEX_Create(destinationPath, info.samplingRate, info.channels, info.bits, length);
    if (out == nullptr) {
        return kIoError;
    }
    const int32_t result = Wavecut_CopyRegion(in.h, out, region);
    if (!FinishFile(out, destinationPath, result == kOk)) {
        return result != kOk ? result : kIoError;
    }
    return kOk;
}

int32_t Wavecut_ReadFloatFrames(LurnexHandle handle, float** channels, int32_t channelCount, int32_t frameCount) {
    if (handle == nullptr || channels == nullptr || channelCount < 0 || frameCount < 0) {
        return kNull;
    }
    const int32_t fileChannels = std::min(LURNEX_GetNumChannels(handle), kMaxFrameChannels);
    if (fileChannels <= 0) {
        return kIoError;
    }
    int32_t frame[kMaxFrameChannels] = {};
    for (int32_t f = 0; f < frameCount; ++f) {
        if (LURNEX_GetSampleFrame(handle, frame, fileChannels) != 0) {
            return kIoError;
        }
        for (int32_t j = 0; j < channelCount; ++j) {
            channels[j][f] = j < fileChannels ? static_cast<float>(frame[j]) * 0x1p-31f : 0.0f;
        }
    }
    return kOk;
}

int32_t Wavecut_WriteFloatFrames(LurnexHandle handle, float** channels, int32_t channelCount, int32_t frameCount) {
    if (handle == nullptr || channels == nullptr || channelCount < 0 || frameCount < 0) {
        return kNull;
    }
    std::vector<int32_t> frame(static_cast<size_t>(std::max(channelCount, 1)), 0);
    for (int32_t f = 0; f < frameCount; ++f) {
        for (int32_t j = 0; j < channelCount; ++j) {
            const float v = channels[j][f] * 0x1p31f;
            if (std::isnan(v) || v <= -2147483648.0f) {
                frame[j] = INT32_MIN;
            } else if (v >= 2147483648.0f) {
                frame[j] = INT32_MAX;
            } else {
                frame[j] = static_cast<int32_t>(v);
            }
        }
        if (LURNEX_PutSampleFrame(handle, frame.data(), channelCount) != 0) {
            return kIoError;
        }
    }
    return kOk;
}
