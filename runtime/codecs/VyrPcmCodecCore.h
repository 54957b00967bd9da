// What the WAVE and AIFF codec plug-ins share: the file information a chunk walk collects, the 32-byte
// codec state, and the header step, decode loop and sample conversion they both run. The two plug-ins
// differ only in their chunk walk, byte order, 8-bit coding, the size of the frame they assemble across
// two pieces and their report texts, all carried by a VyrPcmCodecTraits. Internal to the codec layer.
#pragma once

#include <cstdint>

#include "runtime/codecs/VyrVeskCodec.h"

/// What one chunk walk finds. Positions and sizes are 64-bit so that no 32-bit field of a file can
/// overflow them.
struct VyrPcmFileInfo {
    int64_t total_size;      ///< RIFF/FORM size + 8 (0 when no container chunk was seen)
    uint32_t format_tag;     ///< WAVE only
    uint32_t channels;
    uint32_t sampling_rate;
    uint32_t block_align;    ///< WAVE only
    uint32_t bits;
    uint32_t valid_bits;     ///< WAVE_FORMAT_EXTENSIBLE
    uint32_t channel_mask;   ///< WAVE_FORMAT_EXTENSIBLE
    uint32_t sub_format;     ///< first 32 bits of the extensible sub-format identifier
    uint32_t fact_samples;
    int64_t loop_start;      ///< samples
    int64_t loop_length;     ///< samples; 0: no loop
    int64_t data_offset;     ///< bytes from the walk's start to the first sample
    int64_t data_size;       ///< bytes of sample data, never past the container's end
    int64_t loop_start_byte;
    int64_t loop_byte_length;
    // AIFF sustain loop and its markers.
    const uint8_t* marker_data;
    int64_t marker_size;
    int32_t play_mode;
    int32_t begin_marker;
    int32_t end_marker;
};

/// The codec handle of both plug-ins, cleared by Create and Reset. channels is 0 while no header is
/// taken.
struct VyrPcmCodecState {
    int32_t channels;
    int32_t bits;
    int32_t bytes_per_frame;
    int32_t loop_flag;
    int32_t start_sample;
    uint32_t frames_left;
    uint32_t bytes_after_data;
    int32_t sample_format;  ///< 1 integer, 3 float (WAVE); AIFF is always integer
};
static_assert(sizeof(VyrPcmCodecState) == 32, "the WAVE codec state is 32 bytes");

inline constexpr int32_t VYRPCM_SAMPLE_INTEGER = 1;
inline constexpr int32_t VYRPCM_SAMPLE_FLOAT = 3;

struct VyrPcmCodecTraits {
    const char* version;          ///< slot 0's text
    int32_t work_size;            ///< slot 2's size
    int32_t format_kind;          ///< 5 WAVE, 7 AIFF
    char first_letter;            ///< 'R' / 'F': where a header may start
    int32_t min_header_bytes;     ///< the first piece must hold more than this to analyse a header
    int32_t max_frame_bytes;      ///< largest frame assembled across two pieces
    bool big_endian;
    bool unsigned_8bit;           ///< WAVE codes 8-bit samples unsigned
    /// Walks the chunks of data[0, size). 1 when the walk succeeds, else 0; *info is cleared first.
    int32_t (*walk)(const uint8_t* data, int64_t size, VyrPcmFileInfo* info);
    /// The sample format a successful walk decodes as (1 or 3), or 0 when it is refused (WAVE's
    /// extensible sub-formats); `format_refused` is then reported.
    int32_t (*sample_format)(const VyrPcmFileInfo* info);
    const char* cannot_analyze;
    const char* analyze_failed;
    const char* skip_failed;
    const char* format_refused;   ///< may be null when sample_format never refuses
    const char* not_supported;
};

/// Slot 1 for both plug-ins: walks `data` and fills the format record. -2 when the walk fails (or the
/// data is not the codec's, or a frame is larger than the codec assembles); -4 for a bit depth of zero
/// bytes per sample.
int32_t vyrPcmCodec_AnalyzeHeader(const VyrPcmCodecTraits* traits, const void* data, int32_t data_size,
                                  VyrVeskCodecFormat* format, int32_t* header_size);

/// Slot 3 for both plug-ins: clears a state at the 8-aligned start of the work. -2 when it does not fit.
int32_t vyrPcmCodec_Create(void* work, int32_t work_size, VyrVeskCodecHn* codec);

/// Slot 5 for both plug-ins (the shared Decode contract; frame unit 1). Never allocates.
int32_t vyrPcmCodec_Decode(const VyrPcmCodecTraits* traits, VyrPcmCodecState* state, const uint8_t* data1,
                           int32_t size1, const uint8_t* data2, int32_t size2, float* const* outputs,
                           int32_t max_samples, int32_t* consumed, int32_t* produced);

/// Converts `frames` interleaved frames of `channels` samples at `src` into the channel buffers. 0, or
/// -1 for a sample size the codecs do not read (the caller reports it). Any thread.
int32_t vyrPcmCodec_Convert(const VyrPcmCodecTraits* traits, int32_t sample_format, const uint8_t* src,
                            int32_t channels, int32_t bytes_per_sample, int32_t frames, float* const* outputs);

/// Shared slots of both tables.
int32_t vyrPcmCodec_Destroy(VyrVeskCodecHn codec);
int32_t vyrPcmCodec_SetStartSample(VyrVeskCodecHn codec, int32_t sample);
int32_t vyrPcmCodec_Reset(VyrVeskCodecHn codec);
int32_t vyrPcmCodec_SetLoopEnabled(VyrVeskCodecHn codec, int32_t flag);

/// Chunk-walk helpers: fixed-width readers of both byte orders.
inline uint32_t vyrPcm_Le16(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8);
}
inline uint32_t vyrPcm_Le32(const uint8_t* p) {
    return uint32_t{p[0]} | (uint32_t{p[1]} << 8) | (uint32_t{p[2]} << 16) | (uint32_t{p[3]} << 24);
}
inline uint32_t vyrPcm_Be16(const uint8_t* p) {
    return (uint32_t{p[0]} << 8) | uint32_t{p[1]};
}
inline uint32_t vyrPcm_Be32(const uint8_t* p) {
    return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

/// One codec's chunk layout for vyrPcmCodec_WalkChunks.
struct VyrPcmChunkLayout {
    char container[5];  ///< "RIFF" / "FORM"
    char form[5];       ///< the form type the container must name: "WAVE" / "AIFF"
    char sound[5];      ///< the sample-data chunk: "data" / "SSND"
    bool big_endian;    ///< byte order of the chunk sizes
    /// The sample-data chunk at `body` (its size only recorded, the body may run past the bytes): 1 to go
    /// on, 0 to stop the walk, -1 when the file is malformed.
    int32_t (*sound_chunk)(const uint8_t* data, int64_t size, int64_t body, uint32_t chunk, VyrPcmFileInfo* info);
    /// Any other chunk whose body lies inside the bytes (unknown tags included).
    void (*other_chunk)(const uint8_t* tag, const uint8_t* body, uint32_t chunk, VyrPcmFileInfo* info);
};

/// The chunk walk both codecs share: from position 0, each chunk at an even position; the container
/// chunk must name the form type (else 0) and bounds the walk to its own size; a chunk whose body runs
/// past the bytes ends the walk (except the sample-data chunk). *info is cleared first. 1 when the walk
/// ran to its end, 0 when it failed.
int32_t vyrPcmCodec_WalkChunks(const VyrPcmChunkLayout* layout, const uint8_t* data, int64_t size,
                               VyrPcmFileInfo* info);

/// Holds the sample data's size to the end of the container (when a container chunk was seen).
void vyrPcmFileInfo_HoldDataToContainer(VyrPcmFileInfo* info);

/// Derives the loop's byte values, keeping a loop only where it lies inside the sample data: the end is
/// cut at the last frame, and a loop left empty is dropped.
void vyrPcmFileInfo_FinishLoop(VyrPcmFileInfo* info, int64_t bytes_per_frame);

/// Gives `table` through a plug-in's get-interface out place: 0, or -3 for a null out place.
int32_t vyrPcmCodec_GiveTable(const VyrVeskCodecInterface* table, const VyrVeskCodecInterface** out);

/// The operation table of one plug-in, made from its traits (slots 8 to 11 and 13 empty).
template <const VyrPcmCodecTraits& Traits>
struct VyrPcmCodecTable {
    static int32_t GetVersionString(const char** version) {
        if (version != nullptr) {
            *version = Traits.version;
        }
        return 0;
    }
    static int32_t AnalyzeHeader(const void* data, int32_t data_size, const void*, const void*,
                                 VyrVeskCodecFormat* format, int32_t* header_size) {
        return vyrPcmCodec_AnalyzeHeader(&Traits, data, data_size, format, header_size);
    }
    static int32_t CalculateWorkSize(const VyrVeskCodecFormat*, int32_t* work_size) {
        if (work_size == nullptr) {
            return -2;
        }
        *work_size = Traits.work_size;
        return 0;
    }
    static int32_t Create(const VyrVeskCodecFormat*, void* work, int32_t work_size, VyrVeskCodecHn* codec) {
        return vyrPcmCodec_Create(work, work_size, codec);
    }
    static int32_t Decode(VyrVeskCodecHn codec, const void* data1, int32_t size1, const void* data2,
                          int32_t size2, float* const* outputs, int32_t max_samples, int32_t* consumed,
                          int32_t* produced) {
        return vyrPcmCodec_Decode(&Traits, static_cast<VyrPcmCodecState*>(codec),
                                  static_cast<const uint8_t*>(data1), size1, static_cast<const uint8_t*>(data2),
                                  size2, outputs, max_samples, consumed, produced);
    }
    static constexpr VyrVeskCodecInterface kInterface = {
        GetVersionString, AnalyzeHeader, CalculateWorkSize, Create, vyrPcmCodec_Destroy, Decode,
        vyrPcmCodec_SetStartSample, vyrPcmCodec_Reset, nullptr, nullptr, nullptr, nullptr,
        vyrPcmCodec_SetLoopEnabled, nullptr,
    };
};
