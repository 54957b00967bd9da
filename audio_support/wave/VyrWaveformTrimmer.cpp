#include "audio_support/wave/VyrWaveformTrimmer.h"

#include <algorithm>
#include <climits>

#include "audio_support/wave/WaveSamples.h"
#include "audio_support/wave/Wavecut.h"

namespace {

// Checks of a loop extension, in the order their results take precedence.
int32_t checkLoop(int32_t loopStart, int32_t loopEnd, int32_t alignMode) {
    if (VyrWaveformTrimmer::LoopExtensionLength(loopEnd, alignMode) < loopEnd) {
        return VyrWaveformTrimmer::LengthTooShort;
    }
    if (int64_t{loopEnd} - loopStart < 1) {
        return VyrWaveformTrimmer::LoopTooShort;
    }
    return VyrWaveformTrimmer::Success;
}

bool extend(LurnexHandle in, LurnexHandle out, int32_t channels, int32_t loopStart, int32_t loopEnd, int32_t length) {
    const int32_t n = std::min(channels, kMaxFrameChannels);
    const int32_t loop = loopEnd - loopStart;
    int32_t frame[kMaxFrameChannels] = {};
    auto copy = [&] { return LURNEX_GetSampleFrame(in, frame, n) == 0 && LURNEX_PutSampleFrame(out, frame, n) == 0; };
    if (LURNEX_Seek(in, 0, 0) != 0) {
        return false;
    }
    for (int32_t i = 0; i < loopEnd; ++i) {
        if (!copy()) {
            return false;
        }
    }
    if (LURNEX_Seek(in, loopStart, 0) != 0) {
        return false;
    }
    for (int32_t i = loopEnd; i < length; ++i) {
        if (!copy()) {
            return false;
        }
        if ((i - loopEnd + 1) % loop == 0 && LURNEX_Seek(in, loopStart, 0) != 0) {
            return false;
        }
    }
    return true;
}

}  // namespace

int32_t VyrWaveformTrimmer::LoopExtensionLength(int32_t loopEnd, int32_t alignMode) {
    int64_t length = loopEnd;
    if (alignMode == 0) {
        length = int64_t{loopEnd / 32} * 32 + 96;
    } else if (alignMode == 2 || alignMode == 4) {
        length = int64_t{loopEnd / 128} * 128 + 384;
    }
    return static_cast<int32_t>(std::min<int64_t>(length, INT32_MAX));
}

WaveImage VyrWaveformTrimmer::Trim(const WaveImage& source, int32_t first, int32_t last) {
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw OpenFailed;
    }
    WavecutRegion region{};
    region.mode = 1;
    region.first = first;
    region.last = static_cast<int32_t>(std::min(static_cast<uint32_t>(last), static_cast<uint32_t>(p.frames - 1)));
    uint32_t length = 0;
    const int32_t r = Wavecut_GetRegionLengthOfHandle(in.get(), &region, &length);
    if (r == 3) {
        throw RangeInvalid;
    }
    if (r != 0) {
        throw OpenFailed;
    }
    WaveImage image;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, p.bits, length);
    if (!out || Wavecut_CopyRegion(in.get(), out.get(), &region) != 0) {
        throw CreateFailed;
    }
    out.reset();
    return image;
}

WaveImage VyrWaveformTrimmer::ExtendLoop(const WaveImage& source, int32_t loopStart, int32_t loopEnd,
                                         int32_t alignMode) {
    if (const int32_t r = checkLoop(loopStart, loopEnd, alignMode); r != Success) {
        throw static_cast<Result>(r);
    }
    const int32_t length = LoopExtensionLength(loopEnd, alignMode);
    SharedLurnexHandle in = OpenWaveImage(source);
    WaveProperties p;
    if (!in || !ReadWaveProperties(in.get(), &p)) {
        throw OpenFailed;
    }
    if (loopStart < 0 || loopEnd > p.frames) {
        throw LoopTooShort;  // a loop outside the waveform cannot be repeated either
    }
    WaveImage image;
    // Room for loopEnd + length - loopStart frames, as the codecs' callers expect of this image.
    const int64_t room = p.dataOffset + int64_t{p.channels} * (p.bits / 8) * (int64_t{loopEnd} + length - loopStart) + 36;
    SharedLurnexHandle out = CreateWaveImage(image, p.dataOffset, p.samplingRate, p.channels, p.bits, length, room);
    if (!out || !extend(in.get(), out.get(), p.channels, loopStart, loopEnd, length)) {
        throw CreateFailed;
    }
    out.reset();
    return image;
}

int32_t VyrWaveformTrimmer::ExtendLoopFile(const std::string& sourcePath, const std::string& destinationPath,
                                           int32_t loopStart, int32_t loopEnd, int32_t alignMode) {
    if (const int32_t r = checkLoop(loopStart, loopEnd, alignMode); r != Success) {
        return r;
    }
    const int32_t length = LoopExtensionLength(loopEnd, alignMode);
    LurnexLibraryUse library;
    LurnexHandle in = LURNEX_Open(sourcePath.c_str());
    WaveProperties p;
    if (in == nullptr || !ReadWaveProperties(in, &p)) {
        if (in != nullptr) {
            LURNEX_Close(in);
        }
        return OpenFailed;
    }
    if (loopStart < 0 || loopEnd > p.frames) {
        LURNEX_Close(in);
        return LoopTooShort;
    }
    LurnexHandle out = LURNEX_Create(destinationPath.c_str(), p.samplingRate, p.channels, p.bits, length);
    if (out == nullptr) {
        LURNEX_Close(in);
        return CreateFailed;
    }
    const bool written = extend(in, out, p.channels, loopStart, loopEnd, length);
    LURNEX_Close(in);
    return FinishFile(out, destinationPath, written) ? Success : CreateFailed;
}

int32_t WriteWaveFileWithLoop(const char* sourcePath, const char* destinationPath, bool withLoop, int32_t loopStart,
                              int32_t loopEnd) {
    if (sourcePath == nullptr || destinationPath == nullptr) {
        return 3;
    }
    LurnexLibraryUse library;
    LurnexHandle in = LURNEX_Open(sourcePath);
    WaveProperties p;
    if (in == nullptr || !ReadWaveProperties(in, &p)) {
        if (in != nullptr) {
            LURNEX_Close(in);
        }
        return 1;
    }
    LurnexHandle out = LURNEX_Create(destinationPath, p.samplingRate, p.channels, p.bits, p.frames);
    if (out == nullptr) {
        LURNEX_Close(in);
        return 2;
    }
    const int32_t n = std::min(p.channels, kMaxFrameChannels);
    int32_t frame[kMaxFrameChannels] = {};
    bool written = true;
    for (int64_t i = 0; written && i < p.frames; ++i) {
        written = LURNEX_GetSampleFrame(in, frame, n) == 0 && LURNEX_PutSampleFrame(out, frame, n) == 0;
    }
    if (written && withLoop) {
        written = LURNEX_SetNumLoops(out, 1) == 0 && LURNEX_SetLoop(out, 0, loopStart, loopEnd) == 0;
    }
    LURNEX_Close(in);
    return FinishFile(out, destinationPath, written) ? 0 : 2;
}
