// Shared body of the Lurnex reader fuzz harnesses: the input, with the container's identifier
// forced on its first four bytes, is opened as a memory image (strict or tolerant by its last
// byte) and everything the handle offers is read.
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

#include "runtime/lurnex/Lurnex.h"

inline int lurnexFuzzOne(const uint8_t* data, size_t size, const char magic[4]) {
    if (size > (1u << 20))
        return 0;
    std::vector<uint8_t> image(data, data + size);
    // The WAV reader also takes RF64 and BW64 files as they are.
    bool wav64 = std::memcmp(magic, "RIFF", 4) == 0 && image.size() >= 4 &&
                 (std::memcmp(image.data(), "RF64", 4) == 0 || std::memcmp(image.data(), "BW64", 4) == 0);
    if (image.size() >= 4 && !wav64)
        std::memcpy(image.data(), magic, 4);
    LurnexConfig config{1, (size > 0 && (data[size - 1] & 1) != 0) ? 1 : 0};
    LURNEX_Initialize(&config);
    LURNEX_SetErrorMode(-1);
    LurnexHandle h = LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size()));
    if (h != nullptr) {
        int32_t channels = LURNEX_GetNumChannels(h);
        std::vector<int32_t> frame(static_cast<size_t>(channels > 0 ? channels : 1) + 2);
        int16_t l, r;
        LURNEX_GetStereoSample(h, &l, &r);
        while (LURNEX_GetSampleFrame(h, frame.data(), channels + 2) == 0) {
        }
        LURNEX_Seek(h, 0, 0);
        LURNEX_GetSampleFrames(h, frame.data(), 1, 4);
        for (int32_t i = 0; i < LURNEX_GetNumMarkers(h); ++i) {
            int32_t id, index;
            int64_t pos;
            const char* text;
            LURNEX_GetMarkerId(h, i, &id);
            LURNEX_GetMarkerPosition64(h, i, &pos);
            LURNEX_GetMarkerLabel(h, i, &text);
            if (text != nullptr)
                (void)std::strlen(text);
            LURNEX_GetMarkerIndexById(h, id, &index);
        }
        for (int32_t i = 0; i < LURNEX_GetNumLoops(h); ++i) {
            int64_t s, e;
            LURNEX_GetLoop64(h, i, &s, &e);
        }
        LURNEX_Close(h);
    }
    LURNEX_Finalize(nullptr);
    return 0;
}
