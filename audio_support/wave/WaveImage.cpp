#include "audio_support/wave/WaveImage.h"

#include <algorithm>
#include <climits>
#include <new>

bool ReadWaveProperties(LurnexHandle handle, WaveProperties* p) {
    if (handle == nullptr || p == nullptr) {
        return false;
    }
    p->samplingRate = LURNEX_GetSamplingRate(handle);
    p->channels = LURNEX_GetNumChannels(handle);
    p->bits = LURNEX_GetBitsPerSample(handle);
    p->formatFlags = LURNEX_GetFormatFlags(handle);
    p->frames = LURNEX_GetNumSamples(handle);
    p->dataOffset = LURNEX_GetDataOffset(handle);
    return p->samplingRate > 0 && p->channels > 0 && p->bits > 0 && p->bits <= 32 && p->frames >= 0 &&
           p->dataOffset >= 0;
}

SharedLurnexHandle OpenWaveImage(const WaveImage& image) {
    if (image.empty() || image.size() > static_cast<size_t>(INT32_MAX)) {
        return {};
    }
    return LurnexWrapper::GetInstance()->OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
}

SharedLurnexHandle CreateWaveImage(WaveImage& image, int64_t dataOffset, int32_t samplingRate, int32_t channels,
                                   int32_t bitsAndFlags, int64_t frames, int64_t minimumSize) {
    if (frames < 0 || frames > INT32_MAX || channels <= 0) {
        return {};
    }
    const int64_t size = std::max(
        LurnexWrapper::CalculateImageSize(dataOffset, channels, bitsAndFlags & 0xFFFF, static_cast<int32_t>(frames)),
        minimumSize);
    if (size <= 0 || size > INT32_MAX) {
        return {};
    }
    try {
        image.assign(static_cast<size_t>(size), 0);
    } catch (const std::bad_alloc&) {
        return {};
    }
    return LurnexWrapper::GetInstance()->CreateOnMemory(image.data(), static_cast<int32_t>(size), samplingRate, channels,
                                                        bitsAndFlags, static_cast<int32_t>(frames),
                                                        LURNEX_FORMAT_WAV);
}
