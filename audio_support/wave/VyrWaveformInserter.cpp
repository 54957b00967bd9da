#include "audio_support/wave/VyrWaveformInserter.h"

#include <algorithm>
#include <filesystem>

namespace {

bool insert(LurnexHandle in, LurnexHandle out, const WaveProperties& p, int64_t position, int64_t count) {
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    int32_t frame[kMaxFrameChannels] = {};
    const int32_t silence[kMaxFrameChannels] = {};
    const int64_t split = std::min(position, p.frames);
    if (LURNEX_Seek(in, 0, 0) != 0) {
        return false;
    }
    for (int64_t i = 0; i < p.frames + count; ++i) {
        const bool silent = i >= split && i < split + count;
        if (!silent && LURNEX_GetSampleFrame(in, frame, n) != 0) {
            return false;
        }
        if (LURNEX_PutSampleFrame(out, silent ? silence : frame, n) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

WaveImage VyrWaveformInserter::InsertSilence(const WaveImage& source, int32_t position, int32_t count) {
    if (count == 0) {
        return source;
    }
    if (count < 0 || position < 0) {
        throw InsertSilenceInvalid;
    }
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw InsertSilenceInvalid;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, p.bits, p.frames + count);
    if (!out || !insert(in.get(), out.get(), p, position, count)) {
        throw InsertSilenceCreateFailed;
    }
    out.reset();
    return image;
}

int32_t VyrWaveformInserter::InsertSilenceFile(const std::string& sourcePath, const std::string& destinationPath,
                                               int32_t position, int32_t count) {
    if (count == 0) {
        return InsertSilenceNothingToDo;
    }
    if (count < 0 || position < 0) {
        return InsertSilenceInvalid;
    }
    std::shared_ptr<LurnexWrapper> wrapper = LurnexWrapper::GetInstance();
    SharedLurnexHandle in = wrapper->OpenFile(sourcePath);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        return InsertSilenceOpenFailed;
    }
    if (p.frames + count > INT32_MAX) {
        return InsertSilenceCreateFailed;
    }
    SharedLurnexHandle out =
        wrapper->Create(destinationPath, p.samplingRate, p.channels, p.bits, static_cast<int32_t>(p.frames + count));
    if (!out) {
        return InsertSilenceCreateFailed;
    }
    if (!insert(in.get(), out.get(), p, position, count)) {
        out.reset();
        std::error_code ec;
        std::filesystem::remove(destinationPath, ec);
        return InsertSilenceCreateFailed;
    }
    return InsertSilenceSuccess;
}
