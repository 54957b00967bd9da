// Lurnex functions over an open handle: samples, positions, sample count, markers, labels, loops.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/Lurnex.h"
#include "runtime/lurnex/LurnexObj.h"
#include "runtime/lurnex/LurnexReport.h"

namespace {

void nullReport(const char* code) {
    lurnexReportf("%s : NULL pointer is passed.", code);
}

const LurnexContainerOps* opsFor(int32_t container) {
    switch (container) {
        case LURNEX_FORMAT_WAV:
            return &kLurnexWavOps;
        case LURNEX_FORMAT_AIFF:
            return &kLurnexAifOps;
        case LURNEX_FORMAT_CAF:
            return &kLurnexCafOps;
        default:
            return nullptr;
    }
}

bool readable(LurnexHandle h) {
    if (h->mode != 1 || h->get_frame == nullptr) {
        lurnexReport("E2026121707 : The handle is not opened for reading.");
        return false;
    }
    return true;
}

bool writable(LurnexHandle h) {
    if (h->mode != 2 || h->put_frame == nullptr) {
        lurnexReport("E2026121708 : The handle is not opened for writing.");
        return false;
    }
    return true;
}

int64_t currentFrame(LurnexHandle h) {
    return h->block_size > 0 ? (h->position - h->data_offset) / h->block_size : 0;
}

// Reading stops at the end of the data (and never starts before it).
bool atDataEnd(LurnexHandle h) {
    int64_t frame = currentFrame(h);
    return h->position < h->data_offset || frame >= h->num_samples;
}

int32_t floatToValue(int32_t bits) {
    float f;
    std::memcpy(&f, &bits, sizeof(f));
    double x = static_cast<double>(f) * 2147483648.0;
    if (x >= 2147483647.0)
        return 2147483647;
    if (x <= -2147483648.0 || std::isnan(x))
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

int32_t valueToFloat(int32_t v) {
    float f = static_cast<float>(v) * (1.0f / 2147483648.0f);
    int32_t bits;
    std::memcpy(&bits, &f, sizeof(bits));
    return bits;
}

// After a written frame: the frame count grows to cover it.
void grow(LurnexHandle h) {
    int64_t frames = currentFrame(h);
    if (frames > h->num_samples)
        h->num_samples = frames;
    if (frames > h->frames_written)
        h->frames_written = frames;
}

int32_t writeResult(LurnexHandle h, int32_t rc) {
    if (rc != 0 || DRAVEL_GetError(h->stream) != 0) {
        lurnexReport("E2026121711 : The file could not be written completely.");
        return -1;
    }
    return 0;
}

}  // namespace

int32_t LURNEX_GetSampleFrame(LurnexHandle h, int32_t* values, int32_t count) {
    if (h == nullptr || values == nullptr) {
        nullReport("E2006110135");
        return -1;
    }
    if (!readable(h))
        return -1;
    if (atDataEnd(h))
        return -1;
    if (count < 0)
        count = 0;
    if (h->get_frame(h, values, count) != 0)
        return -1;
    if ((h->format_flags & LURNEX_FLAG_FLOAT) != 0) {
        int32_t n = count < h->num_channels ? count : h->num_channels;
        for (int32_t i = 0; i < n; ++i)
            values[i] = floatToValue(values[i]);
    }
    return 0;
}

int32_t LURNEX_GetSampleFrames(LurnexHandle h, int32_t* values, int32_t values_per_frame,
                               int32_t buffer_bytes) {
    if (h == nullptr || values == nullptr) {
        nullReport("E2006110135");
        return -1;
    }
    if (values_per_frame <= 0 || buffer_bytes < 0)
        return -1;
    int64_t frames = buffer_bytes / (4 * int64_t{values_per_frame});
    if (h->mode != 1 || h->get_frames == nullptr || frames == 0) {
        for (int64_t k = 0; k < frames; ++k)
            if (LURNEX_GetSampleFrame(h, values + k * values_per_frame, values_per_frame) != 0)
                return -1;
        return 0;
    }
    // The same frames as the loop above, read as one block: what is left of the data, then -1 when
    // that was fewer frames than asked for.
    if (atDataEnd(h))
        return -1;
    int64_t left = h->num_samples - currentFrame(h);
    int64_t n = frames < left ? frames : left;
    if (h->get_frames(h, values, values_per_frame, n) != 0)
        return -1;
    if ((h->format_flags & LURNEX_FLAG_FLOAT) != 0) {
        int32_t per_frame = values_per_frame < h->num_channels ? values_per_frame : h->num_channels;
        for (int64_t k = 0; k < n; ++k) {
            int32_t* frame = values + k * values_per_frame;
            for (int32_t i = 0; i < per_frame; ++i)
                frame[i] = floatToValue(frame[i]);
        }
    }
    return n == frames ? 0 : -1;
}

int32_t LURNEX_GetStereoSample(LurnexHandle h, int16_t* left, int16_t* right) {
    if (h == nullptr || left == nullptr || right == nullptr) {
        nullReport("E2006110134");
        return -1;
    }
    if (!readable(h))
        return -1;
    if (atDataEnd(h))
        return -1;
    if (h->get_stereo != nullptr)
        return h->get_stereo(h, left, right);
    int32_t pair[2] = {0, 0};
    if (LURNEX_GetSampleFrame(h, pair, 2) != 0)
        return -1;
    *left = static_cast<int16_t>(pair[0] >> 16);
    *right = static_cast<int16_t>(pair[1] >> 16);
    return 0;
}

int32_t LURNEX_PutSampleFrame(LurnexHandle h, const int32_t* values, int32_t count) {
    if (h == nullptr || values == nullptr) {
        nullReport("E2006110137");
        return -1;
    }
    if (!writable(h))
        return -1;
    if (count > h->num_channels)
        count = h->num_channels;
    if (count < 0)
        count = 0;
    bool is_float = (h->format_flags & LURNEX_FLAG_FLOAT) != 0;
    for (int32_t i = 0; i < count; ++i)
        h->channel_buffer[i] = is_float ? valueToFloat(values[i]) : values[i];
    int32_t rc = h->put_frame(h, h->channel_buffer, count);
    grow(h);
    return writeResult(h, rc);
}

int32_t LURNEX_PutSampleFrames(LurnexHandle h, const int32_t* values, int32_t values_per_frame,
                               int32_t buffer_bytes) {
    if (h == nullptr || values == nullptr) {
        nullReport("E2006110137");
        return -1;
    }
    if (values_per_frame <= 0 || buffer_bytes < 0)
        return -1;
    int64_t frames = buffer_bytes / (4 * int64_t{values_per_frame});
    for (int64_t k = 0; k < frames; ++k)
        if (LURNEX_PutSampleFrame(h, values + k * values_per_frame, values_per_frame) != 0)
            return -1;
    return 0;
}

int32_t LURNEX_PutStereoSample(LurnexHandle h, int32_t left, int32_t right) {
    if (h == nullptr) {
        nullReport("E2006110136");
        return -1;
    }
    if (!writable(h))
        return -1;
    if (h->put_stereo != nullptr) {
        int32_t rc = h->put_stereo(h, left, right);
        grow(h);
        return writeResult(h, rc);
    }
    int32_t pair[2] = {static_cast<int32_t>(static_cast<uint32_t>(left) << 16),
                       static_cast<int32_t>(static_cast<uint32_t>(right) << 16)};
    return LURNEX_PutSampleFrame(h, pair, 2);
}

int32_t LURNEX_Seek(LurnexHandle h, int64_t frames, int32_t origin) {
    if (h == nullptr) {
        nullReport("E2006110153");
        return -1;
    }
    int64_t base;
    switch (origin) {
        case 0:
            base = h->data_offset;
            break;
        case 1:
            base = h->position;
            break;
        case 2:
            base = h->data_offset + h->num_samples * h->block_size;
            break;
        default:
            return -1;
    }
    int64_t offset, target;
    if (__builtin_mul_overflow(frames, int64_t{h->block_size}, &offset) ||
        __builtin_add_overflow(base, offset, &target) || target < 0)
        return -1;
    int64_t at = DRAVEL_Seek(h->stream, target, 0);
    if (at < 0)
        return -1;
    h->position = at;
    return 0;
}

int64_t LURNEX_GetPosition(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110154");
        return -1;
    }
    return currentFrame(h);
}

int32_t LURNEX_IsEndOfData(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110155");
        return 0;
    }
    return currentFrame(h) >= h->num_samples ? 1 : 0;
}

int32_t LURNEX_SetNumSamples(LurnexHandle h, int64_t num_samples) {
    if (h == nullptr) {
        nullReport("E2006110133");
        return -1;
    }
    if (h->mode != 2) {
        lurnexReport("E2006110806 : The number of samples can not be changed in read only mode.");
        return -1;
    }
    if (num_samples < 0)
        return -1;
    h->frames_written = num_samples;
    if (num_samples == h->num_samples)
        return 0;
    int32_t rc = opsFor(h->file_format)->update_sizes(h, num_samples);
    h->num_samples = num_samples;
    int64_t at = DRAVEL_Seek(h->stream, h->data_offset + num_samples * h->block_size, 0);
    if (at >= 0)
        h->position = at;
    return writeResult(h, rc);
}

// ---- markers ----

int32_t LURNEX_GetNumMarkers(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110145");
        return -1;
    }
    return h->num_markers;
}

int32_t LURNEX_SetNumMarkers(LurnexHandle h, int32_t count) {
    if (h == nullptr) {
        nullReport("E2006110147");
        return -1;
    }
    if (count < 0) {
        lurnexReport("E2024062730 : The number of markers is invalid.");
        return -1;
    }
    if (count == 0) {
        std::free(h->mark_info);
        h->mark_info = nullptr;
        h->num_markers = 0;
        return 0;
    }
    auto* grown = static_cast<LurnexMarker*>(
        std::realloc(h->mark_info, sizeof(LurnexMarker) * static_cast<size_t>(count)));
    if (grown == nullptr) {
        lurnexReport("E2024062731 : Failed to allocate memory.");
        return -1;
    }
    for (int32_t i = h->num_markers; i < count; ++i)
        grown[i] = {i, 0};
    h->mark_info = grown;
    h->num_markers = count;
    return 0;
}

int32_t LURNEX_GetMarkerId(LurnexHandle h, int32_t index, int32_t* id) {
    if (h == nullptr || id == nullptr) {
        nullReport("E2024062855");
        return -1;
    }
    if (index < 0 || index >= h->num_markers) {
        lurnexReport("E2024062858 : Specified marker index is out of range.");
        *id = -1;
        return -1;
    }
    *id = h->mark_info[index].id;
    return 0;
}

int32_t LURNEX_GetMarkerIndexById(LurnexHandle h, int32_t id, int32_t* index) {
    if (h == nullptr || index == nullptr) {
        nullReport("E2006110155");
        return -1;
    }
    *index = lurnexFindMarkerById(h, id);
    return *index >= 0 ? 0 : -1;
}

int32_t LURNEX_GetMarkerPosition64(LurnexHandle h, int32_t index, int64_t* position) {
    if (h == nullptr || position == nullptr) {
        nullReport("E2006110146");
        return -1;
    }
    if (index < 0 || index >= h->num_markers) {
        lurnexReport("E2006110808 : Specified marker index is out of range.");
        *position = -1;
        return -1;
    }
    *position = h->mark_info[index].position;
    return 0;
}

int32_t LURNEX_GetMarkerPosition(LurnexHandle h, int32_t index, int32_t* position) {
    if (h == nullptr) {
        nullReport("E2006110146");
        return -1;
    }
    if (position == nullptr) {
        nullReport("E2024062725");
        return -1;
    }
    int64_t p = -1;
    int32_t rc = LURNEX_GetMarkerPosition64(h, index, &p);
    *position = static_cast<int32_t>(p);
    return rc;
}

int32_t LURNEX_SetMarkerPosition(LurnexHandle h, int32_t index, int32_t position) {
    if (h == nullptr) {
        nullReport("E2006110148");
        return -1;
    }
    if (index < 0 || index >= h->num_markers) {
        lurnexReport("E2006110809 : Specified marker index is out of range.");
        return -1;
    }
    h->mark_info[index].position = position;
    return 0;
}

int32_t LURNEX_GetMarkerLabel(LurnexHandle h, int32_t index, const char** text) {
    if (h == nullptr || text == nullptr) {
        nullReport("E2006110147");
        return -1;
    }
    *text = nullptr;
    if (index < 0 || index >= h->num_markers) {
        lurnexReport("E2024062858 : Specified marker index is out of range.");
        return -1;
    }
    *text = lurnexFindLabel(h, static_cast<uint32_t>(h->mark_info[index].id));
    return *text != nullptr ? 0 : -1;
}

// ---- labels ----

int32_t LURNEX_SetNumLabels(LurnexHandle h, int32_t count) {
    if (h == nullptr) {
        nullReport("E2024062850");
        return -1;
    }
    if (count < 0) {
        lurnexReport("E2024062851 : The number of labels is invalid.");
        return -1;
    }
    LurnexLabel* fresh = nullptr;
    if (count > 0) {
        fresh = static_cast<LurnexLabel*>(std::calloc(static_cast<size_t>(count), sizeof(LurnexLabel)));
        if (fresh == nullptr) {
            lurnexReport("E2024062852 : Failed to allocate memory.");
            return -1;
        }
    }
    for (int32_t i = 0; i < h->num_labels; ++i)
        std::free(h->labels[i].text);
    std::free(h->labels);
    h->labels = fresh;
    h->num_labels = count;
    return 0;
}

int32_t LURNEX_SetLabel(LurnexHandle h, int32_t index, const char* text) {
    if (h == nullptr || text == nullptr) {
        nullReport("E2024062853");
        return -1;
    }
    if (index < 0 || index >= h->num_labels) {
        lurnexReport("E2024062854 : Specified label index is out of range.");
        return -1;
    }
    size_t len = std::strlen(text);
    char* copy = static_cast<char*>(std::malloc(len + 1));
    if (copy == nullptr) {
        lurnexReport("E2024062855 : Failed to allocate memory.");
        return -1;
    }
    std::memcpy(copy, text, len + 1);
    std::free(h->labels[index].text);
    h->labels[index] = {static_cast<uint32_t>(index), 0, copy};
    return 0;
}

// ---- loops ----

int32_t LURNEX_GetNumLoops(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110149");
        return -1;
    }
    return h->num_loops;
}

int32_t LURNEX_SetNumLoops(LurnexHandle h, int32_t count) {
    if (h == nullptr) {
        nullReport("E2006110151");
        return -1;
    }
    if (count < 0) {
        lurnexReport("E2024062860 : The number of loops is invalid.");
        return -1;
    }
    if (count == 0) {
        std::free(h->loops);
        h->loops = nullptr;
        h->num_loops = 0;
        return 0;
    }
    auto* grown =
        static_cast<LurnexLoop*>(std::realloc(h->loops, sizeof(LurnexLoop) * static_cast<size_t>(count)));
    if (grown == nullptr) {
        lurnexReport("E2024062751 : Failed to allocate memory.");
        return -1;
    }
    for (int32_t i = h->num_loops; i < count; ++i)
        grown[i] = {0, 0};
    h->loops = grown;
    h->num_loops = count;
    return 0;
}

int32_t LURNEX_GetLoop64(LurnexHandle h, int32_t index, int64_t* start, int64_t* end) {
    if (start != nullptr)
        *start = -1;
    if (end != nullptr)
        *end = -1;
    if (h == nullptr || start == nullptr || end == nullptr) {
        nullReport("E2006110150");
        return -1;
    }
    if (index < 0 || index >= h->num_loops) {
        lurnexReport("E2006110810 : Specified loop ID is out of range.");
        return -1;
    }
    *start = h->loops[index].start;
    *end = h->loops[index].end;
    return 0;
}

int32_t LURNEX_GetLoop(LurnexHandle h, int32_t index, int32_t* start, int32_t* end) {
    if (h == nullptr) {
        nullReport("E2006110150");
        return -1;
    }
    if (start == nullptr || end == nullptr) {
        nullReport("E2024062726");
        return -1;
    }
    int64_t s = -1, e = -1;
    int32_t rc = LURNEX_GetLoop64(h, index, &s, &e);
    *start = static_cast<int32_t>(s);
    *end = static_cast<int32_t>(e);
    return rc;
}

int32_t LURNEX_SetLoop(LurnexHandle h, int32_t index, int32_t start, int32_t end) {
    if (h == nullptr) {
        nullReport("E2006110152");
        return -1;
    }
    if (index < 0 || index >= h->num_loops) {
        lurnexReport("E2006110811 : Specified loop ID is out of range.");
        return -1;
    }
    h->loops[index] = {start, end};
    return 0;
}

int32_t LURNEX_ResetLoopInfo(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2021110401");
        return -1;
    }
    if (h->mode != 2) {
        lurnexReport("E2021110402 : Cannot modify loop info in read only mode.");
        return -1;
    }
    if (h->position != h->data_offset || h->frames_written != 0) {
        lurnexReport("E2021110403 : Cannot change loop info after writing samples.");
        return -1;
    }
    h->position = 0;
    DRAVEL_Seek(h->stream, 0, 0);
    if (opsFor(h->file_format)->encode_header(h) != 0) {
        lurnexReport("E2021110403 : Failed to rewrite file header.");
        return -1;
    }
    DRAVEL_Seek(h->stream, h->position, 0);
    h->header_rewritten = 1;
    return 0;
}
