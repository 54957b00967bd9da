#include "audio_support/wave/WaveformChannelConverter.h"

#include <cmath>
#include <filesystem>

#include "audio_support/wave/WaveSamples.h"

namespace Vyrco::Kogg {

namespace {

constexpr double kFull = 2147483647.0;
constexpr double kMonoLevel = 0.7071;
constexpr double kSurroundMonoLevel = 0.70794578438413;

bool validOutChannels(int32_t n) {
    return n >= 1 && n <= kMaxFrameChannels;
}

// Every frame of `in` converted into `out`.
bool convertFrames(LurnexHandle in, LurnexHandle out, const WaveProperties& p, int32_t outChannels,
                   int32_t layoutCode, bool downmix, double gain) {
    int32_t inFrame[kMaxFrameChannels] = {};
    int32_t outFrame[kMaxFrameChannels] = {};
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    if (LURNEX_Seek(in, 0, 0) != 0) {
        return false;
    }
    for (int64_t i = 0; i < p.frames; ++i) {
        if (LURNEX_GetSampleFrame(in, inFrame, n) != 0) {
            return false;
        }
        ConvertChannelFrame(inFrame, outFrame, n, outChannels, layoutCode, downmix, gain);
        if (LURNEX_PutSampleFrame(out, outFrame, outChannels) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::array<double, kMaxDownmixChannels> GetDownmixCoefficients(int32_t layoutCode, int32_t inChannels, int32_t side) {
    constexpr double a = kDownmixMinus3dB;
    constexpr double b = kDownmixMinus6dB;
    constexpr double c = kDownmixMinus2_5dB;
    constexpr double d = kDownmixMinus9dB;
    std::array<double, kMaxDownmixChannels> row{};
    const bool right = side != 0;
    const int32_t self = right ? 1 : 0;
    switch (inChannels) {
        case 4:
            row[self] = 1.0;
            row[2 + self] = a;
            break;
        case 6:
        case 8:
        case 10:
        case 12:
            row[self] = 1.0;
            row[2] = a;  // centre on both sides
            row[4 + self] = a;
            if (inChannels >= 8) {
                row[6 + self] = (inChannels == 8 && layoutCode == 0) ? c : b;
            }
            if (inChannels == 10) {
                row[8 + self] = c;
            }
            if (inChannels == 12) {
                row[8 + self] = a;
                row[10 + self] = d;
            }
            break;
        default:
            break;
    }
    return row;
}

void ConvertChannelFrame(const int32_t* input, int32_t* output, int32_t inChannels, int32_t outChannels,
                         int32_t layoutCode, bool downmix, double gain) {
    if (downmix && inChannels == 2 && outChannels == 1) {
        const double mono = (input[0] / kFull + input[1] / kFull) * kMonoLevel;
        output[0] = RoundToSample(mono * kFull * gain);
        return;
    }
    if (downmix && inChannels >= 4 && inChannels <= 12 && inChannels % 2 == 0) {
        const auto left = GetDownmixCoefficients(layoutCode, inChannels, 0);
        const auto right = GetDownmixCoefficients(layoutCode, inChannels, 1);
        const bool swapSides = layoutCode == 2 || layoutCode == 4 || layoutCode == 6;
        double l = 0.0;
        double r = 0.0;
        for (int32_t i = 0; i < inChannels; ++i) {
            int32_t k = i;
            if (swapSides && i >= 4 && i <= 7) {
                k = i < 6 ? i + 2 : i - 2;  // these layouts store the back pair before the side pair
            }
            l += input[i] * left[k] / kFull;
            r += input[i] * right[k] / kFull;
        }
        if (outChannels == 1) {
            output[0] = RoundToSample((r * kSurroundMonoLevel + l * kSurroundMonoLevel) * kMonoLevel * kFull * gain);
        } else {
            output[0] = RoundToSample(l * kFull * gain);
            output[1] = RoundToSample(r * kFull * gain);
            for (int32_t ch = 2; ch < outChannels; ++ch) {
                output[ch] = 0;
            }
        }
        return;
    }
    const int32_t n = std::min(inChannels, outChannels);
    for (int32_t ch = 0; ch < n; ++ch) {
        output[ch] = gain == 1.0 ? input[ch] : RoundToSample((input[ch] / kFull) * kFull * gain);
    }
}

WaveImage ConvertWaveformChannels(const WaveImage& source, int32_t outChannels, int32_t layoutCode, bool downmix,
                                  double gain) {
    if (!validOutChannels(outChannels)) {
        throw WaveformChannelConverterInvalid;
    }
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw WaveformChannelConverterOpenFailed;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, outChannels, p.bits, p.frames);
    if (!out || !convertFrames(in.get(), out.get(), p, outChannels, layoutCode, downmix, gain)) {
        throw WaveformChannelConverterCreateFailed;
    }
    out.reset();
    return image;
}

int32_t ConvertWaveformChannelsFile(const std::string& sourcePath, const std::string& destinationPath,
                                    int32_t outChannels, int32_t layoutCode, bool downmix, double gain) {
    if (sourcePath.empty() || destinationPath.empty() || !validOutChannels(outChannels)) {
        return WaveformChannelConverterInvalid;
    }
    LurnexLibraryUse use;
    LurnexHandle in = LURNEX_Open(sourcePath.c_str());
    WaveProperties p;
    if (in == nullptr || !ReadWaveProperties(in, &p)) {
        if (in != nullptr) {
            LURNEX_Close(in);
        }
        return WaveformChannelConverterOpenFailed;
    }
    LurnexHandle out = LURNEX_Create(destinationPath.c_str(), p.samplingRate, outChannels, p.bits, p.frames);
    if (out == nullptr) {
        LURNEX_Close(in);
        return WaveformChannelConverterCreateFailed;
    }
    const bool copied = convertFrames(in, out, p, outChannels, layoutCode, downmix, gain);
    LURNEX_Close(in);
    if (!FinishFile(out, destinationPath, copied)) {
        return WaveformChannelConverterCreateFailed;
    }
    return WaveformChannelConverterSuccess;
}

}  // namespace Vyrco::Kogg
