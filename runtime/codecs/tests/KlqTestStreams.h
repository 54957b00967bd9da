// Test helpers: decode a whole Klq stream held in memory with the decoder, as a player feeds it (header,
// then frame after frame, each subframe asked for), and read WAVE files sox writes.
#pragma once

#include "runtime/codecs/VyrKlqDecoder.h"
#include "runtime/codecs/VyrVeskCodecKlq.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace klq_test {

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::vector<uint8_t> bytes;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (f == nullptr) {
        return bytes;
    }
    uint8_t buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) {
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
    std::fclose(f);
    return bytes;
}

/// A file of the codec layer's testdata folder.
inline std::vector<uint8_t> testFile(const char* name) {
    return readFile(std::string(VYR_TESTDATA_DIR) + "/testdata/" + name);
}

/// Decodes every sample of the stream (channel-major result); the length is frames * 1024 minus delay
/// and padding. Empty on any decoder failure.
inline std::vector<std::vector<float>> decodeAll(const std::vector<uint8_t>& stream, int32_t max_channels = 8) {
    std::vector<std::vector<float>> out;
    vyrKlqDecoder_Initialize();
    std::vector<uint8_t> work(vyrKlqDecoder_CalculateWorkSize(max_channels, 0));
    VyrKlqDecoder* d = nullptr;
    if (vyrKlqDecoder_Create(max_channels, 0, work.data(), work.size(), &d) != VYRKLQDEC_OK) {
        vyrKlqDecoder_Finalize();
        return out;
    }
    size_t pos = 0, used = 0;
    if (vyrKlqDecoder_DecodeHeader(d, stream.data(), stream.size(), nullptr, 0, &used) != VYRKLQDEC_OK) {
        vyrKlqDecoder_Finalize();
        return out;
    }
    pos += used;
    VyrKlqHeaderInfo h{};
    vyrKlqDecoder_GetHeader(d, &h);
    vyrKlqDecoder_SetRange(d, h.encoder_delay, vyrKlqHeader_NumSamples(&h));
    out.assign(static_cast<size_t>(h.channels), {});
    std::vector<std::vector<float>> block(static_cast<size_t>(h.channels), std::vector<float>(128));
    std::vector<float*> pointers;
    for (auto& b : block) {
        pointers.push_back(b.data());
    }
    for (;;) {
        int32_t finished = 0, needed = 0;
        vyrKlqDecoder_IsFinished(d, &finished);
        if (finished != 0) {
            break;
        }
        vyrKlqDecoder_IsFrameNeeded(d, &needed);
        if (needed != 0) {
            if (pos >= stream.size()) {
                break;
            }
            const int32_t r = vyrKlqDecoder_SetFrame(d, stream.data() + pos, stream.size() - pos, nullptr, 0, &used);
            pos += used;
            if (r != VYRKLQDEC_OK) {
                out.clear();
                break;
            }
            continue;
        }
        int32_t produced = 0;
        if (vyrKlqDecoder_DecodeFloat(d, pointers.data(), h.channels, 128, &produced) != VYRKLQDEC_OK) {
            out.clear();
            break;
        }
        for (int32_t c = 0; c < h.channels; ++c) {
            out[c].insert(out[c].end(), block[c].begin(), block[c].begin() + produced);
        }
    }
    vyrKlqDecoder_Destroy(d);
    vyrKlqDecoder_Finalize();
    return out;
}

/// What a player does with the Klq plug-in: analyse the header, create a decoder, reset it, position it
/// at `start` (the data fed from the frame that holds it), and feed the stream, looping from the loop's
/// first block at its end unless the loop is disabled, until `limit` samples per channel or the data
/// ends. Empty on a failure of any step.
struct PlayResult {
    VyrVeskCodecFormat format{};
    std::vector<std::vector<float>> samples;
    bool ok = false;
};

inline PlayResult playWithPlugin(const std::vector<uint8_t>& stream, int32_t start = 0, bool disable_loop = false,
                                 int64_t limit = INT64_MAX, int32_t room = 1024) {
    PlayResult result;
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecKlq_GetInterface(&codec);
    int32_t header_size = 0;
    if (vyrVeskCodec_AnalyzeHeader(codec, stream.data(), static_cast<int32_t>(stream.size()), nullptr, nullptr,
                                   &result.format, &header_size) != 0) {
        return result;
    }
    const VyrVeskCodecFormat& f = result.format;
    int32_t work_size = 0;
    vyrVeskDecoder_CalculateWorkSize(codec, &f, &work_size);
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    VyrVeskDecoder* decoder = nullptr;
    if (vyrVeskDecoder_Create(codec, &f, work.data(), work_size, &decoder) != 0) {
        return result;
    }
    vyrVeskDecoder_Reset(decoder);
    vyrVeskDecoder_SetDecrypter(decoder, nullptr);
    if (disable_loop) {
        vyrVeskDecoder_DisableLoop(decoder);
    }
    vyrVeskDecoder_SetStartSample(decoder, start);
    const bool loops = f.loopFlag != 0 && !disable_loop;
    std::vector<std::vector<float>> buffers(static_cast<size_t>(f.numChannels), std::vector<float>(room));
    std::vector<float*> pointers;
    for (auto& b : buffers) {
        pointers.push_back(b.data());
    }
    result.samples.assign(static_cast<size_t>(f.numChannels), {});
    // The header first, then the frame that holds the start sample (folded into the loop past its end).
    int64_t s = start;
    if (loops && s >= f.loopEndSample) {
        s = f.loopStartSample + (s - f.loopStartSample) % (f.loopEndSample - f.loopStartSample);
    }
    size_t pos = 0;
    bool header_done = false;
    int stalls = 0;
    while (static_cast<int64_t>(result.samples[0].size()) < limit) {
        const size_t available = pos < stream.size() ? stream.size() - pos : 0;
        int32_t consumed = 0, produced = 0;
        const int32_t r = vyrVeskDecoder_Decode(decoder, available > 0 ? stream.data() + pos : nullptr,
                                                static_cast<int32_t>(available), nullptr, 0, pointers.data(), room,
                                                &consumed, &produced);
        if (r < 0) {
            vyrVeskDecoder_Destroy(decoder);
            return result;
        }
        pos += static_cast<size_t>(consumed);
        if (!header_done && consumed > 0) {
            header_done = true;
            pos = static_cast<size_t>(s / f.samplesPerBlock * f.blockSize + f.dataOffset);
        }
        if (loops && pos >= static_cast<size_t>(f.loopEndOffset)) {
            pos = static_cast<size_t>(f.loopStartOffset);
        }
        for (int32_t c = 0; c < f.numChannels; ++c) {
            result.samples[c].insert(result.samples[c].end(), buffers[c].begin(), buffers[c].begin() + produced);
        }
        stalls = consumed == 0 && produced == 0 ? stalls + 1 : 0;
        if (stalls > 2) {
            break;
        }
    }
    vyrVeskDecoder_Destroy(decoder);
    result.ok = true;
    return result;
}

}  // namespace klq_test
