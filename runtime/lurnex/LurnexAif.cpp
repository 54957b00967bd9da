// AIFF: the AIFF container module of Lurnex (plain "FORM"/"AIFF", big-endian integer PCM).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/lurnex/LurnexByteOrder.h"
#include "runtime/lurnex/LurnexObj.h"
#include "runtime/lurnex/LurnexReport.h"
#include "runtime/lurnex/LurnexText.h"

namespace {

constexpr char kForm[] = "FORM";
constexpr char kAiff[] = "AIFF";
constexpr char kComm[] = "COMM";
constexpr char kMark[] = "MARK";
constexpr char kInst[] = "INST";
constexpr char kSsnd[] = "SSND";
constexpr int64_t kMaxFileSize = 0x7FFFFFFFll;
constexpr int32_t kMaxMarkers = 0xFFFF;

constexpr LurnexSampleCoding kCoding{false, false};

struct InstrumentLoops {
    int32_t begin[2];
    int32_t end[2];
    int32_t count;
};

enum class Rule { kForm, kComm, kMark, kInst, kSsnd, kSkip, kGeneric };

struct ChunkRule {
    char name[5];
    Rule rule;
    int32_t min_size;
    const char* get_code;
    const char* confirm_code;
    const char* size_code;
};

constexpr ChunkRule kRules[] = {
    {"FORM", Rule::kForm, 0, "E2006110816", "E2006110817", ""},
    {"FVER", Rule::kSkip, 4, "E2006110821", "E2006110822", "W2006110823"},
    {"COMM", Rule::kComm, 18, "E2006110824", "E2006110825", "W2006110826"},
    {"MARK", Rule::kMark, 2, "E2006110827", "E2006110828", "W2006110840"},
    {"INST", Rule::kInst, 8, "E2006110842", "E2006110843", "W2006110844"},
    {"MIDI", Rule::kSkip, 0, "E2006110831", "E2006110832", "W2006110833"},
    {"AESD", Rule::kSkip, 24, "E2006110834", "E2006110835", "W2006110836"},
    {"APPL", Rule::kSkip, 4, "E2006110837", "E2006110838", "W2006110839"},
    {"COMT", Rule::kSkip, 0, "E2006110845", "E2006110846", "W2006110847"},
    {"NAME", Rule::kSkip, 0, "E2006110848", "E2006110849", "W2006110850"},
    {"AUTH", Rule::kSkip, 0, "E2006110851", "E2006110852", "W2006110853"},
    {"(c) ", Rule::kSkip, 0, "E2006110854", "E2006110855", "W2006110855"},
    {"ANNO", Rule::kSkip, 0, "E2006110856", "E2006110857", "W2006110858"},
    {"SSND", Rule::kSsnd, 8, "E2006110859", "E2006110860", "W2006110861"},
};

struct Decoder {
    _lurnex_obj* h;
    bool comm_seen = false;
    bool mark_seen = false;
    int64_t sound_end = 0;  // end of the SSND chunk's sound bytes
};

bool readAt(_lurnex_obj* h, int64_t at, void* dst, int64_t n) {
    return lurnexSeek(h, at) && lurnexReadExact(h, dst, n);
}

// The 80-bit extended sampling rate, truncated toward zero; 0 when it is not a usable rate.
int32_t decodeRate(const uint8_t* b) {
    int exponent = ((b[0] & 0x7F) << 8) | b[1];
    uint64_t mantissa = vyrByteOrder_GetBeU64(b + 2);
    if (mantissa == 0)
        return 0;
    int shift = exponent - 16383;
    if (shift > 30 || shift < -64)
        return 0;
    double hi = static_cast<double>(mantissa >> 32) / 2147483648.0;
    double lo = static_cast<double>(mantissa & 0xFFFFFFFFu) / 9223372036854775808.0;
    double rate = std::ldexp(hi + lo, shift);
    if ((b[0] & 0x80) != 0)
        rate = -rate;
    return static_cast<int32_t>(rate);
}

void encodeRate(uint8_t* b, int32_t rate) {
    std::memset(b, 0, 10);
    if (rate == 0)
        return;
    uint64_t value = static_cast<uint64_t>(rate < 0 ? -int64_t{rate} : int64_t{rate});
    int e = 63;
    while ((value >> e) == 0)
        --e;
    uint16_t field = static_cast<uint16_t>(e + 16383);
    if (rate < 0)
        field |= 0x8000;
    vyrByteOrder_PutBe16(b, field);
    vyrByteOrder_PutBe64(b + 2, value << (63 - e));
}

int32_t commEffect(Decoder& d, int64_t start) {
    _lurnex_obj* h = d.h;
    if (d.comm_seen) {
        lurnexReport("E2026121706 : Multiple 'COMM' chunks found.");
        return -1;
    }
    uint8_t b[18];
    if (!readAt(h, start + 8, b, 18))
        return -1;
    int32_t channels = vyrByteOrder_GetBeS16(b);
    if (channels > kLurnexMaxChannels) {
        lurnexReport("E2006110868 : The number of channels is wrong.");
        return -1;
    }
    h->num_channels = channels;
    h->num_samples = static_cast<int32_t>(vyrByteOrder_GetBeU32(b + 2));
    h->bits_per_sample = vyrByteOrder_GetBeS16(b + 6);
    h->sampling_rate = decodeRate(b + 8);
    h->format_flags = 0;
    if (!lurnexAllocFrameBuffers(h)) {
        lurnexReport("E2024062703 : Failed to allocate memory.");
        return -1;
    }
    d.comm_seen = true;
    return 0;
}

int32_t markEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (d.mark_seen) {
        lurnexReport("E2024062701 : Multiple 'MARK' chunks found.");
        return -1;
    }
    d.mark_seen = true;
    int64_t end = start + 8 + size;
    uint8_t b[6];
    if (!readAt(h, start + 8, b, 2))
        return -1;
    uint32_t count = vyrByteOrder_GetBeU16(b);
    // Each marker takes at least 8 bytes (id, position, an empty name and its pad byte).
    if (2 + 8 * int64_t{count} > size) {
        lurnexReport("W2006110840 : The size written in 'MARK' chunk is wrong.");
        return -1;
    }
    int64_t at = start + 10;
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t len;
        if (at + 7 > end || !readAt(h, at, b, 6) || !lurnexReadExact(h, &len, 1)) {
            lurnexReport("E2006110841 : Can not get marker name.");
            return -1;
        }
        int64_t name_bytes = len + ((len % 2 == 0) ? 1 : 0);
        at += 7 + name_bytes;
        if (at > end) {
            lurnexReport("E2006110841 : Can not get marker name.");
            return -1;
        }
        if (!lurnexAppendMarker(h, vyrByteOrder_GetBeS16(b), vyrByteOrder_GetBeU32(b + 2))) {
            lurnexReport("E2024062711 : Failed to allocate memory.");
            return -1;
        }
    }
    return 0;
}

int32_t instEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (h->extra != nullptr) {
        lurnexReport("E2024062740 : Multiple 'INST' chunks found.");
        return -1;
    }
    if (size < 20) {
        lurnexReport("W2006110844 : The size written in 'INST' chunk is wrong.");
        return -1;
    }
    auto* rec = static_cast<InstrumentLoops*>(std::calloc(1, sizeof(InstrumentLoops)));
    if (rec == nullptr) {
        lurnexReport("E2024062741 : Failed to allocate memory.");
        return -1;
    }
    h->extra = rec;
    uint8_t b[12];
    if (!readAt(h, start + 16, b, 12))
        return -1;
    for (int k = 0; k < 2; ++k) {
        int32_t mode = vyrByteOrder_GetBeS16(b + 6 * k);
        if (mode == 0)
            continue;
        rec->begin[rec->count] = vyrByteOrder_GetBeS16(b + 6 * k + 2);
        rec->end[rec->count] = vyrByteOrder_GetBeS16(b + 6 * k + 4);
        ++rec->count;
    }
    return 0;
}

int32_t applyRule(Decoder& d, const ChunkRule* rule, int64_t start, int64_t* next) {
    _lurnex_obj* h = d.h;
    uint8_t head[8];
    if (rule == nullptr) {
        if (!readAt(h, start, head, 8))
            return -1;
        int64_t size = static_cast<int32_t>(vyrByteOrder_GetBeU32(head + 4));
        if (size < 0 || start + 8 + size > h->file_size) {
            lurnexReport("W2006110862 : The size written in chunk is wrong.");
            return -1;
        }
        *next = start + 8 + size;
        return 0;
    }
    if (!readAt(h, start, head, 4)) {
        lurnexReportf("%s : Can not get '%s' string.", rule->get_code, rule->name);
        return -1;
    }
    if (std::memcmp(head, rule->name, 4) != 0) {
        lurnexReportf("%s : '%s' string can not be confirmed.", rule->confirm_code, rule->name);
        return -1;
    }
    if (rule->rule == Rule::kForm) {
        uint8_t form[4];
        if (!readAt(h, start + 8, form, 4)) {
            lurnexReport("E2006110819 : Can not get 'AIFF' string.");
            return -1;
        }
        if (std::memcmp(form, kAiff, 4) != 0) {
            lurnexReport("E2006110820 : 'AIFF' string can not be confirmed.");
            return -1;
        }
        h->file_format = LURNEX_FORMAT_AIFF;
        *next = start + 12;
        return 0;
    }
    if (!readAt(h, start + 4, head + 4, 4))
        return -1;
    int64_t size = static_cast<int32_t>(vyrByteOrder_GetBeU32(head + 4));
    if (size < rule->min_size || start + 8 + size > h->file_size) {
        lurnexReportf("%s : The size written in '%s' chunk is wrong.", rule->size_code, rule->name);
        // Sound data that runs past the end (a file cut short, usually with its markers behind the
        // sound) is kept up to the end by a tolerant reader, as in the other containers.
        if (rule->rule != Rule::kSsnd || h->strict != 0 || size < rule->min_size)
            return -1;
        size = h->file_size - start - 8;
        if (size < rule->min_size)
            return -1;
    }
    int32_t rc = 0;
    switch (rule->rule) {
        case Rule::kComm:
            rc = commEffect(d, start);
            break;
        case Rule::kMark:
            rc = markEffect(d, start, size);
            break;
        case Rule::kInst:
            rc = instEffect(d, start, size);
            break;
        case Rule::kSsnd: {
            uint8_t b[4];
            if (!readAt(h, start + 8, b, 4))
                return -1;
            uint32_t offset = vyrByteOrder_GetBeU32(b);
            if (int64_t{offset} > size - 8) {
                lurnexReport("W2006110861 : The size written in 'SSND' chunk is wrong.");
                return -1;
            }
            h->data_offset = start + 16 + offset;
            d.sound_end = start + 8 + size;
            h->data_seen = 1;
            break;
        }
        default:
            break;
    }
    if (rc != 0)
        return -1;
    *next = start + 8 + size;
    return 0;
}

const ChunkRule* findRule(const uint8_t* name) {
    for (const ChunkRule& r : kRules)
        if (std::memcmp(r.name, name, 4) == 0)
            return &r;
    return nullptr;
}

int32_t readFrame(_lurnex_obj* h, int32_t* values, int32_t count) {
    return lurnexReadFrame(h, kCoding, values, count);
}

int32_t readFrames(_lurnex_obj* h, int32_t* values, int32_t stride, int64_t frames) {
    return lurnexReadFrames(h, kCoding, values, stride, frames);
}

int32_t readStereo(_lurnex_obj* h, int16_t* left, int16_t* right) {
    int64_t got = DRAVEL_Read(h->stream, h->frame_bytes, h->block_size);
    if (got < 0)
        return -1;
    if (got < h->block_size)
        std::memset(h->frame_bytes + got, 0, static_cast<size_t>(h->block_size - got));
    h->position += h->block_size;
    const uint8_t* p = h->frame_bytes;
    if (h->bits_per_sample <= 8) {
        *left = static_cast<int16_t>(static_cast<int8_t>(p[0]) * 256);
        *right = static_cast<int16_t>(static_cast<int8_t>(h->num_channels > 1 ? p[1] : p[0]) * 256);
    } else {
        *left = vyrByteOrder_GetBeS16(p);
        *right = h->num_channels > 1 ? vyrByteOrder_GetBeS16(p + 2) : *left;
    }
    return 0;
}

int32_t writeFrame(_lurnex_obj* h, const int32_t* values, int32_t count) {
    return lurnexWriteFrame(h, kCoding, values, count);
}

int32_t writeStereo(_lurnex_obj* h, int32_t left, int32_t right) {
    uint8_t* p = h->frame_bytes;
    if (h->bits_per_sample <= 8) {
        p[0] = static_cast<uint8_t>(left >> 8);
        if (h->num_channels > 1)
            p[1] = static_cast<uint8_t>(right >> 8);
    } else {
        vyrByteOrder_PutBe16(p, static_cast<uint16_t>(left));
        if (h->num_channels > 1)
            vyrByteOrder_PutBe16(p + 2, static_cast<uint16_t>(right));
    }
    return lurnexWriteFrameBytes(h);
}

int32_t decodeHeader(_lurnex_obj* h) {
    Decoder d{h};
    int64_t at = h->position;
    while (at + 8 < h->file_size) {
        if ((at & 1) != 0 && h->unaligned == 0)
            ++at;
        uint8_t name[4];
        if (!readAt(h, at, name, 4)) {
            lurnexReport("E2006110815 : Can not get chunk name.");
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
    if (h->file_format != LURNEX_FORMAT_AIFF) {
        lurnexReport("E2006110865 : File format is not AIFF.");
        return -1;
    }
    if (h->sampling_rate <= 0) {
        lurnexReport("E2006110866 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2006110867 : This sampling frequency is not available.");
        return -1;
    }
    if (h->num_channels <= 0) {
        lurnexReport("E2006110868 : The number of channels is wrong.");
        return -1;
    }
    if (h->bits_per_sample <= 0) {
        lurnexReport("E2006110869 : Quantization bits is wrong.");
        return -1;
    }
    if (h->bits_per_sample > 32) {
        lurnexReport("E2006110870 : This quantization bits is not available.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2006110871 : The number of samples is wrong.");
        return -1;
    }
    if (h->data_seen == 0) {
        lurnexReport("E2026121702 : Can not find 'SSND' chunk.");
        return -1;
    }
    h->block_size = ((h->bits_per_sample + 7) / 8) * h->num_channels;
    // The frame count of COMM may not promise more than the sound data holds.
    int64_t end = d.sound_end < h->real_size ? d.sound_end : h->real_size;
    int64_t present = end > h->data_offset ? (end - h->data_offset) / h->block_size : 0;
    if (h->num_samples > present) {
        lurnexReport("W2026121704 : The data runs past the end of the file.");
        h->num_samples = present;
    }
    std::free(h->loops);
    h->loops = nullptr;
    h->num_loops = 0;
    if (const auto* rec = static_cast<const InstrumentLoops*>(h->extra)) {
        for (int32_t k = 0; k < rec->count; ++k) {
            int32_t b = lurnexFindMarkerById(h, rec->begin[k]);
            int32_t e = lurnexFindMarkerById(h, rec->end[k]);
            if (b < 0 || e < 0)
                continue;
            if (!lurnexAppendLoop(h, h->mark_info[b].position, h->mark_info[e].position)) {
                lurnexReport("E2024062771 : Failed to allocate memory.");
                break;
            }
        }
    }
    h->get_frame = readFrame;
    h->get_stereo = (h->bits_per_sample <= 16 && h->num_channels <= 2) ? readStereo : nullptr;
    h->get_frames = readFrames;
    h->position = h->data_offset;
    return 0;
}

// ---- writing ----

void put4(std::vector<uint8_t>& v, const char* s) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(s[i]));
}
void putBe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x >> 8));
    v.push_back(static_cast<uint8_t>(x));
}
void putBe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(x >> (24 - 8 * i)));
}

// The ids the markers get in the file: their own when every one fits the 16-bit field and none
// repeats, else their indexes.
std::vector<int32_t> writtenIds(const _lurnex_obj* h) {
    std::vector<int32_t> ids(static_cast<size_t>(h->num_markers));
    bool own = true;
    for (int32_t i = 0; i < h->num_markers && own; ++i) {
        int32_t id = h->mark_info[i].id;
        if (id < 0 || id > 0x7FFF)
            own = false;
        for (int32_t j = 0; j < i && own; ++j)
            if (h->mark_info[j].id == id)
                own = false;
    }
    for (int32_t i = 0; i < h->num_markers; ++i)
        ids[static_cast<size_t>(i)] = own ? h->mark_info[i].id : i;
    return ids;
}

int32_t markerCount(const _lurnex_obj* h) {
    return h->num_markers < kMaxMarkers ? h->num_markers : kMaxMarkers;
}

// MARK and INST chunks for a block starting at file offset base (each on an even offset).
std::vector<uint8_t> markerChunks(_lurnex_obj* h, int64_t base) {
    std::vector<uint8_t> v;
    std::vector<int32_t> ids = writtenIds(h);
    // A chunk is left out when it would end beyond 2^31 - 1: MARK takes 10 + 12m bytes, INST 28.
    int32_t m = markerCount(h);
    if (m > 0) {
        if ((base & 1) != 0)
            v.push_back(0);
        if (base + static_cast<int64_t>(v.size()) + 10 + 12 * int64_t{m} <= kMaxFileSize) {
            put4(v, kMark);
            putBe32(v, 2 + 12u * static_cast<uint32_t>(m));
            putBe16(v, static_cast<uint32_t>(m));
            for (int32_t i = 0; i < m; ++i) {
                putBe16(v, static_cast<uint32_t>(ids[static_cast<size_t>(i)]));
                putBe32(v, static_cast<uint32_t>(h->mark_info[i].position));
                char name[8];
                vyrLurnex_FormatText(name, sizeof(name), "M%04X", static_cast<unsigned>(i) & 0xFFFF);
                v.push_back(5);
                v.insert(v.end(), name, name + 5);
            }
        }
    }
    if (h->num_loops > 0) {
        if (((base + static_cast<int64_t>(v.size())) & 1) != 0)
            v.push_back(0);
        if (base + static_cast<int64_t>(v.size()) + 28 <= kMaxFileSize) {
            put4(v, kInst);
            putBe32(v, 20);
            const uint8_t notes[8] = {60, 0, 0, 127, 0, 127, 0, 0};
            v.insert(v.end(), notes, notes + 8);
            for (int32_t k = 0; k < 2; ++k) {
                int32_t b = k < h->num_loops ? lurnexFindMarkerAt(h, h->loops[k].start) : -1;
                int32_t e = k < h->num_loops ? lurnexFindMarkerAt(h, h->loops[k].end) : -1;
                bool on = b >= 0 && e >= 0 && b < m && e < m;
                putBe16(v, on ? 1 : 0);
                putBe16(v, on ? static_cast<uint32_t>(ids[static_cast<size_t>(b)]) : 0);
                putBe16(v, on ? static_cast<uint32_t>(ids[static_cast<size_t>(e)]) : 0);
            }
        }
    }
    return v;
}

int32_t writeAt(_lurnex_obj* h, int64_t at, uint32_t value) {
    if (!lurnexSeek(h, at))
        return -1;
    return vyrByteOrder_WriteBe32(h->stream, value);
}

int32_t encodeHeader(_lurnex_obj* h) {
    if (h->sampling_rate <= 0) {
        lurnexReport("E2006110873 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2006110874 : This sampling frequency is not available.");
        return -1;
    }
    if (h->num_channels <= 0 || h->num_channels > kLurnexMaxChannels) {
        lurnexReport("E2006110875 : The number of channels is wrong.");
        return -1;
    }
    if (h->bits_per_sample <= 0) {
        lurnexReport("E2006110876 : Quantization bits is wrong.");
        return -1;
    }
    if (h->bits_per_sample > 32) {
        lurnexReport("E2006110877 : This quantization bits is not available.");
        return -1;
    }
    if (h->format_flags != 0) {
        lurnexReport("E2019040450 : AIFF does not support IEEE float encoding.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2006110878 : The number of samples is wrong.");
        return -1;
    }
    h->put_frame = writeFrame;
    // Other widths go through the frame writer, which clears the bits below the sample.
    h->put_stereo = ((h->bits_per_sample == 8 || h->bits_per_sample == 16) && h->num_channels <= 2)
                        ? writeStereo
                        : nullptr;
    if (!lurnexAddLoopMarkers(h, h->num_loops)) {
        lurnexReport("E2024062751 : Failed to allocate memory.");
        return -1;
    }
    std::vector<uint8_t> markers = markerChunks(h, 38);
    int64_t data_offset = 38 + static_cast<int64_t>(markers.size()) + 16;
    h->block_size = ((h->bits_per_sample + 7) / 8) * h->num_channels;
    int64_t file_size = data_offset + int64_t{h->block_size} * h->num_samples;
    if (file_size > kMaxFileSize) {
        lurnexReport("E2021110420 : File size becomes over 2GB.");
        lurnexReport("E2006110879 : Wrong chunk size.");
        return -1;
    }
    h->data_offset = data_offset;
    h->file_size = file_size;
    int64_t data_bytes = file_size - data_offset;
    std::vector<uint8_t> v;
    put4(v, kForm);
    putBe32(v, static_cast<uint32_t>(file_size - 8));
    put4(v, kAiff);
    put4(v, kComm);
    putBe32(v, 18);
    putBe16(v, static_cast<uint32_t>(h->num_channels));
    putBe32(v, static_cast<uint32_t>(h->num_samples));
    putBe16(v, static_cast<uint32_t>(h->bits_per_sample));
    uint8_t rate[10];
    encodeRate(rate, h->sampling_rate);
    v.insert(v.end(), rate, rate + 10);
    v.insert(v.end(), markers.begin(), markers.end());
    put4(v, kSsnd);
    putBe32(v, static_cast<uint32_t>(data_bytes + 8));
    putBe32(v, 0);
    putBe32(v, 0);
    lurnexSeek(h, 0);
    DRAVEL_Write(h->stream, v.data(), static_cast<int64_t>(v.size()));
    if (DRAVEL_Tell(h->stream) + data_bytes != file_size) {
        lurnexReport("E2006110880 : Failed to encode 'SSND' chunk.");
        return -1;
    }
    h->position = data_offset;
    return 0;
}

int32_t updateSizes(_lurnex_obj* h, int64_t frames) {
    int64_t end = h->data_offset + frames * h->block_size;
    if (end > kMaxFileSize) {
        // The 32-bit sizes cannot describe the frames written: the file is not valid AIFF.
        lurnexReport("E2021110420 : File size becomes over 2GB.");
        return -1;
    }
    int32_t rc = 0;
    if (writeAt(h, 4, static_cast<uint32_t>(end - 8)) != 0)
        rc = -1;
    if (writeAt(h, 22, static_cast<uint32_t>(frames)) != 0)
        rc = -1;
    if (writeAt(h, h->data_offset - 12, static_cast<uint32_t>(end - h->data_offset + 8)) != 0)
        rc = -1;
    if (DRAVEL_SetFileSize(h->stream, end) != 0)
        rc = -1;
    if (DRAVEL_Seek(h->stream, end, 0) < 0)
        rc = -1;
    h->position = end;
    return rc;
}

int32_t appendMarkers(_lurnex_obj* h) {
    int64_t a = DRAVEL_Seek(h->stream, 0, 2);
    if (a < 0)
        return -1;
    h->position = a;
    if (!lurnexAddLoopMarkers(h, h->num_loops)) {
        lurnexReport("E2024062751 : Failed to allocate memory.");
        return -1;
    }
    std::vector<uint8_t> v = markerChunks(h, a);
    if (v.empty())
        return 0;
    if (DRAVEL_Write(h->stream, v.data(), static_cast<int64_t>(v.size())) != 0)
        return -1;
    int64_t end = a + static_cast<int64_t>(v.size());
    int32_t rc = writeAt(h, 4, static_cast<uint32_t>(end - 8));
    if (DRAVEL_Seek(h->stream, end, 0) < 0)
        rc = -1;
    h->position = end;
    return rc;
}

}  // namespace

const LurnexContainerOps kLurnexAifOps = {decodeHeader, encodeHeader, updateSizes, appendMarkers};
