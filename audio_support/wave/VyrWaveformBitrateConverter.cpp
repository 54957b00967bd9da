#include "audio_support/wave/VyrWaveformBitrateConverter.h"

#include <algorithm>

namespace Vyrco::Kogg {

WaveImage VyrWaveformBitrateConverter::Convert(const WaveImage& source, int32_t bits) {
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw BitrateConvOpenFailed;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, bits, p.frames);
    if (!out || LURNEX_Seek(in.get(), 0, 0) != 0) {
        throw BitrateConvCreateFailed;
    }
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    int32_t frame[kMaxFrameChannels] = {};
    for (int64_t i = 0; i < p.frames; ++i) {
        if (LURNEX_GetSampleFrame(in.get(), frame, n) != 0 || LURNEX_PutSampleFrame(out.get(), frame, n) != 0) {
            throw BitrateConvCreateFailed;
        }
    }
    out.reset();
    return image;
}

}  // namespace Vyrco::Kogg
