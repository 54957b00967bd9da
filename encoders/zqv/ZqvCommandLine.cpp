#include "encoders/zqv/ZqvCommandLine.h"

#include "encoders/zqv/ZqvEncodeDriver.h"
#include "encoders/zqv/ZqvMessages.h"
#include "runtime/lurnex/Lurnex.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

namespace VyrVeskEncoderZqv {

namespace {

enum class Option { Input, Output, CutTail, LoopStart, LoopEnd, Key };

struct OptionText {
    const char* text;
    Option option;
};

// Tested in this order; the first text contained anywhere in an argument wins.
constexpr OptionText kOptions[] = {
    {"-i", Option::Input},         {"-o", Option::Output},      {"--cuttale", Option::CutTail},
    {"-c", Option::CutTail},       {"--loop_start", Option::LoopStart}, {"-ls", Option::LoopStart},
    {"--loop_end", Option::LoopEnd}, {"-le", Option::LoopEnd},  {"--key", Option::Key},
    {"-k", Option::Key},
};

// Decimal reading: leading blanks, an optional sign, digits up to the first other character. False
// when there is no digit or the value leaves [min, max] (a negative value is accepted only when
// allow_negative is set).
bool readDecimal(const char* text, bool allow_negative, unsigned long long max_magnitude, bool* negative,
                 unsigned long long* magnitude) {
    const char* p = text;
    while (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\f' || *p == '\v') {
        ++p;
    }
    *negative = false;
    if (*p == '+' || *p == '-') {
        *negative = *p == '-';
        ++p;
    }
    if (*p < '0' || *p > '9') {
        return false;
    }
    unsigned long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        const unsigned digit = static_cast<unsigned>(*p - '0');
        if (value > (max_magnitude - digit) / 10) {
            return false;
        }
        value = value * 10 + digit;
    }
    if (*negative && !allow_negative && value != 0) {
        return false;
    }
    *magnitude = value;
    return true;
}

bool readInt32(const char* text, int32_t* out) {
    bool negative = false;
    unsigned long long magnitude = 0;
    // One more magnitude below zero than above it.
    if (!readDecimal(text, true, 2147483648ULL, &negative, &magnitude) || (!negative && magnitude > 2147483647ULL)) {
        return false;
    }
    *out = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return true;
}

bool readUint64(const char* text, uint64_t* out) {
    bool negative = false;
    unsigned long long magnitude = 0;
    if (!readDecimal(text, false, std::numeric_limits<uint64_t>::max(), &negative, &magnitude)) {
        return false;
    }
    *out = magnitude;
    return true;
}

void reportWithOption(const char* message, const char* option) {
    reportMessage((std::string(message) + option).c_str());
}

void lurnexMessage(void* user, const char* text) {
    printMessage(user, text);
}

// True unless the file system says the path is not there (a folder or an unreadable path exists).
bool inputPathExists(const std::string& path) {
    struct stat st{};
    if (::stat(path.c_str(), &st) == 0) {
        return true;
    }
    return errno != ENOENT && errno != ENOTDIR && errno != ENAMETOOLONG;
}

}  // namespace

bool parseArguments(int argc, const char* const* argv, ZqvEncodeOptions* options) {
    for (int i = 1; i < argc; ++i) {
        const char* arg = argv[i];
        if (std::strlen(arg) < 2) {
            continue;
        }
        const OptionText* match = nullptr;
        for (const OptionText& o : kOptions) {
            if (std::strstr(arg, o.text) != nullptr) {
                match = &o;
                break;
            }
        }
        if (match == nullptr) {
            continue;
        }
        if (match->option == Option::CutTail) {
            options->cut_tail = true;
            continue;
        }
        if (i + 1 >= argc) {
            reportWithOption(kMsgMissingValue, match->text);
            return false;
        }
        const char* value = argv[++i];
        bool ok = true;
        switch (match->option) {
        case Option::Input:
            options->input_path = value;
            break;
        case Option::Output:
            options->output_path = value;
            break;
        case Option::LoopStart:
            ok = readInt32(value, &options->loop_start);
            break;
        case Option::LoopEnd:
            ok = readInt32(value, &options->loop_end);
            break;
        case Option::Key:
            ok = readUint64(value, &options->key);
            break;
        case Option::CutTail:
            break;
        }
        if (!ok) {
            reportWithOption(kMsgInvalidValue, match->text);  // the value itself may be a key: never shown
            return false;
        }
    }
    return true;
}

int main(int argc, const char* const* argv) {
    MessageCallback = {printMessage, nullptr};
    LURNEX_SetErrorCallback(lurnexMessage, nullptr);
    ZqvEncodeOptions options;
    if (!parseArguments(argc, argv, &options)) {
        return 1;
    }
    if (!inputPathExists(options.input_path)) {
        std::fputs(kMsgInputPathMissing, stderr);
        std::fputc('\n', stderr);
        std::fflush(stderr);
        return -1;
    }
    return runEncode(options);
}

}  // namespace VyrVeskEncoderZqv
