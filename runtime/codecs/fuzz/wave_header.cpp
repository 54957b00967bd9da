// libFuzzer harness of the WAVE and AIFF header analysis alone: any byte string as the start of a file,
// given to both plug-ins in an exact-size copy (a read past it lands in a redzone). An accepted header
// must describe a frame the decoders can assemble and counts that are not negative.
#include "runtime/codecs/VyrVeskCodecWave.h"

#include <cstddef>
#include <cstdint>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > 1 << 20) {
        return 0;
    }
    const std::vector<uint8_t> bytes(data, data + size);
    const VyrVeskCodecInterface* tables[2] = {};
    vyrVeskCodecWave_GetInterface(&tables[0]);
    vyrVeskCodecAiff_GetInterface(&tables[1]);
    for (const VyrVeskCodecInterface* table : tables) {
        VyrVeskCodecFormat format{};
        int32_t header_size = -1;
        if (vyrVeskCodec_AnalyzeHeader(table, bytes.data(), static_cast<int32_t>(bytes.size()), nullptr, nullptr,
                                       &format, &header_size) != 0) {
            continue;
        }
        if (format.numChannels < 1 || format.blockSize < 1 || format.blockSize > 1024 || format.numSamples < 0 ||
            format.headerSize < 0 || header_size != format.headerSize) {
            __builtin_trap();
        }
        if (format.loopFlag != 0 && format.loopEndSample < format.loopStartSample) {
            __builtin_trap();
        }
    }
    return 0;
}
