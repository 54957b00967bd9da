#include "encoders/zqv/ZqvEncoder.h"

#include <algorithm>
#include <cstring>

namespace {

ZqvEncoder g_encoders[VYRZQVENC_MAX_ENCODERS];
ZqvChannelState g_states[VYRZQVENC_MAX_STATES];
ZqvDecoderModel g_models[VYRZQVENC_MAX_STATES];
int32_t g_users = 0;

// Largest header: a loop section, eight channels and up to 2047 bytes of padding to the loop frame.
constexpr int32_t kMaxHeaderBytes = 4096;

void clearTables() {
    std::memset(g_encoders, 0, sizeof g_encoders);
    std::memset(g_states, 0, sizeof g_states);
    std::memset(g_models, 0, sizeof g_models);
}

constexpr int32_t clamp16(int32_t v) {
    return v < -32768 ? -32768 : v > 32767 ? 32767 : v;
}

// Open-loop residual: each product shifted on its own.
constexpr int32_t residual(int32_t x, int32_t h1, int32_t h2, VyrZqvCoefficients k) {
    return clamp16(x - ((k.k2 * h2) >> 12) - ((k.k1 * h1) >> 12));
}

// One channel's block on its way through the analysis: the open pass's scale and factor, then the
// decoder model's history as the closed pass moves on.
struct BlockPass {
    int32_t scale;
    double factor;
    int32_t m1, m2;
    int8_t q[kVyrZqvSamplesPerBlock];
};

// Open pass: the scale from the largest residual against the input itself.
inline BlockPass openPass(const int16_t* x, int16_t b1, int16_t b2, VyrZqvCoefficients k) {
    int32_t h1 = b1, h2 = b2;
    int32_t largest = 0;
    for (int32_t i = 0; i < kVyrZqvSamplesPerBlock; ++i) {
        const int32_t r = residual(x[i], h1, h2, k);
        largest = std::max(largest, r < 0 ? -r : r);
        h2 = h1;
        h1 = x[i];
    }
    BlockPass pass{};
    pass.scale = std::clamp((largest - 1) / 7 + 1, 1, 4096);
    pass.factor = largest == 0 ? 32767.0 : 32767.0 / largest;
    pass.m1 = b1;
    pass.m2 = b2;
    return pass;
}

// Closed pass, one sample: quantise against the history a decoder will have.
inline void closedStep(BlockPass& p, int32_t x, VyrZqvCoefficients k, int32_t i) {
    const int32_t r = residual(x, p.m1, p.m2, k);
    const int32_t prediction = (k.k1 * p.m1 + k.k2 * p.m2) >> 12;
    // |r| <= 32768 and factor <= 32767 / |largest residual|, so the product stays in 32 bits; the
    // clamp keeps the 16-bit range. The rounding offset moves away from zero by the sign, without a
    // branch: the sign of a residual is as good as random.
    const int32_t v = std::clamp(static_cast<int32_t>(r * p.factor), -32768, 32767);
    const int32_t q = std::clamp((v + 2340 - ((v >> 31) & 4680)) / 4681, -8, 7);
    const int32_t d = clamp16(clamp16(q * p.scale) + prediction);
    p.m2 = p.m1;
    p.m1 = d;
    p.q[i] = static_cast<int8_t>(q);
}

// The 32 values two to a byte, the earlier sample in the high four bits.
inline void packCodes(const BlockPass& p, uint8_t* codes) {
    for (int32_t b = 0; b < 16; ++b) {
        codes[b] = static_cast<uint8_t>(((p.q[2 * b] & 0x0F) << 4) | (p.q[2 * b + 1] & 0x0F));
    }
}

void releaseStates(ZqvEncoder* e) {
    for (ZqvChannelState*& state : e->states) {
        if (state != nullptr) {
            if (state->model != nullptr) {
                *state->model = {};
            }
            *state = {};
            state = nullptr;
        }
    }
}

ZqvChannelState* takeState() {
    for (int32_t i = 0; i < VYRZQVENC_MAX_STATES; ++i) {
        if (g_states[i].in_use == 0 && g_models[i].in_use == 0) {
            g_states[i] = {};
            g_models[i] = {};
            g_states[i].in_use = 1;
            g_models[i].in_use = 1;
            g_states[i].samples_per_block = kVyrZqvSamplesPerBlock;
            g_states[i].model = &g_models[i];
            return &g_states[i];
        }
    }
    return nullptr;
}

// Writes n bytes into the ring's free line and adds them as data; the caller checked the room.
void writeRing(JorvRbfHn rb, const uint8_t* src, int32_t n) {
    while (n > 0) {
        JorvChunk chunk{};
        const int32_t got = rb->ops->TakeChunk(rb, JORV_LINE_FREE, n, &chunk);
        if (got <= 0) {
            return;
        }
        std::memcpy(chunk.data, src, static_cast<size_t>(got));
        rb->ops->AddChunk(rb, JORV_LINE_DATA, &chunk);
        src += got;
        n -= got;
    }
}

// Reads n bytes of data (the caller checked they are there) and gives their room back.
void readRing(JorvRbfHn rb, uint8_t* dst, int32_t n) {
    while (n > 0) {
        JorvChunk chunk{};
        const int32_t got = rb->ops->TakeChunk(rb, JORV_LINE_DATA, n, &chunk);
        if (got <= 0) {
            return;
        }
        std::memcpy(dst, chunk.data, static_cast<size_t>(got));
        rb->ops->AddChunk(rb, JORV_LINE_FREE, &chunk);
        dst += got;
        n -= got;
    }
}

void writeEndMarker(ZqvEncoder* e) {
    const int32_t size = vyrZqvEnc_CalcEndMarkerSize(e->loop_count == 1, e->bytes_written);
    if (e->output->ops->GetLineSize(e->output, JORV_LINE_FREE) < size) {
        return;  // a later step writes it
    }
    uint8_t marker[kVyrZqvLoopAlignBytes + kVyrZqvEndMarkerBytes] = {};
    vyrZqvFormat_Write16(marker, kVyrZqvEndSignatureWord);
    vyrZqvFormat_Write16(marker + 2, static_cast<uint16_t>(size - 4));
    writeRing(e->output, marker, size);
    e->bytes_written += static_cast<uint32_t>(size);
    e->status = VYRZQVENC_STATUS_COMPLETE;
}

void writeHeader(ZqvEncoder* e) {
    for (int32_t c = 0; c < e->channel_count; ++c) {
        JorvRbfHn in = e->inputs[c];
        JorvChunk peek{};
        if (in->ops->TakeChunk(in, JORV_LINE_DATA, 2, &peek) < 2) {
            in->ops->ReturnChunk(in, JORV_LINE_DATA, &peek);
            return;
        }
        int16_t first = 0;
        std::memcpy(&first, peek.data, sizeof first);
        in->ops->ReturnChunk(in, JORV_LINE_DATA, &peek);
        e->first_samples[c][0] = e->first_samples[c][1] = first;
        e->block_history[c][0] = e->block_history[c][1] = first;
    }
    uint8_t header[kMaxHeaderBytes];
    const int32_t size = vyrZqvEnc_BuildHeader(e, header, sizeof header);
    int32_t available = 0;
    if (size <= 0 || !e->output->ops->CanTakeChunk(e->output, JORV_LINE_FREE, size, &available)) {
        return;
    }
    writeRing(e->output, header, size);
    e->bytes_written += static_cast<uint32_t>(size);
    const VyrZqvCoefficients k = vyrZqvEnc_CalcCoefficients(e->cutoff, e->sampling_rate);
    for (int32_t c = 0; c < e->channel_count; ++c) {
        e->states[c]->k1 = e->states[c]->model->k1 = k.k1;
        e->states[c]->k2 = e->states[c]->model->k2 = k.k2;
    }
    e->status = VYRZQVENC_STATUS_ENCODING;
}

// Analyses the current block of every channel and packs the frame into out. The closed passes of two
// channels run side by side: each is one long chain of dependent steps.
void encodeFrame(ZqvEncoder* e, uint8_t* out) {
    const int32_t channels = e->channel_count;
    BlockPass pass[kVyrZqvMaxChannels];
    VyrZqvCoefficients k[kVyrZqvMaxChannels];
    for (int32_t c = 0; c < channels; ++c) {
        k[c] = {e->states[c]->k1, e->states[c]->k2};
        pass[c] = openPass(e->block_samples[c], e->block_history[c][0], e->block_history[c][1], k[c]);
    }
    int32_t c = 0;
    for (; c + 1 < channels; c += 2) {
        const int16_t* xa = e->block_samples[c];
        const int16_t* xb = e->block_samples[c + 1];
        for (int32_t i = 0; i < kVyrZqvSamplesPerBlock; ++i) {
            closedStep(pass[c], xa[i], k[c], i);
            closedStep(pass[c + 1], xb[i], k[c + 1], i);
        }
    }
    for (; c < channels; ++c) {
        for (int32_t i = 0; i < kVyrZqvSamplesPerBlock; ++i) {
            closedStep(pass[c], e->block_samples[c][i], k[c], i);
        }
    }
    for (c = 0; c < channels; ++c) {
        packCodes(pass[c], e->block_codes[c]);
        e->block_scale[c] = static_cast<int16_t>(pass[c].scale);
        e->block_history[c][0] = e->states[c]->model->h1 = static_cast<int16_t>(pass[c].m1);
        e->block_history[c][1] = e->states[c]->model->h2 = static_cast<int16_t>(pass[c].m2);
        uint8_t* block = out + kVyrZqvBlockBytes * c;
        vyrZqvFormat_Write16(block, vyrZqvEnc_NextScaleWord(&e->cipher, e->block_scale[c], e->block_codes[c]));
        std::memcpy(block + 2, e->block_codes[c], 16);
    }
}

// Frames taken from the inputs and written to the output in one go.
constexpr int32_t kBatchFrames = 64;

// Encodes frames while every input holds the samples of a frame and the output has room for it; the
// ring traffic goes in batches of frames.
void encodeFrames(ZqvEncoder* e) {
    const int32_t channels = e->channel_count;
    const int32_t frame_bytes = kVyrZqvBlockBytes * channels;
    int16_t samples[kVyrZqvMaxChannels][kBatchFrames * kVyrZqvSamplesPerBlock];
    uint8_t stream[kBatchFrames * kVyrZqvBlockBytes * kVyrZqvMaxChannels];
    while (e->samples_consumed < e->samples_to_encode) {
        const int32_t remaining = e->samples_to_encode - e->samples_consumed;
        int32_t available = remaining;
        for (int32_t c = 0; c < channels; ++c) {
            available = std::min(available, e->inputs[c]->ops->GetLineSize(e->inputs[c], JORV_LINE_DATA) / 2);
        }
        // A frame takes 32 samples, or what is left of the total in the last one.
        const int32_t input_frames = available >= remaining ? (remaining + kVyrZqvSamplesPerBlock - 1) / kVyrZqvSamplesPerBlock
                                                            : available / kVyrZqvSamplesPerBlock;
        const int32_t output_frames = e->output->ops->GetLineSize(e->output, JORV_LINE_FREE) / frame_bytes;
        const int32_t frames = std::min({kBatchFrames, input_frames, output_frames});
        if (frames <= 0) {
            return;
        }
        const int32_t taken = std::min(frames * kVyrZqvSamplesPerBlock, remaining);
        for (int32_t c = 0; c < channels; ++c) {
            readRing(e->inputs[c], reinterpret_cast<uint8_t*>(samples[c]), 2 * taken);
            std::fill(samples[c] + taken, samples[c] + frames * kVyrZqvSamplesPerBlock, int16_t{0});
        }
        for (int32_t f = 0; f < frames; ++f) {
            for (int32_t c = 0; c < channels; ++c) {
                std::memcpy(e->block_samples[c], samples[c] + f * kVyrZqvSamplesPerBlock, sizeof e->block_samples[c]);
            }
            encodeFrame(e, stream + f * frame_bytes);
            e->samples_consumed += kVyrZqvSamplesPerBlock;
        }
        writeRing(e->output, stream, frames * frame_bytes);
        e->bytes_written += static_cast<uint32_t>(frames * frame_bytes);
    }
}

void finishFrames(ZqvEncoder* e) {
    encodeFrames(e);
    if (e->samples_consumed >= e->samples_to_encode) {
        e->input_ended = 1;
        writeEndMarker(e);
    }
}

}  // namespace

void vyrZqvEnc_Initialize() {
    if (g_users++ == 0) {
        clearTables();
    }
}

void vyrZqvEnc_Finalize() {
    if (g_users > 0 && --g_users == 0) {
        clearTables();
    }
}

ZqvEncoderHn vyrZqvEnc_Create(int32_t channels, const JorvRbfHn* inputs, JorvRbfHn output) {
    // The entry holds eight input lines; more would run off its arrays.
    if (channels < 1 || channels > kVyrZqvMaxChannels || inputs == nullptr || output == nullptr) {
        return nullptr;
    }
    for (int32_t c = 0; c < channels; ++c) {
        if (inputs[c] == nullptr) {
            return nullptr;
        }
    }
    ZqvEncoder* e = nullptr;
    for (auto& entry : g_encoders) {
        if (entry.in_use == 0) {
            e = &entry;
            break;
        }
    }
    if (e == nullptr) {
        return nullptr;
    }
    *e = {};
    e->in_use = 1;
    e->channel_lines = static_cast<int8_t>(channels);
    for (int32_t c = 0; c < channels; ++c) {
        e->inputs[c] = inputs[c];
        e->states[c] = takeState();
        if (e->states[c] == nullptr) {
            releaseStates(e);
            *e = {};
            return nullptr;
        }
    }
    e->output = output;
    e->samples_per_block = kVyrZqvSamplesPerBlock;
    e->signature_offset = vyrZqvEnc_CalcDataOffset(false);
    e->encoding_type = kVyrZqvEncodingType;
    e->block_size = kVyrZqvBlockBytes;
    e->bits_per_sample = kVyrZqvBitsPerSample;
    e->channel_count = channels;
    e->sampling_rate = 44100;
    e->cutoff = kVyrZqvCutoffHz;
    e->status = VYRZQVENC_STATUS_STOPPED;
    return e;
}

void vyrZqvEnc_Destroy(ZqvEncoderHn e) {
    if (e == nullptr || e->in_use == 0) {
        return;
    }
    releaseStates(e);
    *e = {};
}

void vyrZqvEnc_SetDataOffset(ZqvEncoderHn e, int32_t offset) {
    e->signature_offset = offset;
}

void vyrZqvEnc_SetSamplingRate(ZqvEncoderHn e, int32_t rate) {
    e->sampling_rate = rate;
}

int32_t vyrZqvEnc_SetNumChannels(ZqvEncoderHn e, int32_t count) {
    if (count < 1 || count > e->channel_lines) {
        return -1;
    }
    e->channel_count = count;
    if (count >= 3) {
        e->signature_offset += 4 * (count - 2);
    }
    return 0;
}

void vyrZqvEnc_SetBitsPerSample(ZqvEncoderHn e, int32_t bits) {
    e->bits_per_sample = bits;
}

void vyrZqvEnc_SetNumSamples(ZqvEncoderHn e, int32_t count) {
    e->samples_to_encode = count;
    e->header_total_samples = count;
}

void vyrZqvEnc_SetNumLoops(ZqvEncoderHn e, int32_t count) {
    e->loop_count = count;
}

void vyrZqvEnc_SetLoopLeadIn(ZqvEncoderHn e, int32_t count) {
    e->lead_in = count;
}

void vyrZqvEnc_SetLoopStartSample(ZqvEncoderHn e, int32_t value) {
    e->loop_start_sample = value;
}

void vyrZqvEnc_SetLoopStartByte(ZqvEncoderHn e, int32_t value) {
    e->loop_start_byte = value;
}

void vyrZqvEnc_SetLoopEndSample(ZqvEncoderHn e, int32_t value) {
    e->loop_end_sample = value;
}

void vyrZqvEnc_SetLoopEndByte(ZqvEncoderHn e, int32_t value) {
    e->loop_end_byte = value;
}

void vyrZqvEnc_Start(ZqvEncoderHn e) {
    static const uint8_t kSilence[2 * 64] = {};
    const int32_t lead_in_bytes = std::clamp(e->lead_in, 0, 64) * 2;
    for (int32_t c = 0; c < e->channel_count; ++c) {
        if (e->inputs[c]->ops->GetLineSize(e->inputs[c], JORV_LINE_FREE) >= lead_in_bytes) {
            writeRing(e->inputs[c], kSilence, lead_in_bytes);
        }
    }
    e->bytes_written = 0;
    e->samples_consumed = 0;
    e->input_ended = 0;
    e->status = VYRZQVENC_STATUS_HEADER;
}

void vyrZqvEnc_Execute(ZqvEncoderHn e) {
    if (e == nullptr || e->in_use == 0) {
        return;
    }
    switch (e->status) {
    case VYRZQVENC_STATUS_HEADER:
        writeHeader(e);
        break;
    case VYRZQVENC_STATUS_ENCODING:
        if (e->input_ended != 0) {
            writeEndMarker(e);
        } else {
            finishFrames(e);
        }
        break;
    default:
        break;
    }
}

void vyrZqvEnc_ExecuteAll() {
    for (auto& entry : g_encoders) {
        if (entry.in_use != 0) {
            vyrZqvEnc_Execute(&entry);
        }
    }
}

void vyrZqvEnc_Terminate(ZqvEncoderHn e) {
    if (e != nullptr) {
        e->input_ended = 1;
    }
}

int32_t vyrZqvEnc_GetStatus(ZqvEncoderHn e) {
    return e != nullptr ? e->status : -1;
}

VyrZqvCoefficients vyrZqvEnc_CalcCoefficients(uint32_t cutoff, int32_t sampling_rate) {
    return vyrZqvFormat_CalcCoefficients(cutoff, sampling_rate);
}

int16_t vyrZqvEnc_EncodeBlock(const int16_t* x, int16_t b1, int16_t b2, VyrZqvCoefficients k, uint8_t* codes,
                              int16_t* out_h1, int16_t* out_h2) {
    BlockPass pass = openPass(x, b1, b2, k);
    for (int32_t i = 0; i < kVyrZqvSamplesPerBlock; ++i) {
        closedStep(pass, x[i], k, i);
    }
    packCodes(pass, codes);
    *out_h1 = static_cast<int16_t>(pass.m1);
    *out_h2 = static_cast<int16_t>(pass.m2);
    return static_cast<int16_t>(pass.scale);
}
