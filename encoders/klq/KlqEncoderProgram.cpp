#include "encoders/klq/KlqEncoderProgram.h"

#include "encoders/klq/KlqEncodeDriver.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <mutex>
#include <string>

namespace {

constexpr int32_t kQualityOffset = 6;
constexpr int32_t kAmbisonicsConfiguration = 0x80;

// The text gathered from the library during one run; the sink appends to it from any worker.
std::mutex g_text_lock;
std::string g_text;

void gather(void*, void*, const char* text) {
    std::lock_guard<std::mutex> guard(g_text_lock);
    g_text += text;
}

// Decimal reading: leading blanks and a sign, then digits up to the first other character. False when
// there is no digit or the value leaves [minimum, maximum].
template <typename T>
bool readNumber(const char* text, T minimum, T maximum, T* out) {
    const char* p = text;
    while (*p == ' ' || *p == '\t') {
        ++p;
    }
    bool negative = false;
    if (*p == '+' || *p == '-') {
        negative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return false;
    }
    unsigned __int128 magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        magnitude = magnitude * 10 + static_cast<unsigned>(*p - '0');
        if (magnitude > (static_cast<unsigned __int128>(1) << 65)) {
            return false;
        }
    }
    const __int128 value = negative ? -static_cast<__int128>(magnitude) : static_cast<__int128>(magnitude);
    if (value < static_cast<__int128>(minimum) || value > static_cast<__int128>(maximum)) {
        return false;
    }
    *out = static_cast<T>(value);
    return true;
}

enum class Option { Input, Output, Quality, Cutoff, LoopOffset, LoopLength, Key, None };

Option classify(const char* argument) {
    struct Row {
        const char* text;
        Option option;
    };
    static const Row kRows[] = {{"-i", Option::Input},           {"-o", Option::Output},
                                {"--quality", Option::Quality},  {"-q", Option::Quality},
                                {"--cutoff", Option::Cutoff},    {"-c", Option::Cutoff},
                                {"--loop_offset", Option::LoopOffset}, {"--loop_length", Option::LoopLength},
                                {"-lo", Option::LoopOffset},     {"-ll", Option::LoopLength},
                                {"--key", Option::Key},          {"-k", Option::Key}};
    for (const Row& row : kRows) {
        if (std::strstr(argument, row.text) != nullptr) {
            return row.option;
        }
    }
    return Option::None;
}

// The file system says the path does not exist (no file, no folder on the way, or a name it cannot
// take); a folder exists.
bool pathMissing(const char* path) {
    struct stat info {};
    if (stat(path, &info) == 0) {
        return false;
    }
    return errno == ENOENT || errno == ENOTDIR || errno == ENAMETOOLONG || errno == EINVAL;
}

void printLine(void*, const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}  // namespace

namespace VyrVeskEncoderKlqLite {

bool parseArguments(int argc, const char* const* argv, KlqEncodeOptions* options) {
    constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (int i = 1; i < argc; ++i) {
        const Option option = classify(argv[i]);
        if (option == Option::None) {
            continue;
        }
        if (i + 1 >= argc) {
            return false;
        }
        const char* value = argv[++i];
        int32_t number = 0;
        switch (option) {
            case Option::Input:
                options->input_path = value;
                break;
            case Option::Output:
                options->output_path = value;
                break;
            case Option::Quality:
                if (!readNumber(value, kMin + kQualityOffset, kMax, &number)) {
                    return false;
                }
                options->quality = number - kQualityOffset;
                break;
            case Option::Cutoff:
                if (!readNumber(value, kMin, kMax, &options->cutoff)) {
                    return false;
                }
                break;
            case Option::LoopOffset:
                if (!readNumber(value, kMin, kMax, &options->loop_start)) {
                    return false;
                }
                options->loop_requested = 1;
                break;
            case Option::LoopLength:
                if (!readNumber(value, kMin, kMax, &options->loop_length)) {
                    return false;
                }
                options->loop_requested = 1;
                break;
            case Option::Key:
                if (!readNumber(value, uint64_t{0}, std::numeric_limits<uint64_t>::max(), &options->key)) {
                    return false;
                }
                break;
            case Option::None:
                break;
        }
    }
    return true;
}

int32_t runEncode(const KlqEncodeOptions& options, KlqExecuteCallback callback, void* user) {
    {
        std::lock_guard<std::mutex> guard(g_text_lock);
        g_text.clear();
    }
    if (options.quality < -5 || options.quality > -1) {
        vyrKlqEnc_RemoveOutput(options.output_path);
        callback(user, "ERROR: Specified quality is invalid.");
        return 1;
    }
    vyrKlqEnc_SetMessageCallback(nullptr, gather);
    const int32_t result =
        vyrKlqEnc_EncodeFile(nullptr, options.input_path, options.output_path, options.quality, options.cutoff, 1,
                             options.configuration, options.key, options.loop_requested, options.loop_start,
                             options.loop_length);
    if (result == 0) {
        return 0;
    }
    std::string text;
    {
        std::lock_guard<std::mutex> guard(g_text_lock);
        text = g_text;
    }
    callback(user, text.c_str());
    return 1;
}

int main(int argc, const char* const* argv) {
    KlqEncodeOptions options;
    if (!parseArguments(argc, argv, &options)) {
        printLine(nullptr, "ERROR: Invalid argument.\n");
        return 1;
    }
    if (options.input_path != nullptr && pathMissing(options.input_path)) {
        std::fputs("Not Found Input Path\n", stderr);
        return -1;
    }
    return runEncode(options, printLine, nullptr);
}

}  // namespace VyrVeskEncoderKlqLite

int32_t ExecuteKlqEncode(const char* input_path, const char* output_path, int32_t quality, bool cutoff_on,
                         int32_t cutoff, bool loop_on, int32_t loop_start, int32_t loop_length, uint64_t key,
                         bool ambisonics, KlqExecuteCallback callback, uintptr_t user) {
    KlqEncodeOptions options;
    options.input_path = input_path;
    options.output_path = output_path;
    options.quality = quality - kQualityOffset;
    options.cutoff = cutoff_on ? cutoff : 0;
    options.loop_requested = loop_on ? 1 : 0;
    options.loop_start = loop_on ? loop_start : 0;
    options.loop_length = loop_on ? loop_length : 0;
    options.key = key;
    options.configuration = ambisonics ? kAmbisonicsConfiguration : 0;
    auto* user_value = reinterpret_cast<void*>(user);
    if (callback == nullptr) {
        return VyrVeskEncoderKlqLite::runEncode(options, [](void*, const char*) {}, user_value);
    }
    return VyrVeskEncoderKlqLite::runEncode(options, callback, user_value);
}
