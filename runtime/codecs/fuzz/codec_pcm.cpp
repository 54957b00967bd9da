// libFuzzer harness of the WAVE and AIFF codec plug-ins: any byte string as a file's start for the
// header analysis, and as a stream fed through a decoder in two pieces of a ring (split where the
// first input byte says), with the room per call taken from the second byte.
#include "runtime/codecs/VyrVeskCodecWave.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// The largest frame either codec takes is 1,024 bytes: 1,024 channels of 8-bit samples.
constexpr int32_t kMaxChannels = 1024;

void decodeAll(const VyrVeskCodecInterface* table, const std::vector<uint8_t>& stream, size_t ring,
               int32_t room) {
    VyrVeskCodecFormat format{};
    int32_t size = 0;
    if (vyrVeskDecoder_CalculateWorkSize(table, &format, &size) != 0) {
        return;
    }
    std::vector<uint8_t> work(static_cast<size_t>(size));
    VyrVeskDecoder* decoder = nullptr;
    if (vyrVeskDecoder_Create(table, &format, work.data(), size, &decoder) != 0) {
        return;
    }
    // Exact-size output buffers, so a write past `room` samples lands in a redzone.
    std::vector<float> samples(static_cast<size_t>(kMaxChannels) * static_cast<size_t>(room));
    std::vector<float*> outputs;
    for (int32_t c = 0; c < kMaxChannels; ++c) {
        outputs.push_back(samples.data() + static_cast<size_t>(c) * static_cast<size_t>(room));
    }
    size_t pos = 0;
    int idle = 0;
    for (int calls = 0; calls < 4096 && pos < stream.size(); ++calls) {
        const size_t avail = stream.size() - pos;
        const size_t first = std::min(avail, ring - pos % ring);
        // Each piece is its own exact-size copy: reading past a piece hits a redzone.
        const std::vector<uint8_t> piece1(stream.begin() + static_cast<ptrdiff_t>(pos),
                                          stream.begin() + static_cast<ptrdiff_t>(pos + first));
        const std::vector<uint8_t> piece2(stream.begin() + static_cast<ptrdiff_t>(pos + first), stream.end());
        int32_t consumed = 0;
        int32_t produced = 0;
        if (vyrVeskDecoder_Decode(decoder, piece1.data(), static_cast<int32_t>(piece1.size()), piece2.data(),
                                  static_cast<int32_t>(piece2.size()), outputs.data(), room, &consumed,
                                  &produced) != 0) {
            vyrVeskDecoder_Reset(decoder);
            ++pos;  // start over past the refused byte, as a player would with fresh data
            continue;
        }
        if (consumed < 0 || static_cast<size_t>(consumed) > avail || produced < 0 || produced > room) {
            __builtin_trap();  // the codec claimed bytes it was not given or samples without room
        }
        pos += static_cast<size_t>(consumed);
        idle = consumed == 0 && produced == 0 ? idle + 1 : 0;
        if (idle == 2) {
            break;  // waiting for bytes the stream does not have
        }
    }
    vyrVeskDecoder_Destroy(decoder);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 2) {
        return 0;
    }
    const size_t ring = 1 + data[0] * 8;
    const int32_t room = 1 + data[1] % 64;
    const std::vector<uint8_t> stream(data + 2, data + size);
    const VyrVeskCodecInterface* tables[2] = {};
    vyrVeskCodecWave_GetInterface(&tables[0]);
    vyrVeskCodecAiff_GetInterface(&tables[1]);
    for (const VyrVeskCodecInterface* table : tables) {
        VyrVeskCodecFormat format{};
        int32_t header_size = 0;
        vyrVeskCodec_AnalyzeHeader(table, stream.data(), static_cast<int32_t>(stream.size()), nullptr, nullptr,
                                   &format, &header_size);
        decodeAll(table, stream, ring, room);
    }
    return 0;
}
