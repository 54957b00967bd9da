// The Klq file encode: one WAVE file in, one Klq stream file out. The stream is built in memory (every
// frame has the same size, so each frame's place is known in advance) by up to 64 threads, one encoder
// and one input reader each, and written beside the output path, which it replaces only when the whole
// stream was written. Every failure is reported as text through the process-wide message sink.
#pragma once

#include <cstddef>
#include <cstdint>

class Stream;

/// The message sink: (user value, context given to the encode, text). Texts end with a line end.
typedef void (*KlqMessageFunc)(void* user, void* context, const char* text);

/// Registers the sink (null drops messages). Process-wide; set it before an encode runs. Calls into
/// the sink are serialised, so messages of parallel workers do not interleave.
void vyrKlqEnc_SetMessageCallback(void* user, KlqMessageFunc function);

/// Threads for the frames: 0 (the default) uses the processors in the affinity mask, 1 to 64; any
/// other value is kept within 1..64. Process-wide.
void vyrKlqEnc_SetThreadCount(int32_t threads);

/// The thread count an encode would use now.
int32_t vyrKlqEnc_GetThreadCount();

/// Encodes the WAVE file at input_path into the Klq file at output_path. quality -5..-1; cutoff in Hz
/// (0: half the sampling rate); tracks >= 1; configuration 0 chooses from the channels per track; key
/// is accepted and ignored (every stream uses cipher type 1); with loop_requested the loop start and
/// length are used (length <= 0: no loop), else the file's "smpl" loop if it has one. 0 on success,
/// 1 on failure (reported; no file remains at output_path, not even an older one).
int32_t vyrKlqEnc_EncodeFile(void* context, const char* input_path, const char* output_path, int32_t quality,
                             int32_t cutoff, int32_t tracks, int32_t configuration, uint64_t key,
                             int32_t loop_requested, int32_t loop_start, int32_t loop_length);

/// Removes the file at output_path if there is one: what a failed encode leaves behind, so a build
/// never reuses an output of an earlier run.
void vyrKlqEnc_RemoveOutput(const char* output_path);

/// Encodes the WAVE data of `input` into `buffer` (buffer_size bytes). *produced receives the stream's
/// size on success, else 0. 0 on success, 1 on failure (reported).
int32_t vyrKlqEnc_EncodeStream(void* context, Stream* input, uint8_t* buffer, int64_t buffer_size,
                               int32_t quality, int32_t cutoff, int32_t tracks, int32_t configuration,
                               uint64_t key, int32_t loop_requested, int32_t loop_start, int32_t loop_length,
                               int64_t* produced);
