// Test helpers: decode a whole Klq stream held in memory with the decoder, as a player feeds it (header,
// then frame after frame, each subframe asked for), and read WAVE files sox writes.
#pragma once

#include "runtime/codecs/VyrKlqDecoder.h"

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

}  // namespace klq_test
