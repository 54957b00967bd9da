// Fuzzes the in-memory waveform operations with arbitrary wave images: the first 8 bytes choose the
// operations' parameters, the rest is the image. Every operation must either produce an image that the
// wave library reads back or throw its own result; none may read or write out of bounds.
#include <cstdint>
#include <cstring>
#include <vector>

#include "audio_support/wave/VyrAdjustableFade.h"
#include "audio_support/wave/VyrWaveformBitrateConverter.h"
#include "audio_support/wave/VyrWaveformInserter.h"
#include "audio_support/wave/VyrWaveformMonoConverter.h"
#include "audio_support/wave/VyrWaveformTrimmer.h"
#include "audio_support/wave/WaveformChannelConverter.h"
#include "audio_support/wave/WaveformResampler.h"
#include "audio_support/wave/Wavecut.h"

namespace {

// Reads the result back: a produced image must always be a readable wave.
void check(const WaveImage& image) {
    LurnexHandle h = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    if (h == nullptr) {
        __builtin_trap();
    }
    int32_t frame[kMaxFrameChannels];
    const int32_t n = std::min(LURNEX_GetNumChannels(h), kMaxFrameChannels);
    for (int64_t i = 0, frames = LURNEX_GetNumSamples(h); i < frames; ++i) {
        if (LURNEX_GetSampleFrame(h, frame, n) != 0) {
            __builtin_trap();
        }
    }
    LURNEX_Close(h);
}

template <typename F>
void attempt(F&& operation) {
    try {
        check(operation());
    } catch (int32_t) {
    } catch (VyrWaveformMonoConverter::MonoConverterResult) {
    } catch (Vyrco::Kogg::WaveformChannelConverterResult) {
    } catch (Vyrco::Kogg::VyrWaveformBitrateConverter::BitrateConvResult) {
    } catch (VyrAdjustableFade::Result) {
    } catch (VyrWaveformInserter::InsertSilenceResult) {
    } catch (VyrWaveformTrimmer::Result) {
    } catch (const char*) {
    }
}

bool commonRate(int32_t rate) {
    for (const int32_t r : {8000, 11025, 16000, 22050, 32000, 44100, 48000, 96000}) {
        if (rate == r) {
            return true;
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 8 || size > (1 << 20)) {
        return 0;
    }
    uint8_t p[8];
    std::memcpy(p, data, 8);
    const WaveImage image(data + 8, data + size);
    LURNEX_SetErrorMode(-1);
    LURNEX_Initialize(nullptr);

    attempt([&] { return VyrWaveformMonoConverter::Convert(image); });
    attempt([&] { return Vyrco::Kogg::ConvertWaveformChannels(image, p[0] % 70, p[1] % 8, p[1] & 0x80, (p[2] - 128) / 32.0); });
    attempt([&] { return Vyrco::Kogg::VyrWaveformBitrateConverter::Convert(image, 8 * (1 + p[3] % 4)); });
    const FadeParams fade{p[0] % 7, p[1] % 7, (p[2] % 25) / 10.0f, (p[3] % 25) / 10.0f, p[4] % 3,
                          (p[5] % 2) ? p[6] / 200.0f : p[6] * 5.0f, (p[5] % 4 > 1) ? p[7] / 200.0f : p[7] * 5.0f};
    attempt([&] { return VyrAdjustableFade::ApplyToImage(image, fade); });
    attempt([&] {
        WaveImage out = VyrWaveformInserter::InsertSilence(image, p[4] * 16 - 100, p[5] * 4 - 8);
        if (p[5] * 4 - 8 == 0) {
            if (out != image) {
                __builtin_trap();  // nothing inserted: the source comes back as it was, readable or not
            }
            throw int32_t{0};
        }
        return out;
    });
    attempt([&] { return VyrWaveformTrimmer::Trim(image, p[6] * 8 - 10, p[7] * 64 - 50); });
    attempt([&] { return VyrWaveformTrimmer::ExtendLoop(image, p[6] * 4 - 4, p[7] * 8, p[0] % 6); });

    // Resampling cost grows with the rates' ratio: common rates only, and small images.
    LurnexHandle h = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    if (h != nullptr) {
        const int32_t rate = LURNEX_GetSamplingRate(h);
        const int64_t frames = LURNEX_GetNumSamples(h);
        WavecutRegion region{};
        region.mode = p[0] & 1;
        if (region.mode == 0) {
            region.fraction = p[1] / 200.0f;
        } else {
            region.first = p[1] * 3 - 3;
            region.last = p[2] * 5;
        }
        uint32_t length = 0;
        Wavecut_GetRegionLengthOfHandle(h, &region, &length);
        std::vector<float> a(64), b(64);
        float* channels[2] = {a.data(), b.data()};
        Wavecut_ReadFloatFrames(h, channels, 2, static_cast<int32_t>(std::min<int64_t>(frames, 64)));
        LURNEX_Close(h);
        if (commonRate(rate) && frames < 20000) {
            const int32_t targets[4] = {0, rate, 44100, 48000};
            attempt([&] { return ResampleImage(image, targets[p[3] % 4], (p[4] - 128) / 64.0); });
        }
    }
    LURNEX_Finalize(nullptr);
    return 0;
}
