// libFuzzer harness of the Klq plug-in's decode, driven as a player drives it. The first byte picks the
// mode: even, the bytes are the stream as they are (header and frames, CRCs and all); odd, the next 24
// bytes fill a header's fields and the rest become frames of its block size with sync words and correct
// CRCs, so the frame parser and the signal path see arbitrary bit streams.
#include "runtime/codecs/VyrVeskCodecKlq.h"
#include "runtime/codecs/format/VyrCrc16.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

std::vector<uint8_t> synthesise(const uint8_t* data, size_t size) {
    std::vector<uint8_t> out;
    if (size < 24) {
        return out;
    }
    VyrKlqHeaderInfo h{};
    h.header_size = kVyrKlqHeaderBaseSize;
    h.sampling_rate = 8000 + (data[0] << 8 | data[1]);
    h.channels = 1 + data[2] % 8;
    h.track_count = 1 + data[3] % h.channels;
    h.channel_config = data[4];
    h.block_size = 8 + ((data[5] << 8 | data[6]) % 1200);
    h.min_resolution = data[7] % 3;
    h.max_resolution = h.min_resolution + data[8] % (16 - h.min_resolution);
    h.total_bands = data[9] % 129;
    h.base_bands = h.total_bands > 0 ? data[10] % (h.total_bands + 1) : 0;
    h.stereo_bands = h.total_bands - h.base_bands > 0 ? data[11] % (h.total_bands - h.base_bands + 1) : 0;
    h.bands_per_group = data[12] % 20;
    h.ms_flag = data[13] & 1;
    h.encoder_delay = data[14] << 4;
    h.cipher_type = data[15] % 2;
    h.loop_end_padding = 1024;
    const size_t payload = static_cast<size_t>(h.block_size) - 4;
    const size_t frames = (size - 24 + payload - 1) / payload;
    h.frame_count = static_cast<int32_t>(frames);
    h.end_padding = data[16] << 2;
    if (data[17] & 1 && frames > 1) {
        h.loop_start_frame = data[18] % static_cast<int32_t>(frames);
        h.loop_end_frame = h.loop_start_frame + data[19] % (static_cast<int32_t>(frames) - h.loop_start_frame);
        h.loop_start_offset = data[20] << 2;
        h.loop_end_padding = data[21] << 2;
    }
    out.resize(static_cast<size_t>(h.header_size));
    if (vyrKlqHeader_Write(&h, out.data(), out.size()) != 0) {
        out.clear();
        return out;
    }
    for (size_t f = 0; f < frames; ++f) {
        std::vector<uint8_t> frame(static_cast<size_t>(h.block_size), 0);
        frame[0] = 0xFF;
        frame[1] = 0xFF;
        const size_t from = 24 + f * payload;
        std::memcpy(frame.data() + 2, data + from, std::min(payload, size - from));
        const uint16_t crc = vyrKlqCrc16(0, frame.data(), frame.size() - 2);
        frame[frame.size() - 2] = static_cast<uint8_t>(crc >> 8);
        frame[frame.size() - 1] = static_cast<uint8_t>(crc);
        out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) {
        return 0;
    }
    std::vector<uint8_t> stream = (data[0] & 1) != 0 ? synthesise(data + 1, size - 1)
                                                      : std::vector<uint8_t>(data + 1, data + size);
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecKlq_GetInterface(&codec);
    VyrVeskCodecFormat format{};
    int32_t header_size = 0;
    if (stream.empty() || vyrVeskCodec_AnalyzeHeader(codec, stream.data(), static_cast<int32_t>(stream.size()),
                                                     nullptr, nullptr, &format, &header_size) != 0) {
        return 0;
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
    vyrVeskDecoder_Reset(decoder);
    vyrVeskDecoder_SetStartSample(decoder, (data[0] >> 1) * 97);
    std::vector<std::vector<float>> buffers(static_cast<size_t>(format.numChannels), std::vector<float>(256));
    std::vector<float*> outputs;
    for (auto& b : buffers) {
        outputs.push_back(b.data());
    }
    // Fed in two pieces split at a moving point, as a ring buffer hands them over.
    size_t pos = 0;
    for (int calls = 0; calls < 48 && pos < stream.size(); ++calls) {
        const size_t left = stream.size() - pos;
        const size_t first = (calls * 37) % (left + 1);
        int32_t consumed = 0, produced = 0;
        const int32_t result = vyrVeskDecoder_Decode(decoder, stream.data() + pos, static_cast<int32_t>(first),
                                                     stream.data() + pos + first, static_cast<int32_t>(left - first),
                                                     outputs.data(), 256, &consumed, &produced);
        if (result < 0 || (consumed == 0 && produced == 0 && calls > 8)) {
            break;
        }
        pos += static_cast<size_t>(consumed);
    }
    vyrVeskDecoder_Destroy(decoder);
    return 0;
}
