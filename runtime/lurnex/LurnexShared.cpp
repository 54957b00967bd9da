// Table, buffer and sample-coding helpers shared by the Lurnex container modules.
#include <cstdlib>
#include <cstring>

#include "runtime/lurnex/LurnexObj.h"

void lurnexFreeTables(_lurnex_obj* h) {
    for (int32_t i = 0; i < h->num_labels; ++i)
        std::free(h->labels[i].text);
    std::free(h->labels);
    std::free(h->mark_info);
    std::free(h->loops);
    std::free(h->channel_buffer);
    std::free(h->frame_bytes);
    std::free(h->block_bytes);
    std::free(h->extra);
    h->labels = nullptr;
    h->mark_info = nullptr;
    h->loops = nullptr;
    h->channel_buffer = nullptr;
    h->frame_bytes = nullptr;
    h->block_bytes = nullptr;
    h->block_bytes_size = 0;
    h->extra = nullptr;
    h->num_labels = h->num_markers = h->num_loops = 0;
}

bool lurnexAllocFrameBuffers(_lurnex_obj* h) {
    std::free(h->channel_buffer);
    std::free(h->frame_bytes);
    h->frame_bytes = nullptr;
    int32_t channels = h->num_channels > 0 ? h->num_channels : 1;
    h->channel_buffer = static_cast<int32_t*>(std::calloc(static_cast<size_t>(channels), sizeof(int32_t)));
    // A frame never takes more than 4 bytes per channel.
    h->frame_bytes = static_cast<uint8_t*>(std::calloc(static_cast<size_t>(channels) * 4, 1));
    return h->channel_buffer != nullptr && h->frame_bytes != nullptr;
}

bool lurnexAppendMarker(_lurnex_obj* h, int32_t id, int64_t position) {
    if (h->num_markers >= INT32_MAX)
        return false;
    auto* grown = static_cast<LurnexMarker*>(
        std::realloc(h->mark_info, (static_cast<size_t>(h->num_markers) + 1) * sizeof(LurnexMarker)));
    if (grown == nullptr)
        return false;
    h->mark_info = grown;
    h->mark_info[h->num_markers++] = {id, position};
    return true;
}

bool lurnexAppendLabel(_lurnex_obj* h, uint32_t id, uint32_t string_offset, char* text) {
    if (h->num_labels >= INT32_MAX)
        return false;
    auto* grown = static_cast<LurnexLabel*>(
        std::realloc(h->labels, (static_cast<size_t>(h->num_labels) + 1) * sizeof(LurnexLabel)));
    if (grown == nullptr)
        return false;
    h->labels = grown;
    h->labels[h->num_labels++] = {id, string_offset, text};
    return true;
}

bool lurnexAppendLoop(_lurnex_obj* h, int64_t start, int64_t end) {
    if (h->num_loops >= INT32_MAX)
        return false;
    auto* grown = static_cast<LurnexLoop*>(
        std::realloc(h->loops, (static_cast<size_t>(h->num_loops) + 1) * sizeof(LurnexLoop)));
    if (grown == nullptr)
        return false;
    h->loops = grown;
    h->loops[h->num_loops++] = {start, end};
    return true;
}

int32_t lurnexFindMarkerAt(const _lurnex_obj* h, int64_t position) {
    for (int32_t i = 0; i < h->num_markers; ++i)
        if (h->mark_info[i].position == position)
            return i;
    return -1;
}

int32_t lurnexFindMarkerById(const _lurnex_obj* h, int32_t id) {
    for (int32_t i = 0; i < h->num_markers; ++i)
        if (h->mark_info[i].id == id)
            return i;
    return -1;
}

const char* lurnexFindLabel(const _lurnex_obj* h, uint32_t id) {
    for (int32_t i = 0; i < h->num_labels; ++i)
        if (h->labels[i].id == id)
            return h->labels[i].text;
    return nullptr;
}

namespace {
bool addLoopMarker(_lurnex_obj* h, int64_t position) {
    if (lurnexFindMarkerAt(h, position) >= 0)
        return true;
    int32_t id = h->num_markers;
    if (lurnexFindMarkerById(h, id) >= 0) {
        // Keep ids unique so that loops and labels find their own marker.
        int32_t top = 0;
        for (int32_t i = 0; i < h->num_markers; ++i)
            if (h->mark_info[i].id > top)
                top = h->mark_info[i].id;
        id = top + 1;
    }
    return lurnexAppendMarker(h, id, position);
}
}  // namespace

bool lurnexAddLoopMarkers(_lurnex_obj* h, int32_t max_loops) {
    int32_t n = h->num_loops < max_loops ? h->num_loops : max_loops;
    for (int32_t i = 0; i < n; ++i) {
        if (!addLoopMarker(h, h->loops[i].start))
            return false;
        if (!addLoopMarker(h, h->loops[i].end))
            return false;
    }
    return true;
}

bool lurnexReadExact(_lurnex_obj* h, void* dst, int64_t n) {
    if (n == 0)
        return true;
    return DRAVEL_Read(h->stream, dst, n) == n;
}

bool lurnexSeek(_lurnex_obj* h, int64_t offset) {
    if (offset < 0)
        return false;
    return DRAVEL_Seek(h->stream, offset, 0) == offset;
}

void lurnexPadToEven(_lurnex_obj* h) {
    int64_t at = DRAVEL_Tell(h->stream);
    if (at > 0 && (at & 1) != 0) {
        uint8_t zero = 0;
        DRAVEL_Write(h->stream, &zero, 1);
    }
}

int32_t lurnexReadFrame(_lurnex_obj* h, LurnexSampleCoding coding, int32_t* values, int32_t count) {
    int32_t bytes = (h->bits_per_sample + 7) / 8;
    int32_t block = h->block_size;
    int64_t got = DRAVEL_Read(h->stream, h->frame_bytes, block);
    if (got < 0)
        return -1;
    if (got < block)
        std::memset(h->frame_bytes + got, 0, static_cast<size_t>(block - got));
    h->position += block;
    int32_t n = count < h->num_channels ? count : h->num_channels;
    const uint8_t* p = h->frame_bytes;
    for (int32_t i = 0; i < n; ++i, p += bytes) {
        uint32_t v;
        switch (bytes) {
            case 1:
                v = coding.unsigned8 ? static_cast<uint32_t>(p[0] - 128) << 24 : uint32_t{p[0]} << 24;
                break;
            case 2:
                v = coding.little ? (uint32_t{p[1]} << 24) | (uint32_t{p[0]} << 16)
                                  : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16);
                break;
            case 3:
                v = coding.little ? (uint32_t{p[2]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[0]} << 8)
                                  : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8);
                break;
            default:
                v = coding.little
                        ? (uint32_t{p[3]} << 24) | (uint32_t{p[2]} << 16) | (uint32_t{p[1]} << 8) | p[0]
                        : (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3];
                break;
        }
        values[i] = static_cast<int32_t>(v);
    }
    return 0;
}

int32_t lurnexWriteFrame(_lurnex_obj* h, LurnexSampleCoding coding, const int32_t* values, int32_t count) {
    int32_t bits = h->bits_per_sample;
    int32_t bytes = (bits + 7) / 8;
    int32_t n = count < h->num_channels ? count : h->num_channels;
    if (n < 0)
        n = 0;
    // Keep only the top "bits" bits of the stored container.
    uint32_t keep = ~((uint32_t{1} << (bytes * 8 - bits)) - 1);
    uint8_t* p = h->frame_bytes;
    for (int32_t i = 0; i < h->num_channels; ++i, p += bytes) {
        uint32_t u = static_cast<uint32_t>(i < n ? values[i] : 0);
        uint32_t stored;
        switch (bytes) {
            case 1:
                stored = (u >> 24) & 0xFF;
                if (coding.unsigned8)
                    stored = (stored + 128) & 0xFF;
                if (i >= n)
                    stored = coding.unsigned8 ? 0x80 : 0;
                stored &= keep;
                p[0] = static_cast<uint8_t>(stored);
                break;
            case 2:
                stored = (u >> 16) & keep;
                if (coding.little) {
                    p[0] = static_cast<uint8_t>(stored);
                    p[1] = static_cast<uint8_t>(stored >> 8);
                } else {
                    p[0] = static_cast<uint8_t>(stored >> 8);
                    p[1] = static_cast<uint8_t>(stored);
                }
                break;
            case 3:
                stored = (u >> 8) & keep;
                if (coding.little) {
                    p[0] = static_cast<uint8_t>(stored);
                    p[1] = static_cast<uint8_t>(stored >> 8);
                    p[2] = static_cast<uint8_t>(stored >> 16);
                } else {
                    p[0] = static_cast<uint8_t>(stored >> 16);
                    p[1] = static_cast<uint8_t>(stored >> 8);
                    p[2] = static_cast<uint8_t>(stored);
                }
                break;
            default:
                stored = u & keep;
                for (int k = 0; k < 4; ++k)
                    p[k] = static_cast<uint8_t>(coding.little ? stored >> (8 * k) : stored >> (24 - 8 * k));
                break;
        }
    }
    return lurnexWriteFrameBytes(h);
}

int32_t lurnexWriteFrameBytes(_lurnex_obj* h) {
    int32_t rc = DRAVEL_Write(h->stream, h->frame_bytes, h->block_size);
    h->position += h->block_size;
    return rc == 0 ? 0 : -1;
}
