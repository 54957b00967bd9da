#include "encoders/klq/KlqEncoder.h"

#include "encoders/klq/KlqEncoderState.h"
#include "runtime/codecs/format/VyrKlqHeader.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>

namespace {

constexpr size_t kChannelWork = 23640;
constexpr size_t kBaseWork = 296;
constexpr int64_t kMaxSamples = 0x1FFFFFFF400;
constexpr int32_t kMaxRate = 0x7FFFFF;
constexpr int32_t kMaxDelay = 0xFFFF;  // the header's delay field
constexpr int32_t kAmbisonics = 0x80;
static_assert(sizeof(KlqChannel) + 16 <= kChannelWork);
static_assert(sizeof(KlqEncoder) + 16 <= kBaseWork);

std::atomic<int32_t> g_users{0};

uintptr_t alignUp(uintptr_t p, uintptr_t a) {
    return (p + a - 1) & ~(a - 1);
}

// Single precision, add 0.5 and truncate.
int32_t roundPositive(float x) {
    return static_cast<int32_t>(x + 0.5f);
}

// Band layout from bit rate, channels, rate and cut-off.
int32_t deriveBands(KlqEncoder* e) {
    const int32_t c = e->channels;
    const int32_t rate = e->sampling_rate;
    const int32_t f = e->cutoff;
    const int64_t b = e->bitrate;
    const int32_t n = roundPositive(static_cast<float>(int64_t{f} * 256) / static_cast<float>(rate));
    const float l = static_cast<float>(b) / static_cast<float>(c) / static_cast<float>(rate) * 128.0f;
    const float o = std::min(static_cast<float>(f), static_cast<float>(b * 6) / static_cast<float>(32 * c));
    const float r = n > 0 ? l / static_cast<float>(n) : 0.0f;
    const int32_t per_track = c / std::max(e->tracks, 1);
    int32_t base = 0, stereo = 0, hfr = 0;
    if (per_track >= 2 && e->configuration < kAmbisonics) {
        if (r >= 8.0f / 3.0f) {
            base = n;
        } else if (r >= 2.0f) {
            base = roundPositive((2.0f * o - static_cast<float>(f)) * 256.0f / static_cast<float>(rate));
            base = std::clamp(base, 0, n);
            stereo = n - base;
        } else {
            int32_t s = r >= 1.0f
                            ? roundPositive(std::min(static_cast<float>(f),
                                                     static_cast<float>(b * 8) / static_cast<float>(32 * c)) *
                                            256.0f / static_cast<float>(rate))
                            : n / 2;
            s = std::min(s, n);
            if (s < n - s) {
                ++s;
            }
            base = (s + 1) / 2;
            stereo = s - base;
            hfr = n - s;
        }
    } else {
        int32_t s;
        if (r >= 8.0f / 3.0f) {
            s = n;
        } else if (r >= 4.0f / 3.0f) {
            s = std::min(roundPositive(o * 256.0f / static_cast<float>(rate)), n);
        } else {
            s = n / 2;
        }
        if (s < n - s) {
            ++s;
        }
        base = s;
        hfr = n - s;
    }
    e->total_bands = n;
    e->base_bands = base;
    e->stereo_bands = stereo;
    e->per_group = vyrKlqFormat_BandsPerGroup(hfr);
    e->groups = vyrKlqFormat_GroupCount(n, base, stereo, e->per_group);
    if (stereo > 0 && (c == 1 || e->configuration >= kAmbisonics)) {
        return VYRKLQENC_LAYOUT;
    }
    return VYRKLQENC_OK;
}

// Delay, frame count, loop fields and header size.
int32_t deriveTiming(KlqEncoder* e) {
    const int64_t s = e->total_samples;
    const bool loop = e->loop_length > 0;
    int64_t delay = 128;
    if (loop) {
        const int64_t start = e->loop_start;
        delay = (start + 1023) / 1024 * 1024 - start + 128;
    }
    int64_t frames = (s + delay + 1023) / 1024;
    int64_t header = kVyrKlqHeaderBaseSize;
    int64_t start_frame = 0, start_offset = 0, end_frame = 0, end_padding = kVyrKlqSamplesPerFrame;
    if (loop) {
        const int64_t start = e->loop_start + delay;
        start_frame = start / 1024;
        start_offset = start % 1024;
        const int64_t end = start + e->loop_length;
        end_frame = end / 1024 - (end % 1024 == 0 ? 1 : 0);
        end_padding = end % 1024 == 0 ? 0 : 1024 - end % 1024;
        // Align the loop start frame to a 2048-byte file offset: whole frames of lead-in where they fit
        // (as many as the 16-bit delay field can still count), header bytes for the rest.
        const int64_t w = 2047 - (header + start_frame * e->frame_size + 2047) % 2048;
        int64_t k = w / e->frame_size;
        k = std::min(k, (kMaxDelay - delay) / 1024);
        delay += k * 1024;
        frames += k;
        start_frame += k;
        end_frame += k;
        header += w - k * e->frame_size;
    }
    if (delay > kMaxDelay || frames > INT32_MAX || header > 0xFFFF || end_frame > INT32_MAX) {
        return VYRKLQENC_LAYOUT;
    }
    e->delay = static_cast<int32_t>(delay);
    e->frame_count = static_cast<int32_t>(frames);
    e->padding = static_cast<int32_t>(frames * 1024 - s - delay);
    e->header_size = static_cast<int32_t>(header);
    e->loop_start_frame = static_cast<int32_t>(start_frame);
    e->loop_start_offset = static_cast<int32_t>(start_offset);
    e->loop_end_frame = static_cast<int32_t>(end_frame);
    e->loop_end_padding = static_cast<int32_t>(end_padding);
    return VYRKLQENC_OK;
}

void fillHeaderInfo(const KlqEncoder* e, VyrKlqHeaderInfo* h) {
    *h = {};
    h->version_major = 3;
    h->header_size = e->header_size;
    h->sampling_rate = e->sampling_rate;
    h->frame_count = e->frame_count;
    h->encoder_delay = e->delay;
    h->end_padding = e->padding;
    h->block_size = e->frame_size;
    h->channels = e->channels;
    h->max_resolution = e->max_resolution;
    h->min_resolution = e->min_resolution;
    h->total_bands = e->total_bands;
    h->base_bands = e->base_bands;
    h->stereo_bands = e->stereo_bands;
    h->bands_per_group = e->per_group;
    h->ms_flag = e->ms_stereo != 0 && e->stereo_bands != 0 ? 1 : 0;
    h->track_count = e->tracks;
    h->channel_config = e->configuration;
    h->loop_start_frame = e->loop_start_frame;
    h->loop_start_offset = e->loop_start_offset;
    h->loop_end_frame = e->loop_end_frame;
    h->loop_end_padding = e->loop_end_padding;
    h->cipher_type = e->cipher_type;
    h->volume = 0x3F800000;
}

void clearChannel(KlqChannel* ch) {
    std::memset(ch->input, 0, sizeof ch->input);
    std::memset(ch->history, 0, sizeof ch->history);
    ch->last_sample = 0.0f;
}

}  // namespace

size_t vyrKlqEnc_CalculateWorkSize(int32_t capacity) {
    return capacity < 1 ? 0 : static_cast<size_t>(capacity) * kChannelWork + kBaseWork;
}

void vyrKlqEnc_Initialize() {
    g_users.fetch_add(1);
}

void vyrKlqEnc_Finalize() {
    int32_t users = g_users.load();
    while (users > 0 && !g_users.compare_exchange_weak(users, users - 1)) {
    }
}

int32_t vyrKlqEnc_Create(int32_t capacity, void* work, size_t work_size, KlqEncoder** out) {
    if (out == nullptr || work == nullptr) {
        return VYRKLQENC_NULL;
    }
    *out = nullptr;
    if (g_users.load() <= 0) {
        return VYRKLQENC_NOT_READY;
    }
    if (capacity < 1 || capacity > kVyrKlqMaxChannels) {
        return VYRKLQENC_INVALID;
    }
    if (work_size < vyrKlqEnc_CalculateWorkSize(capacity)) {
        return VYRKLQENC_BUFFER;
    }
    std::memset(work, 0, work_size);
    const auto start = reinterpret_cast<uintptr_t>(work);
    const uintptr_t head = alignUp(start, 16);
    const uintptr_t channels = alignUp(head + sizeof(KlqEncoder), 16);
    if (channels + sizeof(KlqChannel) * static_cast<size_t>(capacity) > start + work_size) {
        return VYRKLQENC_BUFFER;
    }
    auto* e = new (reinterpret_cast<void*>(head)) KlqEncoder{};
    e->capacity = capacity;
    e->channel = reinterpret_cast<KlqChannel*>(channels);
    for (int32_t c = 0; c < capacity; ++c) {
        new (&e->channel[c]) KlqChannel{};
    }
    e->channels = std::min(2, capacity);
    e->tracks = 1;
    e->sampling_rate = 48000;
    e->cutoff = 24000;
    e->max_resolution = kVyrKlqMaxResolution;
    *out = e;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_Destroy(KlqEncoder* e) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    e->header_derived = false;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_Reset(KlqEncoder* e) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    for (int32_t c = 0; c < e->capacity; ++c) {
        clearChannel(&e->channel[c]);
    }
    e->lead_in = 0;
    e->expected = 0;
    e->frames_encoded = 0;
    e->header_derived = false;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_CopySettings(KlqEncoder* d, const KlqEncoder* s) {
    if (d == nullptr || s == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (s->channels > d->capacity) {
        return VYRKLQENC_INVALID;
    }
    d->channels = s->channels;
    d->tracks = s->tracks;
    d->configuration = s->configuration;
    d->sampling_rate = s->sampling_rate;
    d->cutoff = s->cutoff;
    d->total_samples = s->total_samples;
    d->bitrate = s->bitrate;
    d->min_resolution = s->min_resolution;
    d->max_resolution = s->max_resolution;
    d->ms_stereo = s->ms_stereo;
    d->cipher_type = s->cipher_type;
    d->cipher_table = s->cipher_table;
    d->loop_start = s->loop_start;
    d->loop_length = s->loop_length;
    d->frame_size = s->frame_size;
    d->total_bands = s->total_bands;
    d->base_bands = s->base_bands;
    d->stereo_bands = s->stereo_bands;
    d->groups = s->groups;
    d->per_group = s->per_group;
    d->previous_noise = s->previous_noise;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetResolution(KlqEncoder* e, int32_t minimum, int32_t maximum) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (minimum < 0 || minimum > maximum || maximum > kVyrKlqMaxResolution) {
        return VYRKLQENC_INVALID;
    }
    e->min_resolution = minimum;
    e->max_resolution = maximum;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetChannels(KlqEncoder* e, int32_t channels, int32_t tracks, int32_t configuration) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (channels < 1 || channels > e->capacity || tracks < 1 || tracks > e->capacity || channels % tracks != 0 ||
        configuration < 0 || configuration > 255) {
        return VYRKLQENC_INVALID;
    }
    e->channels = channels;
    e->tracks = tracks;
    e->configuration = configuration;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetSamplingRate(KlqEncoder* e, int32_t rate, int32_t cutoff) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (rate < 1 || rate > kMaxRate || cutoff < 0) {
        return VYRKLQENC_INVALID;
    }
    e->sampling_rate = rate;
    e->cutoff = (cutoff == 0 || cutoff > rate / 2) ? rate / 2 : cutoff;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetNumSamples(KlqEncoder* e, int64_t samples) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (samples < 1) {
        return VYRKLQENC_INVALID;
    }
    e->total_samples = std::min(samples, kMaxSamples);
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetBitrate(KlqEncoder* e, int32_t bits_per_second) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (bits_per_second < 0) {
        return VYRKLQENC_INVALID;
    }
    e->bitrate = bits_per_second;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetMsStereo(KlqEncoder* e, int32_t flag) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (flag != 0 && flag != 1) {
        return VYRKLQENC_INVALID;
    }
    e->ms_stereo = flag;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetCipher(KlqEncoder* e, int32_t type, const uint8_t* table, size_t size) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (type == VYRKLQ_CIPHER_NONE) {
        e->cipher_type = type;
        e->cipher_table = nullptr;
        return VYRKLQENC_OK;
    }
    if (table == nullptr) {
        return VYRKLQENC_NULL;
    }
    if ((type != VYRKLQ_CIPHER_TABLE && type != VYRKLQ_CIPHER_KEYED) || size != 256 || table[0] != 0 ||
        table[255] != 255) {
        return VYRKLQENC_INVALID;
    }
    e->cipher_type = type;
    e->cipher_table = table;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SetLoop(KlqEncoder* e, int64_t start, int64_t length) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (length > 0 && start < 0) {
        return VYRKLQENC_INVALID;
    }
    e->loop_start = length > 0 ? start : 0;
    e->loop_length = length > 0 ? length : 0;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_EncodeHeader(KlqEncoder* e, uint8_t* out, size_t out_size, int32_t* header_size) {
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    e->header_derived = false;
    const int64_t frame_size = int64_t{e->bitrate} * 1024 / e->sampling_rate / 8;
    if (frame_size < 1 || frame_size > 0xFFFF) {
        return VYRKLQENC_LAYOUT;
    }
    e->frame_size = static_cast<int32_t>(frame_size);
    if (int64_t{e->sampling_rate} * e->frame_size * 8 / 1024 <= 0) {
        return VYRKLQENC_LAYOUT;
    }
    int32_t result = deriveBands(e);
    if (result == VYRKLQENC_OK) {
        result = deriveTiming(e);
    }
    if (result != VYRKLQENC_OK) {
        return result;
    }
    VyrKlqHeaderInfo info;
    fillHeaderInfo(e, &info);
    if (vyrKlqHeader_Check(&info) != VYRKLQHEADER_OK) {
        return VYRKLQENC_LAYOUT;
    }
    if (out != nullptr && vyrKlqHeader_Write(&info, out, out_size) != 0) {
        return VYRKLQENC_BUFFER;
    }
    uint8_t types[kVyrKlqMaxChannels];
    vyrKlqFormat_AssignChannelTypes(e->channels, e->tracks, e->configuration, e->stereo_bands, types);
    for (int32_t c = 0; c < e->channels; ++c) {
        e->channel[c].type = types[c];
        e->channel[c].coded = vyrKlqFormat_CodedBands(types[c], e->base_bands, e->stereo_bands);
    }
    e->lead_in = e->delay - 128;
    e->expected = e->total_samples > 0 ? e->total_samples : INT64_MAX;
    e->header_derived = true;
    if (header_size != nullptr) {
        *header_size = e->header_size;
    }
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetHeaderSize(const KlqEncoder* e, int32_t* header_size) {
    if (e == nullptr || header_size == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    *header_size = e->header_size;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetFrameSize(const KlqEncoder* e, int32_t* frame_size) {
    if (e == nullptr || frame_size == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    *frame_size = e->frame_size;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetFrameCount(const KlqEncoder* e, int32_t* frames, int32_t* delay, int32_t* padding) {
    if (e == nullptr || frames == nullptr || delay == nullptr || padding == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    *frames = e->frame_count;
    *delay = e->delay;
    *padding = e->padding;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetBandLayout(const KlqEncoder* e, int32_t* total, int32_t* base, int32_t* stereo,
                                int32_t* per_group) {
    if (e == nullptr || total == nullptr || base == nullptr || stereo == nullptr || per_group == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    *total = e->total_bands;
    *base = e->base_bands;
    *stereo = e->stereo_bands;
    *per_group = e->per_group;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetBitrate(const KlqEncoder* e, int32_t* bits_per_second) {
    if (e == nullptr || bits_per_second == nullptr) {
        return VYRKLQENC_NULL;
    }
    *bits_per_second = e->bitrate;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetMsStereo(const KlqEncoder* e, int32_t* flag) {
    if (e == nullptr || flag == nullptr) {
        return VYRKLQENC_NULL;
    }
    *flag = e->ms_stereo;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetChannelTypes(const KlqEncoder* e, uint8_t* types, int32_t capacity) {
    if (e == nullptr || types == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    if (capacity < e->channels) {
        return VYRKLQENC_BUFFER;
    }
    for (int32_t c = 0; c < e->channels; ++c) {
        types[c] = e->channel[c].type;
    }
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetLoop(const KlqEncoder* e, int32_t* start_frame, int32_t* start_offset, int32_t* end_frame,
                          int32_t* end_padding) {
    if (e == nullptr || start_frame == nullptr || start_offset == nullptr || end_frame == nullptr ||
        end_padding == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    *start_frame = e->loop_start_frame;
    *start_offset = e->loop_start_offset;
    *end_frame = e->loop_end_frame;
    *end_padding = e->loop_end_padding;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_SeekFrame(KlqEncoder* e, int32_t frame, int64_t* sample_position) {
    if (e == nullptr || sample_position == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    if (frame < 0) {
        return VYRKLQENC_INVALID;
    }
    const int64_t total = e->total_samples > 0 ? e->total_samples : INT64_MAX;
    e->lead_in = e->delay - 128;
    e->expected = total;
    int64_t position = 0;
    const int64_t f = int64_t{frame} * kVyrKlqSamplesPerFrame;
    if (frame > 0) {
        if (f < e->lead_in) {
            e->lead_in -= f;
        } else {
            position = f - e->lead_in;
            e->expected = std::max<int64_t>(0, e->expected - position);
            e->lead_in = 0;
        }
    }
    *sample_position = std::min(total, position);
    e->frames_encoded = frame;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_PutSamples(KlqEncoder* e, const float* const* channels, int32_t channel_count, int32_t count,
                             int32_t* consumed) {
    if (e == nullptr || channels == nullptr || consumed == nullptr) {
        return VYRKLQENC_NULL;
    }
    *consumed = 0;
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    if (channel_count != e->channels || count < kVyrKlqSamplesPerFrame) {
        return VYRKLQENC_INVALID;
    }
    for (int32_t c = 0; c < channel_count; ++c) {
        if (channels[c] == nullptr) {
            return VYRKLQENC_NULL;
        }
    }
    constexpr int32_t n = kVyrKlqSamplesPerFrame;
    if (e->lead_in == 0 && e->expected >= n) {
        for (int32_t c = 0; c < channel_count; ++c) {
            std::memcpy(e->channel[c].input, channels[c], sizeof(float) * n);
            e->channel[c].last_sample = channels[c][n - 1];
        }
        e->expected -= n;
        *consumed = n;
        return VYRKLQENC_OK;
    }
    if (e->lead_in > n && e->expected > 0) {
        // A whole frame of lead-in: the input keeps what it holds (zeros after a reset).
        e->lead_in -= n;
        return VYRKLQENC_OK;
    }
    int32_t used = 0;
    for (int32_t p = 0; p < n; ++p) {
        if (e->lead_in > 0 && e->expected > 0) {
            for (int32_t c = 0; c < channel_count; ++c) {
                e->channel[c].input[p] = channels[c][0];
            }
            --e->lead_in;
        } else if (e->expected > 0) {
            for (int32_t c = 0; c < channel_count; ++c) {
                e->channel[c].input[p] = channels[c][used];
                e->channel[c].last_sample = channels[c][used];
            }
            ++used;
            --e->expected;
        } else {
            for (int32_t c = 0; c < channel_count; ++c) {
                e->channel[c].input[p] = e->channel[c].last_sample;
            }
        }
    }
    *consumed = used;
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_EncodeFrame(KlqEncoder* e, uint8_t* out, size_t out_size, int32_t* written) {
    if (written != nullptr) {
        *written = 0;
    }
    if (e == nullptr) {
        return VYRKLQENC_NULL;
    }
    if (!e->header_derived) {
        return VYRKLQENC_NOT_READY;
    }
    if (out != nullptr && out_size < static_cast<size_t>(e->frame_size)) {
        return VYRKLQENC_BUFFER;
    }
    const int32_t result = klqEncodeFrame(e, out, out_size);
    if (result != VYRKLQENC_OK) {
        return result;
    }
    ++e->frames_encoded;
    if (written != nullptr && out != nullptr) {
        *written = e->frame_size;
    }
    return VYRKLQENC_OK;
}

int32_t vyrKlqEnc_GetLastAllocation(const KlqEncoder* e, int32_t* noise_level, int32_t* boundary) {
    if (e == nullptr || noise_level == nullptr || boundary == nullptr) {
        return VYRKLQENC_NULL;
    }
    *noise_level = e->noise;
    *boundary = e->boundary;
    return VYRKLQENC_OK;
}
