// Lurnex: reading and writing uncompressed wave files (RIFF WAVE with RF64 and BW64, AIFF, CAF),
// on disk or in a block of memory.
//
// Every sample crosses the API as a signed 32-bit value whose full range stands for -1.0 to +1.0
// (float files are converted on the way in and out). A handle is one open file: opened for
// reading (LURNEX_Open, LURNEX_OpenRefMem) or created for writing (LURNEX_Create...). Read
// functions on a created handle and write functions on a handle opened for reading fail with a
// report. The library must be initialised (use-counted) before handles are opened.
//
// Threads: the library state (initialise, callback, error mode) is set up once before handles are
// used; one handle is used by one thread at a time; different handles may live on different
// threads.
//
// Failures: status functions answer 0 or -1, getters -1 for a null handle, open and create
// functions null; every failure is reported once through the error callback as a coded text
// ("E2006110132 : NULL pointer is passed."), unless the error mode is -1.
#pragma once

#include <cstdint>

typedef struct _lurnex_obj* LurnexHandle;

struct LurnexConfig {
    int32_t path_encoding;  // 0 system code page, 1 UTF-8 (validated); both are UTF-8 here
    int32_t strict_check;   // 0 tolerant reading, 1 strict reading
};

// message is the complete report text; it is valid only during the call. Write errors of a file
// stream are reported from that stream's delegate thread, so the callback must be thread-safe.
typedef void (*LurnexErrorCallback)(void* user, const char* message);

constexpr int32_t LURNEX_FLAG_FLOAT = 0x10000;
constexpr int32_t LURNEX_FLAG_AMBISONICS = 0x20000;

constexpr int32_t LURNEX_FORMAT_WAV = 1;
constexpr int32_t LURNEX_FORMAT_AIFF = 2;
constexpr int32_t LURNEX_FORMAT_CAF = 3;

// ---- library ----
// Counts a user; the first call takes config (null = {0, 0}) and sets up the stream layer. 0.
int32_t LURNEX_Initialize(const LurnexConfig* config);
// Uncounts a user; the last one finalises the stream layer. 0.
int32_t LURNEX_Finalize(void* unused);
// Number of initialisations not yet finalised.
int32_t LURNEX_GetUseCount();
// Installs the report callback (null: reports are dropped).
void LURNEX_SetErrorCallback(LurnexErrorCallback callback, void* user);
// Hands a text of the caller's to the installed callback, as the library's own reports go (nothing
// when the error mode is -1 or the text is null). Lets a program's other modules share the callback.
void LURNEX_ReportError(const char* text);
// -1 silences every report; any other value lets them through.
void LURNEX_SetErrorMode(int32_t mode);
int32_t LURNEX_GetErrorMode();
// "\nLURNEX/PCx64 Ver.3.48 Build:<date> <time>\n" once initialised, else null.
const char* LURNEX_GetVersionString();

// ---- opening and creating (the caller closes the handle with LURNEX_Close) ----
// format_word: bits per sample in the low 16 bits, LURNEX_FLAG_* in the high 16 (float: 0x10020).
// The container follows the extension: wav/wave WAV, aif/aiff/aifc AIFF, caf CAF, else WAV.
// num_samples is the planned frame count; the file records the frames really written. At most 1024
// channels ("E2026121712 : The number of channels is over the limit of 1024." otherwise).
LurnexHandle LURNEX_Create(const char* path, int32_t sampling_rate, int32_t num_channels, int32_t format_word,
                           int64_t num_samples);
LurnexHandle LURNEX_CreateWithFormat(const char* path, int32_t sampling_rate, int32_t num_channels,
                                     int32_t format_word, int64_t num_samples, int32_t container);
// Writes into memory (block_size bytes, owned by the caller and kept alive until close).
LurnexHandle LURNEX_CreateOnMemory(void* memory, int32_t block_size, int32_t sampling_rate,
                                   int32_t num_channels, int32_t format_word, int32_t num_samples,
                                   int32_t container);
LurnexHandle LURNEX_Open(const char* path);
// Reads a memory image (size bytes, owned by the caller and kept alive until close).
LurnexHandle LURNEX_OpenRefMem(const void* image, int32_t size);
// Finishes a created file (sizes, marker chunks) and frees the handle with all it owns. 0, or -1
// when the handle is null or the file could not be written completely (disk full, memory block
// too small): such a file must not be taken as valid.
int32_t LURNEX_Close(LurnexHandle handle);

// ---- facts ----
int32_t LURNEX_GetSamplingRate(LurnexHandle handle);
int32_t LURNEX_GetNumChannels(LurnexHandle handle);
int32_t LURNEX_GetBitsPerSample(LurnexHandle handle);
int64_t LURNEX_GetNumSamples(LurnexHandle handle);
int64_t LURNEX_GetFileSize(LurnexHandle handle);
int32_t LURNEX_GetFileFormat(LurnexHandle handle);
// 1 little-endian, 2 big-endian samples.
int32_t LURNEX_GetEndianType(LurnexHandle handle);
int32_t LURNEX_GetFormatFlags(LurnexHandle handle);
// Byte offset of the first sample frame in the file or image; -1 for a null handle.
int64_t LURNEX_GetDataOffset(LurnexHandle handle);
// 2, or 1 when the file was read without 2-byte chunk alignment.
int32_t LURNEX_GetChunkAlignment(LurnexHandle handle);

// ---- samples (reading stops at the end of the data: -1 without a report) ----
// One frame as two 16-bit samples (mono files: the sample on both sides for 8/16-bit, else 0 right).
int32_t LURNEX_GetStereoSample(LurnexHandle handle, int16_t* left, int16_t* right);
// One frame; the first min(count, channels) values are stored, the rest of the frame skipped.
int32_t LURNEX_GetSampleFrame(LurnexHandle handle, int32_t* values, int32_t count);
// buffer_bytes / (4 * values_per_frame) frames, read as a block (one stream read per call up to
// 1 MiB of stored samples); -1 when the data ended before all were read, the frames that were left
// being stored.
int32_t LURNEX_GetSampleFrames(LurnexHandle handle, int32_t* values, int32_t values_per_frame,
                               int32_t buffer_bytes);
// One frame from two 16-bit values.
int32_t LURNEX_PutStereoSample(LurnexHandle handle, int32_t left, int32_t right);
// One frame: count values (at most the channels), silence for the rest. -1 when the file cannot
// be written.
int32_t LURNEX_PutSampleFrame(LurnexHandle handle, const int32_t* values, int32_t count);
int32_t LURNEX_PutSampleFrames(LurnexHandle handle, const int32_t* values, int32_t values_per_frame,
                               int32_t buffer_bytes);

// ---- position ----
// origin 0 first frame, 1 current frame, 2 end of the data. 0 or -1 (no report).
int32_t LURNEX_Seek(LurnexHandle handle, int64_t frames, int32_t origin);
int64_t LURNEX_GetPosition(LurnexHandle handle);
int32_t LURNEX_IsEndOfData(LurnexHandle handle);
// Created handles only: cuts or extends the file to exactly num_samples frames.
int32_t LURNEX_SetNumSamples(LurnexHandle handle, int64_t num_samples);

// ---- markers, labels and loops (the handle owns every table and text) ----
int32_t LURNEX_GetNumMarkers(LurnexHandle handle);
int32_t LURNEX_SetNumMarkers(LurnexHandle handle, int32_t count);
int32_t LURNEX_GetMarkerId(LurnexHandle handle, int32_t index, int32_t* id);
int32_t LURNEX_GetMarkerIndexById(LurnexHandle handle, int32_t id, int32_t* index);
int32_t LURNEX_GetMarkerPosition(LurnexHandle handle, int32_t index, int32_t* position);
int32_t LURNEX_GetMarkerPosition64(LurnexHandle handle, int32_t index, int64_t* position);
int32_t LURNEX_SetMarkerPosition(LurnexHandle handle, int32_t index, int32_t position);
// The text of the first label whose id is marker index's id; valid until the handle is closed.
int32_t LURNEX_GetMarkerLabel(LurnexHandle handle, int32_t index, const char** text);
int32_t LURNEX_SetNumLabels(LurnexHandle handle, int32_t count);
// Stores a copy of text as label index, with id = index.
int32_t LURNEX_SetLabel(LurnexHandle handle, int32_t index, const char* text);
int32_t LURNEX_GetNumLoops(LurnexHandle handle);
int32_t LURNEX_SetNumLoops(LurnexHandle handle, int32_t count);
// Loops are frame ranges; end is one past the loop's last frame.
int32_t LURNEX_GetLoop(LurnexHandle handle, int32_t index, int32_t* start, int32_t* end);
int32_t LURNEX_GetLoop64(LurnexHandle handle, int32_t index, int64_t* start, int64_t* end);
int32_t LURNEX_SetLoop(LurnexHandle handle, int32_t index, int32_t start, int32_t end);
// Created handles, before the first frame: writes the header again with the markers, labels and
// loops the handle holds now (nothing is then appended at close).
int32_t LURNEX_ResetLoopInfo(LurnexHandle handle);
