#include "audio_support/wave/WaveformResampler.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <iostream>
#include <memory>
#include <vector>

#include "audio_support/resample/VyrSamplingRateConverter.h"
#include "audio_support/wave/WaveSamples.h"

namespace {

struct SamplingRateConverterLibraryUse {
    SamplingRateConverterLibraryUse() { InitializeSamplingRateConverterLibrary(); }
    ~SamplingRateConverterLibraryUse() { FinalizeSamplingRateConverterLibrary(); }
};

struct HandleCloser {
    void operator()(_lurnex_obj* h) const { LURNEX_Close(h); }
};
using OwnedHandle = std::unique_ptr<_lurnex_obj, HandleCloser>;

// The resampled frames, `channels` values each.
struct Resampled {
    int32_t channels = 0;
    std::vector<int32_t> values;
    int64_t frames() const { return channels > 0 ? static_cast<int64_t>(values.size()) / channels : 0; }
};

// Feeds the source to one converter per channel in one-second blocks (the converter's limit per call).
Resampled resample(LurnexHandle in, const WaveProperties& p, int32_t outputRate, double gain) {
    Resampled result;
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    const int32_t r = p.samplingRate;
    result.channels = n;
    std::vector<std::unique_ptr<IVyrSamplingRateConverter>> converters;
    converters.emplace_back(CreateSamplingRateConverter());
    if (!converters[0]) {
        throw kResampleCreateError;
    }
    converters[0]->SetQuality(3);
    converters[0]->SetSamplingRates(r, outputRate);
    for (int32_t ch = 1; ch < n; ++ch) {
        converters.emplace_back(converters[0]->Clone());
        if (!converters.back()) {
            throw kResampleCreateError;
        }
    }
    std::vector<std::vector<double>> buffers(static_cast<size_t>(n), std::vector<double>(static_cast<size_t>(r)));
    std::vector<double*> outputs(static_cast<size_t>(n), nullptr);
    std::vector<int32_t> counts(static_cast<size_t>(n), 0);
    auto append = [&] {
        const int32_t produced = *std::min_element(counts.begin(), counts.end());
        for (int32_t i = 0; i < produced; ++i) {
            for (int32_t ch = 0; ch < n; ++ch) {
                result.values.push_back(UnitToSample(outputs[ch][i], p.bits));
            }
        }
    };
    if (LURNEX_Seek(in, 0, 0) != 0) {
        throw kResampleOpenError;
    }
    int32_t frame[kMaxFrameChannels] = {};
    int64_t left = p.frames;
    while (left > 0) {
        const int32_t block = static_cast<int32_t>(std::min<int64_t>(left, r));
        for (int32_t i = 0; i < block; ++i) {
            if (LURNEX_GetSampleFrame(in, frame, n) != 0) {
                throw kResampleOpenError;
            }
            for (int32_t ch = 0; ch < n; ++ch) {
                buffers[ch][i] = SampleToUnit(frame[ch], p.bits) * gain;
            }
        }
        for (int32_t ch = 0; ch < n; ++ch) {
            outputs[ch] = nullptr;
            counts[ch] = 0;
            converters[ch]->Process(buffers[ch].data(), block, &outputs[ch], &counts[ch]);
        }
        append();
        left -= block;
    }
    for (int32_t ch = 0; ch < n; ++ch) {
        outputs[ch] = nullptr;
        counts[ch] = 0;
        converters[ch]->Flush(&outputs[ch], &counts[ch]);
    }
    append();
    return result;
}

bool writeFrames(LurnexHandle out, const Resampled& frames) {
    const int64_t count = frames.frames();
    for (int64_t i = 0; i < count; ++i) {
        if (LURNEX_PutSampleFrame(out, frames.values.data() + i * frames.channels, frames.channels) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

WaveImage ApplyGainToImage(LurnexHandle source, double gain) {
    WaveProperties p;
    if (!ReadWaveProperties(source, &p)) {
        throw kResampleCreateError;
    }
    WaveImage image;
    SharedLurnexHandle out =
        CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, p.bits | p.formatFlags, p.frames);
    if (!out || LURNEX_Seek(source, 0, 0) != 0) {
        throw kResampleCreateError;
    }
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    int32_t frame[kMaxFrameChannels] = {};
    for (int64_t i = 0; i < p.frames; ++i) {
        if (LURNEX_GetSampleFrame(source, frame, n) != 0) {
            throw kResampleCreateError;
        }
        for (int32_t ch = 0; ch < n; ++ch) {
            frame[ch] = UnitToSample(SampleToUnit(frame[ch], p.bits) * gain, p.bits);
        }
        if (LURNEX_PutSampleFrame(out.get(), frame, n) != 0) {
            throw kResampleCreateError;
        }
    }
    out.reset();
    return image;
}

WaveImage ResampleImage(const WaveImage& source, int32_t targetRate, double gain) {
    SamplingRateConverterLibraryUse converterLibrary;
    LurnexLibraryUse waveLibrary;
    if (source.empty() || source.size() > static_cast<size_t>(INT32_MAX)) {
        throw kResampleOpenError;
    }
    OwnedHandle in(LURNEX_OpenRefMem(source.data(), static_cast<int32_t>(source.size())));
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw kResampleOpenError;
    }
    if (targetRate == p.samplingRate) {
        return ApplyGainToImage(in.get(), gain);
    }
    const int32_t outputRate = targetRate == 0 ? p.samplingRate : targetRate;
    if (outputRate < 0) {
        throw kResampleCreateError;
    }
    const Resampled frames = resample(in.get(), p, outputRate, gain);
    in.reset();
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, outputRate, frames.channels, p.bits | p.formatFlags,
                                             frames.frames());
    if (!out || !writeFrames(out.get(), frames)) {
        throw kResampleCreateError;
    }
    out.reset();
    return image;
}

int32_t ResampleFile(const std::string& sourcePath, const std::string& destinationPath, int32_t targetRate,
                     double gain) {
    auto fail = [](const char* message) {
        std::cout << message << '\n';
        return -1;
    };
    SamplingRateConverterLibraryUse converterLibrary;
    LurnexLibraryUse waveLibrary;
    std::ifstream file(sourcePath, std::ios::binary);
    std::vector<char> bytes;
    if (file) {
        file.seekg(0, std::ios::end);
        const std::streamoff size = file.tellg();
        file.seekg(0, std::ios::beg);
        if (size > 0 && size <= INT32_MAX) {
            bytes.resize(static_cast<size_t>(size));
            if (!file.read(bytes.data(), size)) {
                bytes.clear();
            }
        }
    }
    OwnedHandle in(bytes.empty() ? nullptr : LURNEX_OpenRefMem(bytes.data(), static_cast<int32_t>(bytes.size())));
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        return fail(kResampleOpenError);
    }
    const int32_t outputRate = targetRate == 0 ? p.samplingRate : targetRate;
    if (outputRate < 0) {
        return fail(kResampleCreateError);
    }
    Resampled frames;
    try {
        frames = resample(in.get(), p, outputRate, gain);
    } catch (const char* message) {
        return fail(message);
    }
    in.reset();
    LurnexHandle out = LURNEX_Create(destinationPath.c_str(), outputRate, frames.channels, p.bits, 1);
    if (out == nullptr) {
        return fail(kResampleCreateError);
    }
    const bool written = writeFrames(out, frames) && LURNEX_SetNumSamples(out, frames.frames()) == 0;
    if (!FinishFile(out, destinationPath, written)) {
        return fail(kResampleCreateError);
    }
    return 0;
}
