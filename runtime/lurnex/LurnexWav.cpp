// RIFF WAVE, RF64 and BW64: the WAV container module of Lurnex.
#include <cstdlib>
#include <cstring>
#include <vector>

#include "runtime/lurnex/LurnexByteOrder.h"
#include "runtime/lurnex/LurnexObj.h"
#include "runtime/lurnex/LurnexReport.h"

namespace {

// Names and identifiers of the format.
constexpr char kRiff[] = "RIFF";
constexpr char kRf64[] = "RF64";
constexpr char kBw64[] = "BW64";
constexpr char kWave[] = "WAVE";
constexpr char kJunk[] = "JUNK";
constexpr char kDs64[] = "ds64";
constexpr char kFmt[] = "fmt ";
constexpr char kFact[] = "fact";
constexpr char kCue[] = "cue ";
constexpr char kSmpl[] = "smpl";
constexpr char kLabl[] = "labl";
constexpr char kData[] = "data";
constexpr uint16_t kTagPcm = 1;
constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr uint32_t kSize32Unknown = 0xFFFFFFFFu;

// Extensible subformats in file byte order and the flags they give.
struct SubFormat {
    uint8_t guid[16];
    uint32_t flags;
};
constexpr SubFormat kSubFormats[] = {
    {{0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71}, 0},
    {{0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80, 0x00, 0x00, 0xaa, 0x00, 0x38, 0x9b, 0x71},
     0x10000},
    {{0x01, 0x00, 0x00, 0x00, 0x21, 0x07, 0xd3, 0x11, 0x86, 0x44, 0xc8, 0xc1, 0xca, 0x00, 0x00, 0x00},
     0x20000},
    {{0x03, 0x00, 0x00, 0x00, 0x21, 0x07, 0xd3, 0x11, 0x86, 0x44, 0xc8, 0xc1, 0xca, 0x00, 0x00, 0x00},
     0x30000},
};

constexpr LurnexSampleCoding kCoding{true, true};

// Deepest LIST nesting followed; deeper lists are skipped like unknown chunks.
constexpr int kMaxListDepth = 4;

struct Ds64Entry {
    char id[4];
    uint64_t size;
};
struct Ds64 {
    uint64_t riff_size;
    uint64_t data_size;
    uint64_t sample_count;
    uint32_t table_length;
    Ds64Entry entries[1];
};

enum class Rule { kRiff, kPad, kFmt, kSkip, kCue, kSmpl, kLabl, kData, kList, kDs64, kGeneric };

struct ChunkRule {
    char name[5];
    Rule rule;
    int32_t min_size;
    const char* get_code;
    const char* confirm_code;
    const char* size_code;
    const char* text;  // the name as the messages quote it
};

constexpr ChunkRule kRules[] = {
    {"RIFF", Rule::kRiff, 0, "E2006110716", "E2006110717", "", "RIFF"},
    {"PAD ", Rule::kPad, 0, "E2006110721", "E2006110722", "W2006110723", "pad "},
    {"fmt ", Rule::kFmt, 16, "E2006110724", "E2006110725", "W2006110726", "fmt "},
    {"fact", Rule::kSkip, 4, "E2006110729", "E2006110730", "W2006110731", "fact"},
    {"cue ", Rule::kCue, 4, "E2006110732", "E2006110733", "W2006110734", "cue "},
    {"plst", Rule::kSkip, 4, "E2006110736", "E2006110737", "W2006110738", "plst"},
    {"adtl", Rule::kSkip, 0, "E2006110739", "E2006110740", "W2006110741", "adtl"},
    {"smpl", Rule::kSmpl, 36, "E2006110742", "E2006110743", "W2006110744", "smpl"},
    {"tlst", Rule::kSkip, 4, "E2006110745", "E2006110746", "W2006110747", "tlst"},
    {"inst", Rule::kSkip, 7, "E2006110748", "E2006110749", "W2006110750", "inst"},
    {"labl", Rule::kLabl, 4, "E2006110751", "E2006110752", "W2006110753", "labl"},
    {"note", Rule::kSkip, 4, "E2006110754", "E2006110755", "W2006110756", "note"},
    {"ltxt", Rule::kSkip, 20, "E2006110757", "E2006110758", "W2006110759", "ltxt"},
    {"file", Rule::kSkip, 8, "E2006110760", "E2006110761", "W2006110762", "file"},
    {"data", Rule::kData, 0, "E2006110763", "E2006110764", "W2006110765", "data"},
    {"LIST", Rule::kList, 4, "E2006110763", "E2006110764", "W2006110765", "LIST"},
    {"RF64", Rule::kRiff, 0, "E2006110716", "E2006110717", "", "RIFF"},
    {"BW64", Rule::kRiff, 0, "E2006110716", "E2006110717", "", "RIFF"},
    {"ds64", Rule::kDs64, 28, "E2024061210", "E2024061211", "W2006110765", "ds64"},
};

struct Decoder {
    _lurnex_obj* h;
    bool cue_seen = false;
    bool smpl_seen = false;
    int depth = 0;
};

const ChunkRule* findRule(const uint8_t* name) {
    for (const ChunkRule& r : kRules)
        if (std::memcmp(r.name, name, 4) == 0)
            return &r;
    return nullptr;
}

Ds64* ds64(_lurnex_obj* h) {
    return static_cast<Ds64*>(h->extra);
}

// The size of a chunk whose 32-bit field says "see ds64".
uint64_t lookUpSize(_lurnex_obj* h, const uint8_t* name) {
    const Ds64* d = ds64(h);
    if (d == nullptr)
        return kSize32Unknown;
    uint64_t v = kSize32Unknown;
    bool found = false;
    if (std::memcmp(name, kRiff, 4) == 0 || std::memcmp(name, kRf64, 4) == 0 ||
        std::memcmp(name, kBw64, 4) == 0) {
        v = d->riff_size;
        found = true;
    } else if (std::memcmp(name, kFact, 4) == 0) {
        v = d->sample_count;
        found = true;
    } else if (std::memcmp(name, kData, 4) == 0) {
        v = d->data_size;
        found = true;
    } else {
        for (uint32_t i = 0; i < d->table_length; ++i) {
            if (std::memcmp(d->entries[i].id, name, 4) == 0) {
                v = d->entries[i].size;
                found = true;
                break;
            }
        }
    }
    if (!found || static_cast<int64_t>(v) <= 0)
        return kSize32Unknown;
    return v;
}

bool readAt(_lurnex_obj* h, int64_t at, void* dst, int64_t n) {
    return lurnexSeek(h, at) && lurnexReadExact(h, dst, n);
}

int32_t chunkLoop(Decoder& d, int64_t start, int64_t limit, bool in_list);

// Effects of the rules: the chunk's header is read and its size checked; body starts at start + 8.
int32_t fmtEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (h->format_seen != 0) {
        lurnexReport("E2026121705 : Multiple 'fmt ' chunks found.");
        return -1;
    }
    uint8_t b[16];
    if (!readAt(h, start + 8, b, 16)) {
        lurnexReport("W2006110726 : The size written in 'fmt ' chunk is wrong.");
        return -1;
    }
    uint16_t tag = vyrByteOrder_GetLeU16(b);
    int32_t channels = vyrByteOrder_GetLeU16(b + 2);
    uint32_t rate = vyrByteOrder_GetLeU32(b + 4);
    uint32_t byte_rate = vyrByteOrder_GetLeU32(b + 8);
    int32_t align = vyrByteOrder_GetLeU16(b + 12);
    int32_t bits = vyrByteOrder_GetLeU16(b + 14);
    uint32_t flags;
    if (tag == kTagExtensible) {
        uint8_t guid[16];
        if (size < 40 || !readAt(h, start + 8 + 24, guid, 16)) {
            lurnexReport("E2022092601 : Can not get GUID of fmt chunk.");
            return -1;
        }
        const SubFormat* found = nullptr;
        for (const SubFormat& s : kSubFormats)
            if (std::memcmp(s.guid, guid, 16) == 0)
                found = &s;
        if (found == nullptr) {
            lurnexReport("E2022092602 : Unrecognizable subformat.");
            return -1;
        }
        flags = found->flags;
    } else if (tag == kTagPcm) {
        flags = 0;
    } else if (tag == kTagFloat) {
        flags = static_cast<uint32_t>(LURNEX_FLAG_FLOAT);
    } else {
        flags = tag;
    }
    if (uint64_t{byte_rate} != uint64_t{rate} * static_cast<uint64_t>(align)) {
        lurnexReport("E2006110727 : Wrong byte rate.");
        return -1;
    }
    if (align != ((bits + 7) / 8) * channels) {
        lurnexReport(
            "E2006110728 : The relations among the block size, the quantization bit and the number of "
            "channels are "
            "not correct.");
        return -1;
    }
    if (channels > kLurnexMaxChannels) {
        lurnexReport("E2006110773 : The number of channels is wrong.");
        return -1;
    }
    if (bits > 32) {
        lurnexReport("E2006110775 : This quantization bits is not available.");
        return -1;
    }
    h->format_flags = flags;
    h->sampling_rate = static_cast<int32_t>(rate > 0x7FFFFFFFu ? 0 : rate);
    h->num_channels = channels;
    h->bits_per_sample = bits;
    h->block_size = align;
    if (!lurnexAllocFrameBuffers(h)) {
        lurnexReport("E2024062705 : Failed to allocate memory.");
        return -1;
    }
    h->format_seen = 1;
    return 0;
}

int32_t cueEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (d.cue_seen) {
        lurnexReport("E2024062703 : Multiple 'cue ' chunks found.");
        return -1;
    }
    d.cue_seen = true;
    uint8_t b[4];
    if (!readAt(h, start + 8, b, 4))
        return -1;
    uint32_t count = vyrByteOrder_GetLeU32(b);
    if (4 + 24 * int64_t{count} > size) {
        lurnexReport("W2006110734 : The size written in 'cue ' chunk is wrong.");
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t p[24];
        if (!lurnexReadExact(h, p, 24)) {
            lurnexReport("E2006110735 : Can not get the chunk name of a marker.");
            return -1;
        }
        int32_t id = static_cast<int32_t>(vyrByteOrder_GetLeU32(p));
        int64_t position = vyrByteOrder_GetLeU32(p + 4);
        int64_t offset = vyrByteOrder_GetLeU32(p + 20);
        if (offset != position)
            position = offset;
        if (!lurnexAppendMarker(h, id, position)) {
            lurnexReport("E2024062713 : Failed to allocate memory.");
            return -1;
        }
    }
    return 0;
}

int32_t smplEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (d.smpl_seen) {
        lurnexReport("E2024062753 : Multiple 'smpl' chunks found.");
        return -1;
    }
    d.smpl_seen = true;
    uint8_t head[36];
    if (!readAt(h, start + 8, head, 36))
        return -1;
    uint32_t count = vyrByteOrder_GetLeU32(head + 28);
    if (36 + 24 * int64_t{count} > size) {
        lurnexReport("W2006110744 : The size written in 'smpl' chunk is wrong.");
        return -1;
    }
    for (uint32_t i = 0; i < count; ++i) {
        uint8_t p[24];
        if (!lurnexReadExact(h, p, 24))
            return -1;
        int64_t s = vyrByteOrder_GetLeU32(p + 8);
        int64_t e = vyrByteOrder_GetLeU32(p + 12);
        if (!lurnexAppendLoop(h, s, e + 1)) {
            lurnexReport("E2024062763 : Failed to allocate memory.");
            return -1;
        }
    }
    return 0;
}

int32_t lablEffect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    uint8_t b[4];
    if (!readAt(h, start + 8, b, 4))
        return -1;
    uint32_t id = vyrByteOrder_GetLeU32(b);
    int64_t len = size - 4;
    char* text = static_cast<char*>(std::malloc(static_cast<size_t>(len) + 1));
    if (text == nullptr) {
        lurnexReport("E2024062872 : Failed to allocate memory.");
        return -1;
    }
    if (!lurnexReadExact(h, text, len)) {
        std::free(text);
        lurnexReport("E2006110751 : Can not get a label name.");
        return -1;
    }
    text[len] = '\0';
    if (!lurnexAppendLabel(h, id, 0, text)) {
        std::free(text);
        lurnexReport("E2024062871 : Failed to allocate memory.");
    }
    return 0;
}

int32_t ds64Effect(Decoder& d, int64_t start, int64_t size) {
    _lurnex_obj* h = d.h;
    if (h->extra != nullptr) {
        lurnexReport("E2024061201 : Multiple 'ds64' chunk found.");
        return -1;
    }
    uint8_t b[28];
    if (!readAt(h, start + 8, b, 28))
        return -1;
    uint32_t length = vyrByteOrder_GetLeU32(b + 24);
    if (size < 28 + 12 * int64_t{length}) {
        lurnexReport("E2024061220 : Table length of 'ds64' chunk is invalid.");
        return -1;
    }
    auto* rec = static_cast<Ds64*>(std::calloc(1, sizeof(Ds64) + sizeof(Ds64Entry) * length));
    if (rec == nullptr) {
        lurnexReport("E2024061221 : Faild to allocate memory.");
        return -1;
    }
    rec->riff_size = vyrByteOrder_GetLeU64(b);
    rec->data_size = vyrByteOrder_GetLeU64(b + 8);
    rec->sample_count = vyrByteOrder_GetLeU64(b + 16);
    rec->table_length = length;
    for (uint32_t i = 0; i < length; ++i) {
        uint8_t e[12];
        if (!lurnexReadExact(h, e, 12)) {
            std::free(rec);
            return -1;
        }
        std::memcpy(rec->entries[i].id, e, 4);
        rec->entries[i].size = vyrByteOrder_GetLeU64(e + 4);
    }
    h->extra = rec;
    return 0;
}

// Applies one rule to the chunk at start; on success the next chunk's offset is in *next.
int32_t applyRule(Decoder& d, const ChunkRule* rule, const uint8_t* name, int64_t start, int64_t limit,
                  int64_t* next) {
    _lurnex_obj* h = d.h;
    uint8_t head[8];
    if (rule == nullptr || (rule->rule == Rule::kList && d.depth >= kMaxListDepth)) {
        if (!readAt(h, start, head, 8)) {
            lurnexReport("E2024061901 : Can not get chunk string.");
            return -1;
        }
        uint64_t size = vyrByteOrder_GetLeU32(head + 4);
        if (size == kSize32Unknown)
            size = lookUpSize(h, name);
        if (static_cast<int64_t>(size) < 0 || static_cast<int64_t>(size) > limit - start - 8) {
            lurnexReport("W2006110767 : The size written in chunk is wrong.");
            return -1;
        }
        *next = start + 8 + static_cast<int64_t>(size);
        return 0;
    }
    if (!readAt(h, start, head, 4)) {
        lurnexReportf("%s : Can not get '%s' string.", rule->get_code, rule->text);
        return -1;
    }
    if (rule->rule == Rule::kRiff) {
        if (std::memcmp(head, kRiff, 4) != 0 && std::memcmp(head, kRf64, 4) != 0 &&
            std::memcmp(head, kBw64, 4) != 0) {
            lurnexReportf("%s : '%s' string can not be confirmed.", rule->confirm_code, rule->text);
            return -1;
        }
        uint8_t form[4];
        if (!readAt(h, start + 8, form, 4)) {
            lurnexReport("E2006110719 : Can not get 'WAVE' string.");
            return -1;
        }
        if (std::memcmp(form, kWave, 4) != 0) {
            lurnexReport("E2006110720 : 'WAVE' string can not be confirmed.");
            return -1;
        }
        h->file_format = LURNEX_FORMAT_WAV;
        *next = start + 12;
        return 0;
    }
    if (std::memcmp(head, rule->name, 4) != 0) {
        lurnexReportf("%s : '%s' string can not be confirmed.", rule->confirm_code, rule->text);
        return -1;
    }
    if (!readAt(h, start + 4, head + 4, 4)) {
        lurnexReportf("%s : The size written in '%s' chunk is wrong.", rule->size_code, rule->text);
        return -1;
    }
    int64_t size;
    if (rule->rule == Rule::kData) {
        uint64_t u = vyrByteOrder_GetLeU32(head + 4);
        if (u == kSize32Unknown)
            u = lookUpSize(h, name);
        size = static_cast<int64_t>(u);
    } else {
        size = static_cast<int32_t>(vyrByteOrder_GetLeU32(head + 4));
    }
    bool fits = size >= rule->min_size && size <= limit - start - 8;
    if (!fits) {
        lurnexReportf("%s : The size written in '%s' chunk is wrong.", rule->size_code, rule->text);
        // Data that runs past the end (a file cut short, a streamed header) is kept up to the end
        // by a tolerant reader.
        if (rule->rule != Rule::kData || h->strict != 0 || size < 0)
            return -1;
        size = limit - start - 8;
        if (size < 0)
            return -1;
    }
    int32_t rc = 0;
    switch (rule->rule) {
        case Rule::kFmt:
            rc = fmtEffect(d, start, size);
            break;
        case Rule::kCue:
            rc = cueEffect(d, start, size);
            break;
        case Rule::kSmpl:
            rc = smplEffect(d, start, size);
            break;
        case Rule::kLabl:
            rc = lablEffect(d, start, size);
            break;
        case Rule::kDs64:
            rc = ds64Effect(d, start, size);
            break;
        case Rule::kData:
            if (h->block_size <= 0) {
                lurnexReport("E2006110766 : Unknown block size.");
                return -1;
            }
            if (h->data_seen == 0) {
                h->data_offset = start + 8;
                h->num_samples = size / h->block_size;
                h->data_seen = 1;
            }
            break;
        case Rule::kList: {
            uint8_t type[4];
            if (!readAt(h, start + 8, type, 4)) {
                lurnexReport("E2006110763 : Can not get 'INFO' string.");
                return -1;
            }
            ++d.depth;
            chunkLoop(d, start + 12, start + 8 + size, true);
            --d.depth;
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

// Walks the chunks from start while a chunk header fits before limit (an empty chunk may end the file). -1 when the decode fails.
int32_t chunkLoop(Decoder& d, int64_t start, int64_t limit, bool in_list) {
    _lurnex_obj* h = d.h;
    int64_t at = start;
    while (at + 8 <= limit) {
        if ((at & 1) != 0 && h->unaligned == 0)
            ++at;
        uint8_t name[4];
        if (!readAt(h, at, name, 4)) {
            lurnexReport("E2006110715 : Can not get chunk name.");
            if (in_list)
                return 0;
            return -1;
        }
        int64_t next = at;
        if (applyRule(d, findRule(name), name, at, limit, &next) != 0) {
            if (in_list)
                return 0;
            if (h->strict != 0)
                return -1;
            break;
        }
        at = next;
    }
    return 0;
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
        *left = static_cast<int16_t>(p[0] * 256 - 32768);
        *right = static_cast<int16_t>((h->num_channels > 1 ? p[1] : p[0]) * 256 - 32768);
    } else {
        *left = vyrByteOrder_GetLeS16(p);
        *right = h->num_channels > 1 ? vyrByteOrder_GetLeS16(p + 2) : *left;
    }
    return 0;
}

int32_t writeFrame(_lurnex_obj* h, const int32_t* values, int32_t count) {
    return lurnexWriteFrame(h, kCoding, values, count);
}

int32_t writeStereo(_lurnex_obj* h, int32_t left, int32_t right) {
    uint8_t* p = h->frame_bytes;
    if (h->bits_per_sample <= 8) {
        p[0] = static_cast<uint8_t>((left >> 8) - 128);
        if (h->num_channels > 1)
            p[1] = static_cast<uint8_t>((right >> 8) - 128);
    } else {
        vyrByteOrder_PutLe16(p, static_cast<uint16_t>(left));
        if (h->num_channels > 1)
            vyrByteOrder_PutLe16(p + 2, static_cast<uint16_t>(right));
    }
    return lurnexWriteFrameBytes(h);
}

int32_t decodeHeader(_lurnex_obj* h) {
    Decoder d{h};
    if (chunkLoop(d, h->position, h->file_size, false) != 0)
        return -1;
    if (h->file_format != LURNEX_FORMAT_WAV) {
        lurnexReport("E2006110770 : File format is not WAVE.");
        return -1;
    }
    if (h->sampling_rate <= 0) {
        lurnexReport("E2006110771 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2006110772 : This sampling frequency is not available.");
        return -1;
    }
    if (h->num_channels <= 0 || h->num_channels > kLurnexMaxChannels) {
        lurnexReport("E2006110773 : The number of channels is wrong.");
        return -1;
    }
    if (h->bits_per_sample <= 0) {
        lurnexReport("E2006110774 : Quantization bits is wrong.");
        return -1;
    }
    if (h->bits_per_sample > 32 || ((h->format_flags & LURNEX_FLAG_FLOAT) != 0 && h->bits_per_sample != 32)) {
        lurnexReport("E2006110775 : This quantization bits is not available.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2006110776 : The number of samples is wrong.");
        return -1;
    }
    if (h->data_seen == 0) {
        lurnexReport("E2026121701 : Can not find 'data' chunk.");
        return -1;
    }
    int64_t present = h->real_size > h->data_offset ? (h->real_size - h->data_offset) / h->block_size : 0;
    if (h->num_samples > present) {
        lurnexReport("W2026121704 : The data runs past the end of the file.");
        h->num_samples = present;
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
void putLe16(std::vector<uint8_t>& v, uint32_t x) {
    v.push_back(static_cast<uint8_t>(x));
    v.push_back(static_cast<uint8_t>(x >> 8));
}
void putLe32(std::vector<uint8_t>& v, uint32_t x) {
    for (int i = 0; i < 4; ++i)
        v.push_back(static_cast<uint8_t>(x >> (8 * i)));
}

// The cue, smpl and labl chunks of the handle's tables, each on an even offset, for a block that
// starts at file offset base.
std::vector<uint8_t> markerChunks(_lurnex_obj* h, int64_t base) {
    std::vector<uint8_t> v;
    auto pad = [&] {
        if (((base + static_cast<int64_t>(v.size())) & 1) != 0)
            v.push_back(0);
    };
    if (h->num_markers > 0) {
        pad();
        put4(v, kCue);
        putLe32(v, 4 + 24u * static_cast<uint32_t>(h->num_markers));
        putLe32(v, static_cast<uint32_t>(h->num_markers));
        for (int32_t i = 0; i < h->num_markers; ++i) {
            // The stored id, so that labels keep pointing at their marker.
            putLe32(v, static_cast<uint32_t>(h->mark_info[i].id));
            putLe32(v, static_cast<uint32_t>(h->mark_info[i].position));
            put4(v, kData);
            putLe32(v, 0);
            putLe32(v, 0);
            putLe32(v, static_cast<uint32_t>(h->mark_info[i].position));
        }
    }
    if (h->num_loops > 0) {
        pad();
        put4(v, kSmpl);
        putLe32(v, 36 + 24u * static_cast<uint32_t>(h->num_loops));
        putLe32(v, 0);
        putLe32(v, 0);
        double period = h->sampling_rate > 0 ? 1000000000.0 / h->sampling_rate : 0.0;
        putLe32(v, static_cast<uint32_t>(period));
        putLe32(v, 60);
        putLe32(v, 0);
        putLe32(v, 0);
        putLe32(v, 0);
        putLe32(v, static_cast<uint32_t>(h->num_loops));
        putLe32(v, 0);
        for (int32_t i = 0; i < h->num_loops; ++i) {
            putLe32(v, static_cast<uint32_t>(i));
            putLe32(v, 0);
            putLe32(v, static_cast<uint32_t>(h->loops[i].start));
            putLe32(v, static_cast<uint32_t>(h->loops[i].end - 1));
            putLe32(v, 0);
            putLe32(v, 0);
        }
    }
    for (int32_t i = 0; i < h->num_labels; ++i) {
        const char* text = h->labels[i].text;
        if (text == nullptr)
            continue;
        size_t len = std::strlen(text);
        pad();
        put4(v, kLabl);
        putLe32(v, static_cast<uint32_t>(len + 5));
        putLe32(v, h->labels[i].id);
        v.insert(v.end(), text, text + len + 1);
    }
    return v;
}

int32_t writeVector(_lurnex_obj* h, const std::vector<uint8_t>& v) {
    return v.empty() ? 0 : DRAVEL_Write(h->stream, v.data(), static_cast<int64_t>(v.size()));
}

// Writes the RIFF (or BW64) size fields for RIFF size r and data size dsize.
int32_t writeSizes(_lurnex_obj* h, int64_t r, int64_t dsize) {
    std::vector<uint8_t> v;
    bool big = r > 0xFFFFFFFFll;
    put4(v, big ? kBw64 : kRiff);
    putLe32(v, big ? kSize32Unknown : static_cast<uint32_t>(r));
    int32_t rc = 0;
    if (!lurnexSeek(h, 0) || writeVector(h, v) != 0)
        rc = -1;
    v.clear();
    put4(v, big ? kDs64 : kJunk);
    putLe32(v, 28);
    uint8_t b[8];
    vyrByteOrder_PutLe64(b, big ? static_cast<uint64_t>(r) : 0);
    v.insert(v.end(), b, b + 8);
    vyrByteOrder_PutLe64(b, big ? static_cast<uint64_t>(dsize) : 0);
    v.insert(v.end(), b, b + 8);
    if (!lurnexSeek(h, 12) || writeVector(h, v) != 0)
        rc = -1;
    v.clear();
    putLe32(v, dsize >= 0xFFFFFFFFll ? kSize32Unknown : static_cast<uint32_t>(dsize));
    if (!lurnexSeek(h, h->data_offset - 4) || writeVector(h, v) != 0)
        rc = -1;
    return rc;
}

int32_t encodeHeader(_lurnex_obj* h) {
    if (h->sampling_rate <= 0) {
        lurnexReport("E2006110778 : Sampling frequency is wrong.");
        return -1;
    }
    if (h->sampling_rate < kLurnexMinRate || h->sampling_rate > kLurnexMaxRate) {
        lurnexReport("E2006110779 : This sampling frequency is not available.");
        return -1;
    }
    if (h->num_channels <= 0 || h->num_channels > kLurnexMaxChannels) {
        lurnexReport("E2006110780 : The number of channels is wrong.");
        return -1;
    }
    if (h->bits_per_sample <= 0) {
        lurnexReport("E2006110781 : Quantization bits is wrong.");
        return -1;
    }
    if (h->bits_per_sample > 32) {
        lurnexReport("E2006110782 : This quantization bits is not available.");
        return -1;
    }
    if ((h->format_flags & LURNEX_FLAG_FLOAT) != 0 && h->bits_per_sample != 32) {
        lurnexReport("E2019040441 : Quantization bits needs to be 32bit for IEEE float encoding.");
        return -1;
    }
    if (h->num_samples < 0) {
        lurnexReport("E2006110783 : The number of samples is wrong.");
        return -1;
    }
    h->put_frame = writeFrame;
    // Other widths go through the frame writer, which clears the bits below the sample.
    h->put_stereo = ((h->bits_per_sample == 8 || h->bits_per_sample == 16) && h->num_channels <= 2)
                        ? writeStereo
                        : nullptr;
    bool ambisonic = (h->format_flags & LURNEX_FLAG_AMBISONICS) != 0;
    int64_t e = ambisonic ? 24 : 0;
    // The header holds the labl chunks too: a rewrite of a handle with labels then keeps the data
    // where the header says it is instead of failing after the header was already overwritten.
    std::vector<uint8_t> markers = markerChunks(h, 72 + e);
    int64_t data_offset = 72 + e + static_cast<int64_t>(markers.size());
    if (data_offset & 1) {
        markers.push_back(0);
        ++data_offset;
    }
    data_offset += 8;
    h->data_offset = data_offset;
    h->block_size = ((h->bits_per_sample + 7) / 8) * h->num_channels;
    h->file_size = data_offset + int64_t{h->block_size} * h->num_samples;
    int64_t data_size = h->file_size - data_offset;

    std::vector<uint8_t> v;
    put4(v, kRiff);
    putLe32(v, static_cast<uint32_t>(h->file_size - 8));
    put4(v, kWave);
    put4(v, kJunk);
    putLe32(v, 28);
    v.insert(v.end(), 28, 0);
    put4(v, kFmt);
    putLe32(v, ambisonic ? 40 : 16);
    uint16_t tag = ambisonic
                       ? kTagExtensible
                       : (h->format_flags == static_cast<uint32_t>(LURNEX_FLAG_FLOAT) ? kTagFloat : kTagPcm);
    putLe16(v, tag);
    putLe16(v, static_cast<uint32_t>(h->num_channels));
    putLe32(v, static_cast<uint32_t>(h->sampling_rate));
    putLe32(v, static_cast<uint32_t>(h->block_size) * static_cast<uint32_t>(h->sampling_rate));
    putLe16(v, static_cast<uint32_t>(h->block_size));
    putLe16(v, static_cast<uint32_t>(h->bits_per_sample));
    if (ambisonic) {
        putLe16(v, 22);
        putLe16(v, 0);
        putLe32(v, 0);
        const SubFormat& s = kSubFormats[(h->format_flags & LURNEX_FLAG_FLOAT) != 0 ? 3 : 2];
        v.insert(v.end(), s.guid, s.guid + 16);
    }
    v.insert(v.end(), markers.begin(), markers.end());
    put4(v, kData);
    putLe32(v, data_size >= 0xFFFFFFFFll ? kSize32Unknown : static_cast<uint32_t>(data_size));
    if (!lurnexSeek(h, 0) && DRAVEL_Tell(h->stream) != 0)
        return -1;
    writeVector(h, v);
    if (DRAVEL_Tell(h->stream) + data_size != h->file_size) {
        lurnexReport("E2006110785 : Failed to encode 'data' chunk.");
        return -1;
    }
    h->position = data_offset;
    return 0;
}

int32_t updateSizes(_lurnex_obj* h, int64_t frames) {
    int64_t data = frames * h->block_size;
    int64_t end = h->data_offset + data;
    int32_t rc = writeSizes(h, end - 8, data);
    if (DRAVEL_SetFileSize(h->stream, end) != 0)
        rc = -1;
    int64_t at = DRAVEL_Seek(h->stream, end, 0);
    if (at < 0)
        rc = -1;
    h->position = end;
    return rc;
}

int32_t appendMarkers(_lurnex_obj* h) {
    int64_t a = DRAVEL_Seek(h->stream, 0, 2);
    if (a < 0)
        return -1;
    h->position = a;
    std::vector<uint8_t> v = markerChunks(h, a);
    if (writeVector(h, v) != 0)
        return -1;
    int64_t end = a + static_cast<int64_t>(v.size());
    int32_t rc = 0;
    if (end != a)
        rc = writeSizes(h, end - 8, a - h->data_offset);
    if (DRAVEL_Seek(h->stream, end, 0) < 0)
        rc = -1;
    h->position = end;
    return rc;
}

}  // namespace

const LurnexContainerOps kLurnexWavOps = {decodeHeader, encodeHeader, updateSizes, appendMarkers};
