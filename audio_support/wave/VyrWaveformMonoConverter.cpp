#include "audio_support/wave/VyrWaveformMonoConverter.h"

namespace {

// Frame by frame from the start; false when a frame cannot be read or written.
bool copyFirstChannel(LurnexHandle in, LurnexHandle out, const WaveProperties& p) {
    int32_t frame[kMaxFrameChannels] = {};
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    if (LURNEX_Seek(in, 0, 0) != 0) {
        return false;
    }
    for (int64_t i = 0; i < p.frames; ++i) {
        if (LURNEX_GetSampleFrame(in, frame, n) != 0 || LURNEX_PutSampleFrame(out, frame, 1) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

WaveImage VyrWaveformMonoConverter::Convert(const WaveImage& source) {
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw MonoConverterInvalid;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, 1, p.bits, p.frames);
    if (!out || !copyFirstChannel(in.get(), out.get(), p)) {
        throw MonoConverterCreateFailed;
    }
    out.reset();  // closing writes the final header
    return image;
}

int32_t VyrWaveformMonoConverter::ConvertFile(const std::string& sourcePath, const std::string& destinationPath) {
    if (sourcePath.empty()) {
        return MonoConverterInvalid;
    }
    std::shared_ptr<LurnexWrapper> wrapper = LurnexWrapper::GetInstance();
    SharedLurnexHandle in = wrapper->OpenFile(sourcePath);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        return MonoConverterOpenFailed;
    }
    SharedLurnexHandle out =
        wrapper->Create(destinationPath, p.samplingRate, 1, p.bits, static_cast<int32_t>(std::min<int64_t>(p.frames, INT32_MAX)));
    if (!out) {
        return MonoConverterCreateFailed;
    }
    if (!copyFirstChannel(in.get(), out.get(), p)) {
        return MonoConverterCreateFailed;
    }
    return MonoConverterSuccess;
}
