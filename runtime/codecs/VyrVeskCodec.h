// The codec plug-in interface: every kind of audio data a runtime voice plays is decoded through a
// fixed table of operations that recognises the data's header, describes the stream in a format record
// and turns stream bytes into 32-bit float samples, one buffer per channel. A player never calls a codec
// directly: it creates a decoder instance (table + codec state) in a work area it owns and drives it
// through the vyrVeskDecoder_ wrappers below.
//
// Writing a plug-in: fill one static VyrVeskCodecInterface (empty slots null) and offer
//     int32_t vyrVeskCodec<Name>_GetInterface(const VyrVeskCodecInterface** table);
// that stores the table's address and gives 0. All slot results are 32-bit signed, 0 is success.
#pragma once

#include <cstdint>
#include <cstring>

#include "runtime/codecs/VyrVeskDecrypterRecord.h"

/// Format kinds a codec writes into VyrVeskCodecFormat::format.
enum : int32_t {
    VYRVESK_CODEC_FORMAT_ZQV = 1,
    VYRVESK_CODEC_FORMAT_KLQ = 3,
    VYRVESK_CODEC_FORMAT_KLQMX = 4,
    VYRVESK_CODEC_FORMAT_WAVE = 5,
    VYRVESK_CODEC_FORMAT_AIFF = 7,
    VYRVESK_CODEC_FORMAT_SOUND_GENERATOR = 10,
    VYRVESK_CODEC_FORMAT_INSTRUMENT = 12,
    /// The record a decoder of an application-attached codec is created with.
    VYRVESK_CODEC_FORMAT_ATTACHED = 0x20002,
};

/// Description of one stream: 17 signed 32-bit fields, cleared to zero before a codec fills it.
/// A sample position maps to the byte offset sample / samplesPerBlock * blockSize + dataOffset.
struct VyrVeskCodecFormat {
    int32_t format;           ///< format kind (VYRVESK_CODEC_FORMAT_*)
    int32_t numChannels;      ///< channels
    int32_t samplingRate;     ///< Hz
    int32_t numSamples;       ///< samples per channel of the whole stream
    int32_t headerSize;       ///< bytes before the first data block
    int32_t dataRate;         ///< Zqv, Klq: bits per second; WAVE, AIFF: bytes per second
    int32_t loopFlag;         ///< -1 when the stream carries a loop, else 0
    int32_t loopStartOffset;  ///< byte offset of the block that holds the loop start
    int32_t loopEndOffset;    ///< byte offset just past the block that holds the loop end
    int32_t loopStartSample;  ///< first sample of the loop
    int32_t loopEndSample;    ///< sample just past the loop
    int32_t dataRequestable;  ///< 1 for stream codecs, else 0
    int32_t volume;           ///< float bits of a header gain (1.0 when absent); see vyrVeskCodecFormat_*Volume
    int32_t dataOffset;       ///< byte offset of the first block
    int32_t blockSize;        ///< bytes per block (all channels)
    int32_t samplesPerBlock;  ///< samples per channel in one block; 0: the stream cannot be positioned
    int32_t seekGranularity;  ///< start positions are rounded down to a multiple of this
};
static_assert(sizeof(VyrVeskCodecFormat) == 17 * 4, "the format record is 17 32-bit fields");

/// The header gain of a format record as a float.
inline float vyrVeskCodecFormat_GetVolume(const VyrVeskCodecFormat* format) {
    float value;
    std::memcpy(&value, &format->volume, sizeof value);
    return value;
}
/// Stores a float header gain into a format record.
inline void vyrVeskCodecFormat_SetVolume(VyrVeskCodecFormat* format, float value) {
    std::memcpy(&format->volume, &value, sizeof value);
}

/// A codec's own state inside its decoder's work area; only the codec looks inside.
typedef void* VyrVeskCodecHn;

/// The 14-slot operation table of a codec plug-in, constant and shared by all its decoders. Sizes and
/// sample counts are 32-bit; the data pointers are read only.
struct VyrVeskCodecInterface {
    /// 0: gives the plug-in's version text (static storage).
    int32_t (*GetVersionString)(const char** version);
    /// 1: recognises the header at the start of `data` and fills *format (cleared by the caller) and
    /// *header_size; -2 when the data is not this codec's or too short. `extra1`, `extra2` are passed
    /// through for attached codecs; the built-in plug-ins ignore them.
    int32_t (*AnalyzeHeader)(const void* data, int32_t data_size, const void* extra1, const void* extra2,
                             VyrVeskCodecFormat* format, int32_t* header_size);
    /// 2: bytes of work area one decoder of this format needs.
    int32_t (*CalculateWorkSize)(const VyrVeskCodecFormat* format, int32_t* work_size);
    /// 3: builds the codec state in the work area (8-byte aligned when called through
    /// vyrVeskDecoder_Create) and gives its handle.
    int32_t (*Create)(const VyrVeskCodecFormat* format, void* work, int32_t work_size, VyrVeskCodecHn* codec);
    /// 4: releases what the codec holds outside its work area.
    int32_t (*Destroy)(VyrVeskCodecHn codec);
    /// 5: consumes stream bytes from two pieces (the second is the wrapped part of a ring and may be
    /// empty) and writes at most `max_samples` samples into each output channel buffer. See the Decode
    /// contract below.
    int32_t (*Decode)(VyrVeskCodecHn codec, const void* data1, int32_t size1, const void* data2, int32_t size2,
                      float* const* outputs, int32_t max_samples, int32_t* consumed, int32_t* produced);
    /// 6: where decoding starts; set before the first block is decoded.
    int32_t (*SetStartSample)(VyrVeskCodecHn codec, int32_t sample);
    /// 7: back to the state before the header (a new stream may follow).
    int32_t (*Reset)(VyrVeskCodecHn codec);
    /// 8: unused; nothing calls it.
    int32_t (*Unused8)(VyrVeskCodecHn codec);
    /// 9: decode past the stream's loop end to the end of the data.
    int32_t (*DisableLoop)(VyrVeskCodecHn codec);
    /// 10: the key material for encrypted data (the player's decrypter, may be null).
    int32_t (*SetDecrypter)(VyrVeskCodecHn codec, VyrVeskDecrypterHn decrypter);
    /// 11: gives an attached codec the key material before its header is analysed.
    int32_t (*PrepareDecrypter)(VyrVeskDecrypterHn decrypter);
    /// 12: whether the data's own loop is honoured (WAVE and AIFF).
    int32_t (*SetLoopEnabled)(VyrVeskCodecHn codec, int32_t flag);
    /// 13: always empty.
    void* reserved13;
};

// The Decode contract shared by all stream codecs:
// - The caller passes the stream from its first byte: the header passes through Decode too. A block
//   that straddles the two pieces is assembled by the codec.
// - A call that finds a header consumes the header (and any bytes before it that cannot start one) and
//   produces no samples; later calls consume whole blocks and produce the samples they hold.
// - A call with fewer samples of room than the codec's unit does nothing and succeeds.
// - Consumed bytes are reported even when no sample is produced; the caller advances by them.
// - A negative result is an error; players accept only 0 and 1 as success.

/// A decoder instance at the first 8-byte boundary of a caller-owned work area, followed by the codec's
/// own work area. It holds nothing besides what the codec's Create takes.
struct VyrVeskDecoder {
    const VyrVeskCodecInterface* codec;
    VyrVeskCodecHn handle;
};

/// Bytes of the instance head in front of the codec's work area.
inline constexpr int32_t VYRVESK_DECODER_HEAD_SIZE = 16;

/// Work size of a decoder: the codec's size (slot 2) rounded up to 8, plus 24 (16 for the instance head,
/// 8 for aligning the area). Returns slot 2's result (*work_size is set only on 0); -2 for a null
/// argument or a codec without slot 2. Any thread.
int32_t vyrVeskDecoder_CalculateWorkSize(const VyrVeskCodecInterface* codec, const VyrVeskCodecFormat* format,
                                         int32_t* work_size);

/// Creates a decoder in `work` (`work_size` bytes, caller-owned, outlives the decoder): clears the area,
/// aligns it to 8, and builds the codec's state 16 bytes past the aligned start. *decoder is null until
/// it succeeds. Returns 0, a non-zero result of slot 2 or 3 unchanged, or -2 for null arguments and
/// for a work area too small for the aligned head and the codec's size (then nothing is built). A
/// failed create leaves the area cleared; nothing needs undoing. Any thread.
int32_t vyrVeskDecoder_Create(const VyrVeskCodecInterface* codec, const VyrVeskCodecFormat* format, void* work,
                              int32_t work_size, VyrVeskDecoder** decoder);

/// Slot 4: releases what the codec holds outside the work area (the caller then reuses the area).
/// 0 for an empty slot; -2 for null.
int32_t vyrVeskDecoder_Destroy(VyrVeskDecoder* decoder);

/// Slot 5 with the arguments passed through; -1 for an empty slot, -2 for null. Thread of the voice.
int32_t vyrVeskDecoder_Decode(VyrVeskDecoder* decoder, const void* data1, int32_t size1, const void* data2,
                              int32_t size2, float* const* outputs, int32_t max_samples, int32_t* consumed,
                              int32_t* produced);

/// Slot 7; -1 when the slot is empty.
int32_t vyrVeskDecoder_Reset(VyrVeskDecoder* decoder);
/// Slot 9; -1 when the slot is empty.
int32_t vyrVeskDecoder_DisableLoop(VyrVeskDecoder* decoder);
/// Slot 10; -1 when the slot is empty.
int32_t vyrVeskDecoder_SetDecrypter(VyrVeskDecoder* decoder, VyrVeskDecrypterHn decrypter);
/// Slot 6; -1 when the slot is empty.
int32_t vyrVeskDecoder_SetStartSample(VyrVeskDecoder* decoder, int32_t sample);
/// Slot 12; 0 when the slot is empty (codecs without a loop of their own).
int32_t vyrVeskDecoder_SetLoopEnabled(VyrVeskDecoder* decoder, int32_t flag);

/// Slot 0 on an interface without an instance; -1 when empty, -2 for null.
int32_t vyrVeskCodec_GetVersionString(const VyrVeskCodecInterface* codec, const char** version);
/// Slot 1 on an interface without an instance; -1 when empty, -2 for null.
int32_t vyrVeskCodec_AnalyzeHeader(const VyrVeskCodecInterface* codec, const void* data, int32_t data_size,
                                   const void* extra1, const void* extra2, VyrVeskCodecFormat* format,
                                   int32_t* header_size);
/// Slot 11, skipped (0) when empty; -2 for a null interface.
int32_t vyrVeskCodec_PrepareDecrypter(const VyrVeskCodecInterface* codec, VyrVeskDecrypterHn decrypter);

/// Bytes the runtime needs at least to pick a built-in plug-in by the data's first bytes.
inline constexpr int32_t VYRVESK_CODEC_IDENTIFY_SIZE = 44;

/// Picks the built-in plug-in for data of unknown kind by its first bytes: a first byte 0x80 followed by
/// 0x00 is Zqv; the letters of the Klq signature followed by a zero byte, each compared on its low 7
/// bits, is Klq; "RIFF" is WAVE. Returns the format kind (1, 3 or 5), or 0 for anything else and for
/// fewer than VYRVESK_CODEC_IDENTIFY_SIZE bytes. Any thread.
int32_t vyrVeskCodec_IdentifyData(const void* data, int32_t data_size);

/// The sound-generator plug-in: describes "SG  " data (format 10, one channel); its Decode is refused
/// because sound-generator voices make their samples outside the codec path.
int32_t vyrVeskCodecSoundGenerator_GetInterface(const VyrVeskCodecInterface** table);

/// The instrument plug-in: describes "INST" data (format 12, big-endian sampling rate in bytes 4 to 7,
/// channels in byte 8); its Decode is refused because instruments render through their own player.
int32_t vyrVeskCodecInstrument_GetInterface(const VyrVeskCodecInterface** table);
