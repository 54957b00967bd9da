// VyrVeskEncoderKlqLite: the command line of the Klq encoder program and its exported encode function.
// Both end in vyrKlqEnc_EncodeFile; the gathered error text reaches the user through one callback.
#pragma once

#include <cstdint>

#define KLQ_EXPORT __attribute__((visibility("default")))

/// Options of one encode, as the argument scan fills them. Paths point into the arguments.
struct KlqEncodeOptions {
    const char* input_path = nullptr;
    const char* output_path = nullptr;
    int32_t cutoff = 0;           // Hz; 0: no limit
    int32_t quality = -3;         // the command line's value minus 6
    int32_t configuration = 0;    // chosen from the channel count
    uint64_t key = 0;             // accepted, never changes the output
    int32_t loop_requested = 0;
    int32_t loop_start = 0;
    int32_t loop_length = 0;
};

/// The host's message callback: (user value, text).
typedef void (*KlqExecuteCallback)(void* user, const char* text);

namespace VyrVeskEncoderKlqLite {

/// Scans argv[1..argc) into *options. Each argument is tested against "-i", "-o", "--quality", "-q",
/// "--cutoff", "-c", "--loop_offset", "--loop_length", "-lo", "-ll", "--key", "-k" in this order and
/// matches an option when it contains its text anywhere; the next argument is then its value. Other
/// arguments are ignored. False when an option has no value or its value is not a decimal number of
/// its type's range.
bool parseArguments(int argc, const char* const* argv, KlqEncodeOptions* options);

/// The run shared by the program and ExecuteKlqEncode: checks the quality, encodes, and on failure calls
/// `callback` once with all error text gathered during the call. 0 on success, 1 on failure. One run per
/// process at a time.
int32_t runEncode(const KlqEncodeOptions& options, KlqExecuteCallback callback, void* user);

/// The program: 0 when the file was written, 1 when the encode failed, -1 when the input path does not
/// exist ("Not Found Input Path" on standard error). Messages go to standard output.
KLQ_EXPORT int main(int argc, const char* const* argv);

}  // namespace VyrVeskEncoderKlqLite

/// Encodes input_path into output_path in the caller's process. quality 1..5; cutoff used when
/// cutoff_on; loop start and length used when loop_on (otherwise the file's own loop, if any);
/// ambisonics selects channel configuration 0x80. 0 on success; 1 on failure, after one call of
/// callback(user, text) with the gathered error text. One call per process at a time.
extern "C" KLQ_EXPORT int32_t ExecuteKlqEncode(const char* input_path, const char* output_path, int32_t quality,
                                               bool cutoff_on, int32_t cutoff, bool loop_on, int32_t loop_start,
                                               int32_t loop_length, uint64_t key, bool ambisonics,
                                               KlqExecuteCallback callback, uintptr_t user);
