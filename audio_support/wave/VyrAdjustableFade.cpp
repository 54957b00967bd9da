#include "audio_support/wave/VyrAdjustableFade.h"

#include <algorithm>
#include <atomic>
#include <cmath>

#include "audio_support/wave/WaveSamples.h"
#include "runtime/base/VyrCurve.h"

namespace {

constexpr int32_t kNoFade = 5;
constexpr char kVersion[] = "\nVyr Pemb AdjustableFade/PCx64 Ver.0.12.09 Build:" __DATE__ " " __TIME__ "\n";
std::atomic<const char*> g_version{nullptr};

bool validStrength(float s) {
    return s >= 0.0f && s <= 2.0f;  // NaN fails too
}

// Frames of one fade, or -1 when the length is invalid.
int64_t fadeFrames(int32_t unit, float length, int32_t rate, int64_t total) {
    float frames;
    if (unit == 1) {
        if (!(length >= 0.0f)) {
            return -1;
        }
        frames = static_cast<float>(rate) * length / 1000.0f;
    } else if (unit == 0) {
        if (!(length >= 0.0f && length <= 1.0f)) {
            return -1;
        }
        frames = static_cast<float>(total) * length;
    } else {
        return -1;
    }
    if (!(frames <= static_cast<float>(total) + 1.0f)) {
        return -1;  // also keeps the conversion below in range
    }
    const int64_t n = static_cast<int64_t>(frames);
    return n <= total ? n : -1;
}

int32_t scale(int32_t sample, float gain) {
    const float v = static_cast<float>(sample) * gain;
    if (!(v < 2147483648.0f)) {
        return std::isnan(v) ? 0 : INT32_MAX;
    }
    if (v <= -2147483648.0f) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(v);
}

}  // namespace

const char* VyrAdjustableFade::RecordVersion() {
    g_version.store(kVersion);
    return kVersion;
}

float VyrAdjustableFade::CurveValue(int32_t type, float position, float strength) {
    if (type == kNoFade) {
        return 1.0f;
    }
    if (type < 0 || type > kNoFade) {
        type = -1;  // reported by the curve as unknown; the value is the position
    }
    return vyrCurve_CalculateWithStrength(type, position, strength);
}

int32_t VyrAdjustableFade::Apply(LurnexHandle source, LurnexHandle destination, const FadeParams& params) {
    RecordVersion();
    WaveProperties in;
    WaveProperties out;
    if (source == nullptr || destination == nullptr || !ReadWaveProperties(source, &in) ||
        !ReadWaveProperties(destination, &out)) {
        return CreateFailed;
    }
    if (in.frames != out.frames || in.channels != out.channels || in.samplingRate != out.samplingRate ||
        in.bits != out.bits) {
        return CreateFailed;
    }
    if (!validStrength(params.fadeInStrength) || !validStrength(params.fadeOutStrength) ||
        static_cast<uint32_t>(params.fadeInType) > kNoFade || static_cast<uint32_t>(params.fadeOutType) > kNoFade) {
        return FadeFailed;
    }
    const int64_t total = in.frames;
    const int64_t inFrames = fadeFrames(params.lengthUnit, params.fadeInLength, in.samplingRate, total);
    const int64_t outFrames = fadeFrames(params.lengthUnit, params.fadeOutLength, in.samplingRate, total);
    if (inFrames < 0 || outFrames < 0) {
        return FadeFailed;
    }
    // A fade of fewer than two frames has no slope: that end stays as it is.
    const int32_t inType = inFrames < 2 ? kNoFade : params.fadeInType;
    const int32_t outType = outFrames < 2 ? kNoFade : params.fadeOutType;
    const float rIn = inType != kNoFade ? 1.0f / static_cast<float>(inFrames - 1) : 0.0f;
    const float rOut = outType != kNoFade ? 1.0f / static_cast<float>(outFrames - 1) : 0.0f;
    if (LURNEX_Seek(source, 0, 0) != 0 || LURNEX_Seek(destination, 0, 0) != 0) {
        return CreateFailed;
    }
    const int32_t n = std::min(in.channels, kMaxFrameChannels);
    const int64_t outStart = total - outFrames;
    int32_t frame[kMaxFrameChannels] = {};
    for (int64_t i = 0; i < total; ++i) {
        if (LURNEX_GetSampleFrame(source, frame, n) != 0) {
            return CreateFailed;
        }
        float g = 1.0f;
        if (inType != kNoFade && i < inFrames) {
            // Clamped so that rounding at the last frame does not step past the curve's end.
            g = CurveValue(inType, std::min(static_cast<float>(i) * rIn, 1.0f), params.fadeInStrength);
        }
        if (outType != kNoFade && i >= outStart) {
            const float pos = std::min(static_cast<float>(i - outStart) * rOut, 1.0f);
            g = g * (1.0f - CurveValue(outType, pos, params.fadeOutStrength));
        }
        for (int32_t ch = 0; ch < n; ++ch) {
            frame[ch] = scale(frame[ch], g);
        }
        if (LURNEX_PutSampleFrame(destination, frame, n) != 0) {
            return CreateFailed;
        }
    }
    return Success;
}

WaveImage VyrAdjustableFade::ApplyToImage(const WaveImage& source, const FadeParams& params) {
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw OpenFailed;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, p.bits, p.frames,
                                             static_cast<int64_t>(source.size()));
    if (!out) {
        throw CreateFailed;
    }
    if (Apply(in.get(), out.get(), params) != Success) {
        throw FadeFailed;
    }
    out.reset();
    return image;
}

int32_t VyrAdjustableFade::ApplyToFile(const std::string& sourcePath, const std::string& destinationPath,
                                       const FadeParams& params) {
    if (sourcePath.empty() || destinationPath.empty()) {
        return CreateFailed;
    }
    LurnexHandle in = LURNEX_Open(sourcePath.c_str());
    if (in == nullptr) {
        return CreateFailed;
    }
    WaveProperties p;
    if (!ReadWaveProperties(in, &p)) {
        LURNEX_Close(in);
        return OpenFailed;
    }
    LurnexHandle out = LURNEX_Create(destinationPath.c_str(), p.samplingRate, p.channels, p.bits, p.frames);
    if (out == nullptr) {
        LURNEX_Close(in);
        return OpenFailed;
    }
    const int32_t result = Apply(in, out, params);
    LURNEX_Close(in);
    if (!FinishFile(out, destinationPath, result == Success)) {
        return result != Success ? result : OpenFailed;
    }
    return Success;
}
