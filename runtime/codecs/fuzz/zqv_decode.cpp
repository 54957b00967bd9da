// libFuzzer harness of the Zqv codec plug-in: any byte string as a stream, described, then decoded in
// pieces split where the input's first bytes say, with a start sample, a key and the loop on or off.
#include "runtime/codecs/VyrVeskCodecZqv.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 4) {
        return 0;
    }
    // Four control bytes: piece split, room, start sample, options.
    const uint8_t split = data[0], room_byte = data[1], start_byte = data[2], options = data[3];
    std::vector<uint8_t> stream(data + 4, data + size);
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecZqv_GetInterface(&codec);
    VyrVeskCodecFormat format{};
    int32_t header_size = 0;
    if (codec->AnalyzeHeader(stream.data(), static_cast<int32_t>(stream.size()), nullptr, nullptr, &format,
                             &header_size) != 0) {
        format.numChannels = 1 + (options & 7);
    }
    int32_t work_size = 0;
    if (vyrVeskDecoder_CalculateWorkSize(codec, &format, &work_size) != 0) {
        return 0;
    }
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    VyrVeskDecoder* decoder = nullptr;
    if (vyrVeskDecoder_Create(codec, &format, work.data(), work_size, &decoder) != 0) {
        return 0;
    }
    vyrVeskZqv_SetKey((options & 8) != 0 ? 0x1234 : 0, (options & 8) != 0 ? 0x0ACD : 0, 0x0777);
    vyrVeskDecoder_Reset(decoder);
    if ((options & 16) != 0) {
        vyrVeskDecoder_DisableLoop(decoder);
    }
    vyrVeskDecoder_SetStartSample(decoder, start_byte * 37);
    const int32_t room = 16 + room_byte * 4;
    std::vector<std::vector<float>> buffers(8, std::vector<float>(static_cast<size_t>(room)));
    float* outputs[8];
    for (int c = 0; c < 8; ++c) {
        outputs[c] = buffers[c].data();
    }
    // The stream runs through a ring: the second piece is the wrapped part.
    size_t at = 0;
    for (int calls = 0; calls < 4096 && at < stream.size(); ++calls) {
        const size_t rest = stream.size() - at;
        const size_t first = std::min<size_t>(rest, 1 + split % 97);
        // The first piece in a buffer of its own, so reads past it hit a redzone; the second piece is
        // the stream's exact-size tail.
        std::vector<uint8_t> piece1(stream.begin() + static_cast<long>(at), stream.begin() + static_cast<long>(at + first));
        int32_t consumed = 0, produced = 0;
        const int32_t result =
            vyrVeskDecoder_Decode(decoder, piece1.data(), static_cast<int32_t>(piece1.size()), stream.data() + at + first,
                                  static_cast<int32_t>(rest - first), outputs, room, &consumed, &produced);
        if (result < 0 || consumed < 0 || static_cast<size_t>(consumed) > rest || produced < 0 || produced > room) {
            if (result >= 0) {
                __builtin_trap();  // the contract: never more than given, never past the room
            }
            break;
        }
        at += static_cast<size_t>(consumed);
    }
    vyrVeskZqv_SetKey(0, 0, 0);
    vyrVeskDecoder_Destroy(decoder);
    return 0;
}
