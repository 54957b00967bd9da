// CAF: the Core Audio Format container module of Lurnex (linear PCM and 32-bit float, either byte
// order on reading, big-endian on writing; ambisonic content through a channel matrix).
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/lurnex/LurnexByteOrder.h"
#include "runtime/lurnex/LurnexObj.h"
#include "runtime/lurnex/LurnexReport.h"
#include "runtime/lurnex/LurnexText.h"

namespace {

constexpr char kCaff[] = "caff";
constexpr char kDesc[] = "desc";
constexpr char kLpcm[] = "lpcm";
constexpr char kData[] = "data";
constexpr char kStrg[] = "strg";
constexpr char kMark[] = "mark";
constexpr char kUuid[] = "uuid";
constexpr char kSustainBegin[] = "slbg";
constexpr char kSustainEnd[] = "slen";
constexpr uint32_t kLayoutBFormat = (107u << 16) | 4u;
constexpr uint8_t kMatrixUuid[16] = {0x1A, 0xD3, 0x18, 0xC3, 0x00, 0xE5, 0x55, 0x76,
                                     0xBE, 0x2D, 0x0D, 0xCA, 0x24, 0x60, 0xBC, 0x89};
constexpr char kAmbixUuid[] = "IEM.AT/AMBIX/XML";
// The matrix works on a frame of at most this many values each way.
constexpr int32_t kMaxMatrix = 16;

struct Matrix {
    int32_t matrix_in;
    int32_t matrix_out;
    float coefficient[1];  // matrix_in * matrix_out, input x and output y at x + y * matrix_in
};

enum class Rule { kData, kChan, kStrg, kMark, kUuid, kSkip };

struct ChunkRule {
    char name[5];
    Rule rule;
    int64_t min_size;
    const char* get_code;
    const char* confirm_code;
    const char* size_code;
};

constexpr ChunkRule kRules[] = {
    {"data", Rule::kData, 0, "E2023011710", "E2023011711", "W2023011712"},
    {"pakt", Rule::kSkip, 24, "E2023011714", "E2023011715", "W2023011716"},
    {"chan", Rule::kChan, 12, "E2023011717", "E2023011718", "W2023011719"},
    {"kuki", Rule::kSkip, 0, "E2023011720", "E2023011721", "W2023011722"},
    {"strg", Rule::kStrg, 4, "E2023011723", "E2023011724", "W2023011725"},
    {"mark", Rule::kMark, 8, "E2023011726", "E2023011727", "W2023011728"},
    {"regn", Rule::kSkip, 8, "E2023011730", "E2023011731", "W2023011732"},
    {"inst", Rule::kSkip, 28, "E2023011733", "E2023011734", "W2023011735"},
    {"midi", Rule::kSkip, 0, "E2023011736", "E2023011737", "W2023011738"},
    {"ovvw", Rule::kSkip, 8, "E2023011739", "E2023011740", "W2023011741"},
    {"peak", Rule::kSkip, 4, "E2023011742", "E2023011743", "W2023011744"},
    {"edct", Rule::kSkip, 4, "E2023011745", "E2023011746", "W2023011747"},
    {"info", Rule::kSkip, 4, "E2023011748", "E2023011749", "W2023011750"},
    {"umid", Rule::kSkip, 64, "E2023011751", "E2023011752", "W2023011753"},
    {"uuid", Rule::kUuid, 16, "E2023011754", "E2023011755", "W2023011756"},
    {"free", Rule::kSkip, 0, "E2023011759", "E2023011760", "W2023011761"},
};

struct Decoder {
    _lurnex_obj* h;
    bool strg_seen = false;
    bool mark_seen = false;
    int64_t data_end = 0;
};

bool readAt(_lurnex_obj* h, int64_t at, void* dst, int64_t n) {
    return lurnexSeek(h, at) && lurnexReadExact(h, dst, n);
}

Matrix* matrix(_lurnex_obj* h) {
    return static_cast<Matrix*>(h->extra);
}

Matrix* newMatrix(int32_t in, int32_t out) {
    size_t n = static_cast<size_t>(in) * static_cast<size_t>(out);
    auto* m = static_cast<Matrix*>(std::calloc(1, sizeof(Matrix) + sizeof(float) * n));
    if (m != nullptr) {
        m->matrix_in = in;
        m->matrix_out = out;
    }
    return m;
}

int32_t descChunk(_lurnex_obj* h, int64_t start, int64_t* next) {
    uint8_t b[44];
    if (!readAt(h, start, b, 4)) {
        lurnexReport("E2023011705 : Can not get 'desc' string.");
        return -1;
    }
    if (std::memcmp(b, kDesc, 4) != 0) {
        lurnexReport("E2023011706 : 'desc' string can not be confirmed.");
        return -1;
    }
    if (!readAt(h, start + 4, b + 4, 8))
        return -1;
    int64_t size = static_cast<int64_t>(vyrByteOrder_GetBeU64(b + 4));
    if (size < 32 || size > h->file_size - start - 12) {
        lurnexReport("W2023011707 : The size written in 'desc' chunk is wrong.");
        return -1;
    }
    if (!readAt(h, start + 12, b + 12, 32)) {
        lurnexReport("E2023011708 : Can not get format ID.");
        return -1;
    }
    double rate;
    uint64_t bits_of_rate = vyrByteOrder_GetBeU64(b + 12);
    std::memcpy(&rate, &bits_of_rate, sizeof(rate));
    if (std::memcmp(b + 20, kLpcm, 4) != 0) {
        lurnexReport("E2023011709 : 'lpcm' string can not be confirmed.");
        return -1;
    }
    uint32_t flags = vyrByteOrder_GetBeU32(b + 24);
    uint32_t bytes_per_packet = vyrByteOrder_GetBeU32(b + 28);
    uint32_t frames_per_packet = vyrByteOrder_GetBeU32(b + 32);
    uint32_t channels = vyrByteOrder_GetBeU32(b + 36);
    uint32_t bits = vyrByteOrder_GetBeU32(b + 40);
    if (frames_per_packet != 1) {
        lurnexReport("E2024062870 : Invalid frames per packet.");
        return -1;
    }
    h->format_flags = (flags & 1u) != 0 ? static_cast<uint32_t>(LURNEX_FLAG_FLOAT) : 0;
    if ((flags & 2u) != 0)
        h->endian = 1;
    h->sampling_rate = (rate > 0 && rate < 2147483647.0) ? static_cast<int32_t>(rate + 0.5) : 0;
    if (channels == 0 || channels > static_cast<uint32_t>(kLurnexMaxChannels)) {
        lurnexReport("E2023011767 : The number of channels is wrong.");
        return -1;
    }
    if (bits == 0 || bits > 32) {
        lurnexReport(bits == 0 ? "E2023011768 : Quantization bits is wrong."
                               : "E2023011769 : This quantization bits is not available.");
        return -1;
    }
    h->num_channels = static_cast<int32_t>(channels);
    h->bits_per_sample = static_cast<int32_t>(bits);
    h->block_size = h->num_channels * ((h->bits_per_sample + 7) / 8);
    if (bytes_per_packet != static_cast<uint32_t>(h->block_size)) {
        lurnexReport("E2026121713 : Bytes per packet do not match the channels and bits.");
        return -1;
    }
    if (!lurnexAllocFrameBuffers(h)) {
        lurnexReport("E2024062704 : Failed to allocate memory.");
        return -1;
    }
    *next = start + 12 + size;
    return 0;
}

int32_t chanEffect(_lurnex_obj* h, int64_t start) {
    uint8_t b[4];
    if (!readAt(h, start + 12, b, 4))
        return -1;
    if (vyrByteOrder_GetBeU32(b) != kLayoutBFormat)
        return 0;
    // The B-format layout needs its four channels; a smaller file keeps its channels as they are.
    if (h->num_channels < 4)
        return 0;
    if (h->extra != nullptr) {
        lurnexReport("E2024061201 : Multiple Ambisonics information found.");
        return -1;
    }
    Matrix* m = newMatrix(4, 4);
    if (m == nullptr) {
        lurnexReport("E2024061202 : Faild to allocate memory.");
        return -1;
    }
    uint32_t sqrt2 = 0x3FB504F3u;
    std::memcpy(&m->coefficient[0 + 0 * 4], &sqrt2, sizeof(float));
    m->coefficient[2 + 1 * 4] = 1.0f;  // Y from input 2
    m->coefficient[3 + 2 * 4] = 1.0f;  // Z from input 3
    m->coefficient[1 + 3 * 4] = 1.0f;  // X from input 1
    h->extra = m;
    h->format_flags |= static_cast<uint32_t>(LURNEX_FLAG_AMBISONICS);
    return 0;
}

int32_t uuidEffect(_lurnex_obj* h, int64_t start, int64_t size) {
    uint8_t id[16];
    if (!readAt(h, start + 12, id, 16)) {
        lurnexReport("E2023011757 : Can not get UUID");
        return -1;
    }
    if (std::memcmp(id, kMatrixUuid, 16) != 0 && std::memcmp(id, kAmbixUuid, 16) != 0)
        return 0;
    uint8_t b[8];
    if (size < 24 || !lurnexReadExact(h, b, 8)) {
        lurnexReport("E2023010658 : AmbiX extended format is invalid.");
        return -1;
    }
    int32_t rows = static_cast<int32_t>(vyrByteOrder_GetBeU32(b));
    int32_t columns = static_cast<int32_t>(vyrByteOrder_GetBeU32(b + 4));
    // Rows are outputs and columns inputs: the inputs must be channels of the file and both must
    // fit the 16-value frame the matrix works on; the coefficients must lie inside the chunk.
    if (rows <= 0 || columns <= 0 || rows > kMaxMatrix || columns > kMaxMatrix || columns > h->num_channels ||
        24 + 4 * int64_t{rows} * columns > size) {
        lurnexReport("E2023010658 : AmbiX extended format is invalid.");
        return -1;
    }
    if (h->extra != nullptr) {
        lurnexReport("E2024061203 : Multiple Ambisonics information found.");
        return -1;
    }
    Matrix* m = newMatrix(columns, rows);
    if (m == nullptr) {
        lurnexReport("E2024061204 : Faild to allocate memory.");
        return -1;
    }
    std::vector<uint8_t> raw(static_cast<size_t>(rows) * static_cast<size_t>(columns) * 4);
    if (!lurnexReadExact(h, raw.data(), static_cast<int64_t>(raw.size()))) {
        std::free(m);
        lurnexReport("E2023010658 : AmbiX extended format is invalid.");
        return -1;
    }
    for (int32_t y = 0; y < rows; ++y) {
        for (int32_t x = 0; x < columns; ++x) {
            uint32_t bits = vyrByteOrder_GetBeU32(raw.data() + 4 * (static_cast<size_t>(y) * columns + x));
            std::memcpy(&m->coefficient[x + y * columns], &bits, sizeof(float));
        }
    }
    h->extra = m;
    h->format_flags |= static_cast<uint32_t>(LURNEX_FLAG_AMBISONICS);
    return 0;
}

int32_t strgEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (d.strg_seen) {
        lurnexReport("E2024062801 : Multiple 'strg' chunks found.");
        return -1;
    }
    d.strg_seen = true;
    uint8_t b[4];
    if (!readAt(h, start + 12, b, 4))
        return -1;
    uint32_t count = vyrByteOrder_GetBeU32(b);
    int64_t table = 12 * int64_t{count};
    if (4 + table > size) {
        lurnexReport("W2023011725 : The size written in 'strg' chunk is wrong.");
        return -1;
    }
    std::vector<uint8_t> entries(static_cast<size_t>(table));
    std::vector<char> pool(static_cast<size_t>(size - 4 - table));
    if (!lurnexReadExact(h, entries.data(), table) ||
        !lurnexReadExact(h, pool.data(), static_cast<int64_t>(pool.size()))) {
        lurnexReport("W2023011725 : The size written in 'strg' chunk is wrong.");
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        const uint8_t* e = entries.data() + 12 * static_cast<size_t>(i);
        uint32_t id = vyrByteOrder_GetBeU32(e);
        uint32_t offset = static_cast<uint32_t>(vyrByteOrder_GetBeU64(e + 4));
        // Every string must start and end (NUL) inside the chunk.
        const void* nul =
            offset < pool.size() ? std::memchr(pool.data() + offset, 0, pool.size() - offset) : nullptr;
        if (nul == nullptr) {
            lurnexReport("W2023011725 : The size written in 'strg' chunk is wrong.");
            return -1;
        }
        size_t len = static_cast<size_t>(static_cast<const char*>(nul) - (pool.data() + offset));
        char* text = static_cast<char*>(std::malloc(len + 1));
        if (text == nullptr) {
            lurnexReport("E2024062803 : Failed to allocate memory.");
            return -1;
        }
        std::memcpy(text, pool.data() + offset, len + 1);
        if (!lurnexAppendLabel(h, id, offset, text)) {
            std::free(text);
            lurnexReport("E2024062802 : Failed to allocate memory.");
            return -1;
        }
    }
    return 0;
}

int32_t markEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (d.mark_seen) {
        lurnexReport("E2024062702 : Multiple 'mark' chunks found.");
        return -1;
    }
    d.mark_seen = true;
    uint8_t b[8];
    if (!readAt(h, start + 12, b, 8))
        return -1;
    uint32_t count = vyrByteOrder_GetBeU32(b + 4);
    if (8 + 28 * int64_t{count} > size) {
        lurnexReport("W2023011728 : The size written in 'mark' chunk is wrong.");
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t p[28];
        if (!lurnexReadExact(h, p, 28)) {
            lurnexReport("E2023011729 : Can not get marker type.");
            return -1;
        }
        double frame;
        uint64_t raw = vyrByteOrder_GetBeU64(p + 4);
        std::memcpy(&frame, &raw, sizeof(frame));
        if (!(frame >= 0.0 && frame < 4.0e18)) {
            lurnexReport("W2023011728 : The size written in 'mark' chunk is wrong.");
            return -1;
        }
        int64_t position = static_cast<int64_t>(frame + 0.5);
        int32_t id = static_cast<int32_t>(vyrByteOrder_GetBeU32(p + 12));
        if (!lurnexAppendMarker(h, id, position)) {
            lurnexReport("E2024062712 : Failed to allocate memory.");
            return -1;
        }
        bool begin = std::memcmp(p, kSustainBegin, 4) == 0;
        bool end = std::memcmp(p, kSustainEnd, 4) == 0;
        if (begin || end) {
            if (h->num_loops == 0 && !lurnexAppendLoop(h, 0, 0)) {
                lurnexReport("E2024062762 : Failed to allocate memory.");
                return -1;
            }
            if (begin)
                h->loops[0].start = position;
            else
                h->loops[0].end = position;
        }
    }
    return 0;
}

int32_t applyRule(Decoder& d, const ChunkRule* rule, int64_t start, int64_t* next) {
    _lurnex_obj* h = d.h;
    uint8_t head[12];
    if (!readAt(h, start, head, 12)) {
        if (rule != nullptr)
            lurnexReportf("%s : Can not get '%s' string.", rule->get_code, rule->name);
        return -1;
    }
    int64_t size = static_cast<int64_t>(vyrByteOrder_GetBeU64(head + 4));
    if (rule == nullptr) {
        if (size < 0 || size > h->file_size - start - 12) {
            lurnexReport("W2023011762 : The size written in chunk is wrong.");
            return -1;
        }
        *next = start + 12 + size;
        return 0;
    }
    if (std::memcmp(head, rule->name, 4) != 0) {
        lurnexReportf("%s : '%s' string can not be confirmed.", rule->confirm_code, rule->name);
        return -1;
    }
    if (rule->rule == Rule::kData) {
        if (h->block_size <= 0) {
            lurnexReport("E2006110713 : Unknown block size.");
            return -1;
        }
        int64_t data_end;
        if (size <= 0) {
            data_end = h->file_size;
        } else if (size < 4 || size > h->file_size - start - 12) {
            lurnexReport("W2023011712 : The size written in 'data' chunk is wrong.");
            if (size < 4 || h->strict != 0)
                return -1;
            data_end = h->file_size;
        } else {
            data_end = start + 12 + size;
        }
        if (h->data_seen == 0) {
            h->data_offset = start + 16;
            h->num_samples = data_end > h->data_offset ? (data_end - h->data_offset) / h->block_size : 0;
            d.data_end = data_end;
            h->data_seen = 1;
        }
        *next = data_end;
        return 0;
    }
    if (size < rule->min_size || size > h->file_size - start - 12) {
        lurnexReportf("%s : The size written in '%s' chunk is wrong.", rule->size_code, rule->name);
        return -1;
    }
    int32_t rc = 0;
    switch (rule->rule) {
        case Rule::kChan:
            rc = chanEffect(h, start);
            break;
        case Rule::kUuid:
            rc = uuidEffect(h, start, size);
            break;
        case Rule::kStrg:
            rc = strgEffect(d, start, size);
            break;
        case Rule::kMark:
            rc = markEffect(d, start, size);
            break;
        default:
            break;
    }
    if (rc != 0)
        return -1;
    *next = start + 12 + size;
    return 0;
}

const ChunkRule* findRule(const uint8_t* name) {
    for (const ChunkRule& r : kRules)
        if (std::memcmp(r.name, name, 4) == 0)
            return &r;
    return nullptr;
}

int32_t readFrame(_lurnex_obj* h, int32_t* values, int32_t count) {
    LurnexSampleCoding coding{h->endian == 1, false};
    int32_t* frame = h->channel_buffer;
    if (lurnexReadFrame(h, coding, frame, h->num_channels) != 0)
        return -1;
    const Matrix* m = matrix(h);
    bool is_float = (h->format_flags & LURNEX_FLAG_FLOAT) != 0;
    float outputs[kMaxMatrix];
    int32_t outs = 0;
    if ((h->format_flags & LURNEX_FLAG_AMBISONICS) != 0 && m != nullptr) {
        float inputs[kMaxMatrix];
        for (int32_t x = 0; x < m->matrix_in; ++x) {
            if (is_float) {
                std::memcpy(&inputs[x], &frame[x], sizeof(float));
            } else {
                inputs[x] = static_cast<float>(frame[x] * (1.0 / 2147483648.0));
            }
        }
        outs = m->matrix_out;
        for (int32_t y = 0; y < outs; ++y) {
            float sum = 0.0f;
            for (int32_t x = 0; x < m->matrix_in; ++x)
                sum += m->coefficient[x + y * m->matrix_in] * inputs[x];
            outputs[y] = sum;
        }
    }
    int32_t n = count < h->num_channels ? count : h->num_channels;
    for (int32_t i = 0; i < n; ++i) {
        if (i >= outs) {
            values[i] = frame[i];
        } else if (is_float) {
            std::memcpy(&values[i], &outputs[i], sizeof(float));
        } else {
            float scaled = outputs[i] * 2147483648.0f + 0.5f;
            double v = scaled;
            values[i] = v >= 2147483647.0                ? 2147483647
                        : (v <= -2147483648.0 || v != v) ? INT32_MIN
                                                         : static_cast<int32_t>(v);
        }
    }
    return 0;
}

// Frames whose values are the stored samples (no ambisonic matrix to apply).
int32_t readPlainFrames(_lurnex_obj* h, int32_t* values, int32_t stride, int64_t frames) {
    return lurnexReadFrames(h, LurnexSampleCoding{h->endian == 1, false}, values, stride, frames);
}

int32_t writeFrame(_lurnex_obj* h, const int32_t* values, int32_t count) {
    return lurnexWriteFrame(h, LurnexSampleCoding{false, false}, values, count);
}

int32_t decodeHeader(_lurnex_obj* h) {
    uint8_t b[8];
    if (!readAt(h, 0, b, 8)) {
        lurnexReport("E2023011702 : Can not get 'caff' string.");
        return -1;
    }
    if (std::memcmp(b, kCaff, 4) != 0) {
        lurnexReport("E2023011703 : 'caff' string can not be confirmed.");
        return -1;
    }
    if (vyrByteOrder_GetBeU16(b + 4) != 1 || vyrByteOrder_GetBeU16(b + 6) != 0)
        lurnexReport("W2023011704 : Unsupported CAF file version. Unintended behavior might occur.");
    h->file_format = LURNEX_FORMAT_CAF;
    int64_t at = 8;
    if (descChunk(h, at, &at) != 0)
        return -1;
    Decoder d{h};
    while (at + 12 < h->file_size) {
        uint8_t name[4];
        if (!readAt(h, at, name, 4)) {
            lurnexReport("E2023011701 : Can not get chunk name.");
            return -1;
        }
        int64_t next = at;
        if (applyRule(d, findRule(name), at, &next) != 0) {
            if (h->strict != 0)
                return -1;
            break;
        }
        at = next;
    }
    if (h->sampling_rate <= 0) {
        lurnexReport("E2023011765 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2023011766 : This sampling frequency is not available.");
        return -1;
    }
    if ((h->format_flags & LURNEX_FLAG_FLOAT) != 0 && h->bits_per_sample != 32) {
        lurnexReport("E2023011770 : Quantization bits needs to be 32bit for IEEE float encoding.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2023011771 : The number of samples is wrong.");
        return -1;
    }
    if (h->data_seen == 0) {
        lurnexReport("E2026121703 : Can not find 'data' chunk.");
        return -1;
    }
    int64_t end = d.data_end < h->real_size ? d.data_end : h->real_size;
    int64_t present = end > h->data_offset ? (end - h->data_offset) / h->block_size : 0;
    if (h->num_samples > present) {
        lurnexReport("W2026121704 : The data runs past the end of the file.");
        h->num_samples = present;
    }
    h->get_frame = readFrame;
    h->get_stereo = nullptr;
    bool mixes = (h->format_flags & LURNEX_FLAG_AMBISONICS) != 0 && matrix(h) != nullptr;
    h->get_frames = mixes ? nullptr : readPlainFrames;
    h->position = h->data_offset;
    return 0;
}

// ---- writing ----

void put4(std::vector<uint8_t>& v, const char* s) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(s[i]));
}
void putBe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(x >> (24 - 8 * i)));
}
void putBe64(std::vector<uint8_t>& v, uint64_t x) {
    for (int i = 0; i < 8; ++i)
        v.push_back(static_cast<uint8_t>(x >> (56 - 8 * i)));
}
void putDouble(std::vector<uint8_t>& v, double d) {
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof(bits));
    putBe64(v, bits);
}

// strg and mark chunks of the markers (with the labels that belong to them by id).
std::vector<uint8_t> markerChunks(_lurnex_obj* h) {
    std::vector<uint8_t> v;
    int32_t m = h->num_markers;
    if (m <= 0)
        return v;
    std::vector<std::vector<char>> strings(static_cast<size_t>(m));
    int64_t total = 0;
    for (int32_t i = 0; i < m; ++i) {
        const char* text = lurnexFindLabel(h, static_cast<uint32_t>(h->mark_info[i].id));
        std::vector<char>& s = strings[static_cast<size_t>(i)];
        if (text != nullptr) {
            s.assign(text, text + std::strlen(text) + 1);
        } else {
            char name[16];
            vyrLurnex_FormatText(name, sizeof(name), "M%08X", static_cast<unsigned>(i));
            s.assign(name, name + 10);
        }
        total += static_cast<int64_t>(s.size());
    }
    put4(v, kStrg);
    putBe64(v, static_cast<uint64_t>(4 + 12 * int64_t{m} + total));
    putBe32(v, static_cast<uint32_t>(m));
    int64_t offset = 0;
    // String ids count from 1; each marker carries the id of its own string.
    for (int32_t i = 0; i < m; ++i) {
        putBe32(v, static_cast<uint32_t>(i) + 1);
        putBe64(v, static_cast<uint64_t>(offset));
        offset += static_cast<int64_t>(strings[static_cast<size_t>(i)].size());
    }
    for (const auto& s : strings)
        v.insert(v.end(), s.begin(), s.end());
    put4(v, kMark);
    putBe64(v, static_cast<uint64_t>(8 + 28 * int64_t{m}));
    putBe32(v, 0);
    putBe32(v, static_cast<uint32_t>(m));
    for (int32_t i = 0; i < m; ++i) {
        int64_t pos = h->mark_info[i].position;
        if (h->num_loops > 0 && pos == h->loops[0].start)
            put4(v, kSustainBegin);
        else if (h->num_loops > 0 && pos == h->loops[0].end)
            put4(v, kSustainEnd);
        else
            putBe32(v, 0);
        putDouble(v, static_cast<double>(pos));
        putBe32(v, static_cast<uint32_t>(i) + 1);
        v.insert(v.end(), 8, 0xFF);
        putBe32(v, 0);
    }
    return v;
}

int32_t encodeHeader(_lurnex_obj* h) {
    if (h->sampling_rate <= 0) {
        lurnexReport("E2023011773 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2023011774 : This sampling frequency is not available.");
        return -1;
    }
    if (h->num_channels <= 0 || h->num_channels > kLurnexMaxChannels) {
        lurnexReport("E2023011775 : The number of channels is wrong.");
        return -1;
    }
    if (h->bits_per_sample <= 0) {
        lurnexReport("E2023011776 : Quantization bits is wrong.");
        return -1;
    }
    if (h->bits_per_sample > 32) {
        lurnexReport("E2023011777 : This quantization bits is not available.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2023011778 : The number of samples is wrong.");
        return -1;
    }
    // What the reader accepts: float samples of 32 bits, a matrix within the 16-value frame.
    bool is_float = (h->format_flags & LURNEX_FLAG_FLOAT) != 0;
    bool ambisonic = (h->format_flags & LURNEX_FLAG_AMBISONICS) != 0;
    if (is_float && h->bits_per_sample != 32) {
        lurnexReport("E2026121709 : Quantization bits needs to be 32bit for IEEE float encoding.");
        return -1;
    }
    if (ambisonic && h->num_channels > kMaxMatrix) {
        lurnexReport("E2026121710 : Ambisonics needs 16 channels or fewer.");
        return -1;
    }
    h->put_frame = writeFrame;
    h->put_stereo = nullptr;
    if (!lurnexAddLoopMarkers(h, h->num_loops)) {
        lurnexReport("E2024062752 : Failed to allocate memory.");
        return -1;
    }
    h->block_size = h->num_channels * ((h->bits_per_sample + 7) / 8);
    std::vector<uint8_t> v;
    put4(v, kCaff);
    v.push_back(0);
    v.push_back(1);
    v.push_back(0);
    v.push_back(0);
    put4(v, kDesc);
    putBe64(v, 32);
    putDouble(v, static_cast<double>(h->sampling_rate));
    put4(v, kLpcm);
    putBe32(v, is_float ? 1 : 0);
    putBe32(v, static_cast<uint32_t>(h->block_size));
    putBe32(v, 1);
    putBe32(v, static_cast<uint32_t>(h->num_channels));
    putBe32(v, static_cast<uint32_t>(h->bits_per_sample));
    std::vector<uint8_t> markers = markerChunks(h);
    v.insert(v.end(), markers.begin(), markers.end());
    if (ambisonic) {
        int32_t c = h->num_channels;
        put4(v, kUuid);
        putBe64(v, static_cast<uint64_t>(24 + 4 * c * c));
        v.insert(v.end(), kMatrixUuid, kMatrixUuid + 16);
        putBe32(v, static_cast<uint32_t>(c));
        putBe32(v, static_cast<uint32_t>(c));
        for (int32_t y = 0; y < c; ++y) {
            for (int32_t x = 0; x < c; ++x) {
                float f = x == y ? 1.0f : 0.0f;
                uint32_t bits;
                std::memcpy(&bits, &f, sizeof(bits));
                putBe32(v, bits);
            }
        }
    }
    int64_t data_offset = static_cast<int64_t>(v.size()) + 16;
    int64_t data_bytes = int64_t{h->block_size} * h->num_samples;
    h->data_offset = data_offset;
    h->file_size = data_offset + data_bytes;
    put4(v, kData);
    putBe64(v, static_cast<uint64_t>(data_bytes + 4));
    putBe32(v, 0);
    lurnexSeek(h, 0);
    DRAVEL_Write(h->stream, v.data(), static_cast<int64_t>(v.size()));
    if (DRAVEL_Tell(h->stream) + data_bytes != h->file_size) {
        lurnexReport("E2023011780 : Failed to encode 'data' chunk.");
        return -1;
    }
    h->position = data_offset;
    return 0;
}

int32_t updateSizes(_lurnex_obj* h, int64_t frames) {
    int64_t data = frames * h->block_size;
    int32_t rc = 0;
    if (!lurnexSeek(h, h->data_offset - 12) ||
        vyrByteOrder_WriteBe64(h->stream, static_cast<uint64_t>(data + 4)) != 0)
        rc = -1;
    if (DRAVEL_SetFileSize(h->stream, h->data_offset + data) != 0)
        rc = -1;
    if (DRAVEL_Seek(h->stream, h->data_offset + data, 0) < 0)
        rc = -1;
    h->position = h->data_offset + data;
    return rc;
}

int32_t appendMarkers(_lurnex_obj* h) {
    int64_t a = DRAVEL_Seek(h->stream, 0, 2);
    if (a < 0)
        return -1;
    h->position = a;
    if (!lurnexAddLoopMarkers(h, h->num_loops)) {
        lurnexReport("E2024062752 : Failed to allocate memory.");
        return -1;
    }
    std::vector<uint8_t> v = markerChunks(h);
    if (v.empty())
        return 0;
    int32_t rc = DRAVEL_Write(h->stream, v.data(), static_cast<int64_t>(v.size()));
    h->position = a + static_cast<int64_t>(v.size());
    return rc;
}

}  // namespace

const LurnexContainerOps kLurnexCafOps = {decodeHeader, encodeHeader, updateSizes, appendMarkers};
