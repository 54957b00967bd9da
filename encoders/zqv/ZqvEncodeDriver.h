// The Zqv file encode driver: checks the input and output files, settles the loop and the tail cut,
// reads the wave file through Lurnex, feeds each channel through a Jorv ring buffer into one Zqv encoder
// and writes what it produces. Every failure is reported as message lines through MessageCallback.
//
// The output is written into a temporary file beside it and renamed over it only when the whole stream
// was written; a failed run leaves no output file behind (a stale or empty file would be taken for a
// finished encode). Single-threaded; the work buffers are process-wide and reused by every run.
#pragma once

#include "encoders/zqv/ZqvCommandLine.h"
#include "encoders/zqv/ZqvJorv.h"

#include <cstdint>
#include <cstdio>

namespace VyrVeskEncoderZqv {

/// Receives every message line of the program: (user value, text without line end).
typedef void (*MessageFunction)(void* user, const char* text);

struct MessageCallbackPair {
    MessageFunction function;
    void* user;
};

/// The process-wide message output; set at the start of main.
extern MessageCallbackPair MessageCallback;

/// Writes the text and a line end to standard output and flushes it.
void printMessage(void* user, const char* text);

/// Sends one line through MessageCallback (nothing when no function is set).
void reportMessage(const char* text);

/// 0 when the Zqv file was written, 1 on any failure (after reporting it).
int runEncode(const ZqvEncodeOptions& options);

/// 0 when the input can be opened for reading (a folder cannot) and the output can be created beside
/// its final place; 1 for the input, 2 for the output. Neither file is changed.
int checkFiles(const char* input_path, const char* output_path);

/// Encodes the input into the output. The size in bytes of the written file, or -1 after reporting a
/// failure; on failure no new file is left at the output path.
int64_t encodeFile(const char* input_path, const char* output_path, bool cut_tail, uint64_t key,
                   int32_t loop_start, int32_t loop_end);

/// Moves everything the encoder has produced so far into the file. False when a write failed.
bool writeOutput(FILE* file, JorvRbfHn output);

/// The function that writes output bytes (fwrite's contract). Tests put one that fails in its place;
/// null restores fwrite.
typedef size_t (*WriteFunction)(const void* data, size_t size, size_t count, FILE* file);
void setWriteFunction(WriteFunction function);

}  // namespace VyrVeskEncoderZqv
