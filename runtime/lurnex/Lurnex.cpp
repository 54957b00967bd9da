// The Lurnex API unit: library state, opening, creating, closing and the handle's facts.
#include "runtime/lurnex/Lurnex.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "runtime/lurnex/Dravel.h"
#include "runtime/lurnex/LurnexObj.h"
#include "runtime/lurnex/LurnexReport.h"

namespace {

int32_t g_use_count = 0;
uint32_t g_strict = 0;
const char* g_banner = nullptr;
char g_banner_text[96];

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

void nullReport(const char* code) {
    lurnexReportf("%s : NULL pointer is passed.", code);
}

void destroyHandle(_lurnex_obj* h) {
    if (h->stream != nullptr)
        DRAVEL_Close(h->stream);
    lurnexFreeTables(h);
    std::free(h);
}

// The container a file name asks for: the three letters after the last dot of the name.
int32_t containerFromName(const char* path) {
    size_t len = std::strlen(path);
    size_t i = len;
    while (i > 0) {
        char c = path[i - 1];
        if (c == '/' || c == '\\')
            return LURNEX_FORMAT_WAV;
        if (c == '.')
            break;
        --i;
    }
    if (i == 0 || len - i < 3)
        return LURNEX_FORMAT_WAV;
    char ext[4];
    for (int k = 0; k < 3; ++k) {
        char c = path[i + k];
        ext[k] = (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
    }
    ext[3] = '\0';
    if (std::strcmp(ext, "AIF") == 0)
        return LURNEX_FORMAT_AIFF;
    if (std::strcmp(ext, "CAF") == 0)
        return LURNEX_FORMAT_CAF;
    return LURNEX_FORMAT_WAV;
}

struct CreateCodes {
    const char* null_code;
    const char* handle_code;
    const char* buffer_code;
    const char* header_code;
};

LurnexHandle createCommon(DravelStream* (*openStream)(const void*, int64_t), const void* target, int64_t size,
                          int32_t rate, int32_t channels, int32_t format_word, int64_t num_samples,
                          int32_t container, const CreateCodes& codes, bool memory) {
    auto* h = static_cast<_lurnex_obj*>(std::calloc(1, sizeof(_lurnex_obj)));
    if (h == nullptr) {
        lurnexReport("E2006110101 : Can not allocate memory.");
        lurnexReportf("%s : Can not create LURNEX handle.", codes.handle_code);
        return nullptr;
    }
    h->stream = openStream(target, size);
    if (h->stream == nullptr) {
        if (memory) {
            lurnexReport("E2006110806 : Can not access memory.");
            lurnexReport("E2006110122 : Can not access memory.");
        } else {
            lurnexReport("E2006110805 : Can not create file.");
            lurnexReport("E2006110118 : Can not create file.");
        }
        destroyHandle(h);
        return nullptr;
    }
    h->mode = 2;
    h->format_flags = static_cast<uint32_t>(format_word) & 0xFFFF0000u;
    h->bits_per_sample = format_word & 0xFFFF;
    h->num_samples = num_samples;
    h->sampling_rate = rate;
    h->num_channels = channels;
    h->file_format = container;
    if (channels > kLurnexMaxChannels) {
        lurnexReportf("E2026121712 : The number of channels is over the limit of %d.", kLurnexMaxChannels);
        destroyHandle(h);
        return nullptr;
    }
    if (!lurnexAllocFrameBuffers(h)) {
        lurnexReportf("%s : Failed to allocate memory.", codes.buffer_code);
        destroyHandle(h);
        return nullptr;
    }
    const LurnexContainerOps* ops = opsFor(container);
    if (ops == nullptr)
        lurnexReport("E2006110892 : Illegal file format.");
    if (ops == nullptr || ops->encode_header(h) != 0) {
        lurnexReportf("%s : Can not create file header.", codes.header_code);
        destroyHandle(h);
        return nullptr;
    }
    if (DRAVEL_Seek(h->stream, h->position, 0) < 0) {
        lurnexReportf("%s : Can not create file header.", codes.header_code);
        destroyHandle(h);
        return nullptr;
    }
    return h;
}

DravelStream* createFileStream(const void* path, int64_t) {
    return DRAVEL_Create(static_cast<const char*>(path));
}
DravelStream* openMemoryStream(const void* memory, int64_t size) {
    return DRAVEL_OpenMemory(const_cast<void*>(memory), size);
}

bool printable4(const uint8_t* n) {
    for (int i = 0; i < 4; ++i)
        if (n[i] < 0x20 || n[i] > 0x7E)
            return false;
    return true;
}

// The effective size of a RIFF or FORM file: the declared size when it matches the file, else
// what the chunks themselves say. -1 when a strict handle finds them in disagreement.
int64_t effectiveSize(_lurnex_obj* h, const uint8_t* id, int64_t real) {
    bool riff = std::memcmp(id, "RIFF", 4) == 0;
    bool form = std::memcmp(id, "FORM", 4) == 0;
    if (!riff && !form)
        return real;
    uint8_t b[4] = {0, 0, 0, 0};
    lurnexSeek(h, 4);
    lurnexReadExact(h, b, 4);
    uint32_t field = riff ? (b[0] | (uint32_t{b[1]} << 8) | (uint32_t{b[2]} << 16) | (uint32_t{b[3]} << 24))
                          : ((uint32_t{b[0]} << 24) | (uint32_t{b[1]} << 16) | (uint32_t{b[2]} << 8) | b[3]);
    int64_t e = int64_t{field} + 8;
    if (e == real)
        return real;
    int64_t at = 12;
    int64_t f = 12;
    for (;;) {
        if (at & 1)
            ++at;
        if (at + 8 > real)
            break;
        uint8_t head[8];
        if (!lurnexSeek(h, at) || !lurnexReadExact(h, head, 8) || !printable4(head))
            break;
        uint32_t size =
            riff
                ? (head[4] | (uint32_t{head[5]} << 8) | (uint32_t{head[6]} << 16) | (uint32_t{head[7]} << 24))
                : ((uint32_t{head[4]} << 24) | (uint32_t{head[5]} << 16) | (uint32_t{head[6]} << 8) |
                   head[7]);
        f = at + 8 + size;
        at = f;
    }
    if (f == real || f == e)
        return f;
    int64_t diff = e > f ? e - f : f - e;
    if (diff > 1) {
        if (h->strict != 0) {
            lurnexReport("E2006110801 : The size written in header is not same as actual file size.");
            return -1;
        }
        int64_t m = e < real ? e : real;
        return f < m ? f : m;
    }
    return e < f ? e : f;
}

int32_t runDecoder(_lurnex_obj* h) {
    const LurnexContainerOps* ops = opsFor(h->identifier);
    return ops->decode_header(h);
}

// Identification, size check and the container's decoder (with the unaligned second pass).
int32_t decodeHeader(_lurnex_obj* h) {
    uint8_t id[4];
    if (!lurnexSeek(h, 0) || !lurnexReadExact(h, id, 4)) {
        lurnexReport("E2006110882 : Can not get the file identifier.");
        return -1;
    }
    if (std::memcmp(id, "RIFF", 4) == 0 || std::memcmp(id, "BW64", 4) == 0 ||
        std::memcmp(id, "RF64", 4) == 0) {
        h->identifier = 1;
        h->endian = 1;
    } else if (std::memcmp(id, "FORM", 4) == 0) {
        h->identifier = 2;
        h->endian = 2;
    } else if (std::memcmp(id, "caff", 4) == 0) {
        h->identifier = 3;
        h->endian = 2;
    } else {
        lurnexReport("E2006110883 : Can not confirm the file identifier.");
        return -1;
    }
    int64_t size = effectiveSize(h, id, h->real_size);
    if (size < 0)
        return -1;
    h->file_size = size;
    h->position = 0;
    if (runDecoder(h) == 0)
        return 0;
    if (h->strict != 0 || h->identifier == 3)
        return -1;
    lurnexFreeTables(h);
    h->position = 0;
    h->unaligned = 1;
    h->format_seen = 0;
    h->data_seen = 0;
    h->format_flags = 0;
    h->sampling_rate = h->num_channels = h->bits_per_sample = h->block_size = 0;
    h->num_samples = 0;
    h->data_offset = 0;
    if (runDecoder(h) != 0)
        return -1;
    lurnexReport("W2020112601 : Invalid format. Chunks should be aligned on 2-byte boundaries.");
    return 0;
}

LurnexHandle openCommon(DravelStream* stream, int64_t size, bool memory) {
    auto* h = static_cast<_lurnex_obj*>(std::calloc(1, sizeof(_lurnex_obj)));
    if (h == nullptr) {
        lurnexReport("E2006110101 : Can not allocate memory.");
        lurnexReport(memory ? "E2006110129 : Can not create LURNEX handle."
                            : "E2006110125 : Can not create LURNEX handle.");
        DRAVEL_Close(stream);
        return nullptr;
    }
    h->stream = stream;
    h->mode = 1;
    h->strict = g_strict;
    h->real_size = size;
    h->file_size = size;
    if (decodeHeader(h) != 0) {
        lurnexReport(memory ? "E2006110131 : Can not decode file header."
                            : "E2006110127 : Can not decode file header.");
        destroyHandle(h);
        return nullptr;
    }
    DRAVEL_Seek(h->stream, h->position, 0);
    return h;
}

}  // namespace

int32_t LURNEX_Initialize(const LurnexConfig* config) {
    std::snprintf(g_banner_text, sizeof(g_banner_text), "\nLURNEX/PCx64 Ver.3.48 Build:%s %s\n", __DATE__,
                  __TIME__);
    g_banner = g_banner_text;
    if (g_use_count++ == 0) {
        int32_t encoding = config != nullptr ? config->path_encoding : 0;
        DRAVEL_Initialize(&encoding);
        g_strict = (config != nullptr && config->strict_check != 0) ? 1u : 0u;
    }
    return 0;
}

int32_t LURNEX_Finalize(void*) {
    if (g_use_count > 0 && --g_use_count == 0)
        DRAVEL_Finalize(nullptr);
    return 0;
}

int32_t LURNEX_GetUseCount() {
    return g_use_count;
}

const char* LURNEX_GetVersionString() {
    return g_banner;
}

LurnexHandle LURNEX_Create(const char* path, int32_t sampling_rate, int32_t num_channels, int32_t format_word,
                           int64_t num_samples) {
    if (path == nullptr) {
        nullReport("E2006110112");
        return nullptr;
    }
    static const CreateCodes codes = {"E2006110112", "E2006110117", "E2024062701", "E2006110119"};
    return createCommon(createFileStream, path, 0, sampling_rate, num_channels, format_word, num_samples,
                        containerFromName(path), codes, false);
}

LurnexHandle LURNEX_CreateWithFormat(const char* path, int32_t sampling_rate, int32_t num_channels,
                                     int32_t format_word, int64_t num_samples, int32_t container) {
    if (path == nullptr) {
        nullReport("E2006110116");
        return nullptr;
    }
    static const CreateCodes codes = {"E2006110116", "E2006110117", "E2024062701", "E2006110119"};
    return createCommon(createFileStream, path, 0, sampling_rate, num_channels, format_word, num_samples,
                        container, codes, false);
}

LurnexHandle LURNEX_CreateOnMemory(void* memory, int32_t block_size, int32_t sampling_rate,
                                   int32_t num_channels, int32_t format_word, int32_t num_samples,
                                   int32_t container) {
    if (memory == nullptr) {
        nullReport("E2006110120");
        return nullptr;
    }
    static const CreateCodes codes = {"E2006110120", "E2006110121", "E2024062702", "E2006110123"};
    return createCommon(openMemoryStream, memory, block_size, sampling_rate, num_channels, format_word,
                        num_samples, container, codes, true);
}

LurnexHandle LURNEX_Open(const char* path) {
    if (path == nullptr) {
        nullReport("E2006110124");
        return nullptr;
    }
    DravelStream* s = DRAVEL_Open(path);
    if (s == nullptr) {
        lurnexReport("E2006110802 : Can not open file.");
        lurnexReport("E2006110126 : Can not open file.");
        return nullptr;
    }
    int64_t size = DRAVEL_GetFileSize(s);
    if (size <= 12) {
        lurnexReport("E2006110803 : File size is too small.");
        lurnexReport("E2006110126 : Can not open file.");
        DRAVEL_Close(s);
        return nullptr;
    }
    return openCommon(s, size, false);
}

LurnexHandle LURNEX_OpenRefMem(const void* image, int32_t size) {
    if (image == nullptr) {
        nullReport("E2006110128");
        return nullptr;
    }
    DravelStream* s = size >= 0 ? DRAVEL_OpenMemory(const_cast<void*>(image), size) : nullptr;
    if (s == nullptr) {
        lurnexReport("E2006110804 : Can not access memory.");
        lurnexReport("E2006110130 : Can not access memory.");
        return nullptr;
    }
    return openCommon(s, size, true);
}

int32_t LURNEX_Close(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110132");
        return -1;
    }
    int32_t rc = 0;
    if (h->mode == 2) {
        const LurnexContainerOps* ops = opsFor(h->file_format);
        // The file records the frames really written (or the count set explicitly).
        int64_t frames = h->frames_written;
        if (ops->update_sizes(h, frames) != 0)
            rc = -1;
        h->num_samples = frames;
        if (h->header_rewritten == 0 && (h->num_markers > 0 || h->num_loops > 0)) {
            if (ops->append_markers(h) != 0)
                rc = -1;
        }
        if (DRAVEL_GetError(h->stream) != 0)
            rc = -1;
    }
    if (DRAVEL_Close(h->stream) != 0 && h->mode == 2)
        rc = -1;
    h->stream = nullptr;
    if (rc != 0)
        lurnexReport("E2026121711 : The file could not be written completely.");
    lurnexFreeTables(h);
    std::free(h);
    return rc;
}

int32_t LURNEX_GetSamplingRate(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110138");
        return -1;
    }
    return h->sampling_rate;
}
int32_t LURNEX_GetNumChannels(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110139");
        return -1;
    }
    return h->num_channels;
}
int32_t LURNEX_GetBitsPerSample(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110140");
        return -1;
    }
    return h->bits_per_sample;
}
int64_t LURNEX_GetNumSamples(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110141");
        return -1;
    }
    return h->num_samples;
}
int64_t LURNEX_GetFileSize(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110142");
        return -1;
    }
    return h->file_size;
}
int32_t LURNEX_GetFileFormat(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110143");
        return -1;
    }
    return h->file_format;
}
int32_t LURNEX_GetEndianType(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2006110144");
        return -1;
    }
    return h->endian;
}
int32_t LURNEX_GetFormatFlags(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2019112000");
        return -1;
    }
    return static_cast<int32_t>(h->format_flags);
}
int64_t LURNEX_GetDataOffset(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2026121801");
        return -1;
    }
    return h->data_offset;
}
int32_t LURNEX_GetChunkAlignment(LurnexHandle h) {
    if (h == nullptr) {
        nullReport("E2020112610");
        return -1;
    }
    return h->unaligned != 0 ? 1 : 2;
}
