#include "encoders/zqv/ZqvEncodeDriver.h"

#include "encoders/zqv/ZqvEncoder.h"
#include "encoders/zqv/ZqvMessages.h"
#include "runtime/lurnex/Lurnex.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>

namespace VyrVeskEncoderZqv {

MessageCallbackPair MessageCallback = {nullptr, nullptr};

namespace {

constexpr int32_t kRingSize = 16384;
constexpr int32_t kRingExtra = 128;
constexpr int32_t kMaxChunk = 4096;
constexpr int32_t kRingLeadIn = 64;  // the largest lead-in a loop can ask for

// Process-wide work memory, reused by every file encode: one output and eight input rings.
alignas(8) uint8_t g_output_buffer[kRingSize + kRingExtra];
alignas(8) uint8_t g_input_buffers[kVyrZqvMaxChannels][kRingSize + kRingExtra];
std::recursive_mutex g_encoder_mutex;
WriteFunction g_write = nullptr;

size_t writeBytes(const void* data, size_t size, FILE* file) {
    return g_write != nullptr ? g_write(data, 1, size, file) : std::fwrite(data, 1, size, file);
}

bool isFolder(const char* path) {
    struct stat st{};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

bool sameFile(const char* a, const char* b) {
    struct stat sa{}, sb{};
    return ::stat(a, &sa) == 0 && ::stat(b, &sb) == 0 && sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}

// A temporary file beside the output: same folder, so the final rename never crosses file systems.
struct TemporaryOutput {
    std::string path;
    FILE* file = nullptr;

    bool create(const char* output_path) {
        path = std::string(output_path) + ".XXXXXX";
        const int fd = ::mkstemp(path.data());
        if (fd < 0) {
            path.clear();
            return false;
        }
        // mkstemp gives 0600; the finished file gets the permissions a plain create would give it.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        file = ::fdopen(fd, "wb");
        if (file == nullptr) {
            ::close(fd);
            discard();
            return false;
        }
        return true;
    }

    // Closes the file and moves it to its final place; false when anything of it was not written.
    bool commit(const char* output_path) {
        const bool flushed = std::fflush(file) == 0 && std::ferror(file) == 0;
        const bool closed = std::fclose(file) == 0;
        file = nullptr;
        if (!flushed || !closed || std::rename(path.c_str(), output_path) != 0) {
            discard();
            return false;
        }
        path.clear();
        return true;
    }

    void discard() {
        if (file != nullptr) {
            std::fclose(file);
            file = nullptr;
        }
        if (!path.empty()) {
            std::remove(path.c_str());
            path.clear();
        }
    }

    ~TemporaryOutput() { discard(); }
};

// The three libraries of one file encode, finalised together on every path.
struct Libraries {
    Libraries() {
        vyrZqvEnc_Initialize();
        JORV_Initialize();
        LURNEX_Initialize(nullptr);
    }
    ~Libraries() {
        LURNEX_Finalize(nullptr);
        JORV_Finalize();
        vyrZqvEnc_Finalize();
    }
};

// The rings and the encoder of one file encode, created and destroyed under the encoder mutex.
struct EncoderSet {
    JorvRbfHn inputs[kVyrZqvMaxChannels] = {};
    JorvRbfHn output = nullptr;
    ZqvEncoderHn encoder = nullptr;

    bool create() {
        std::lock_guard<std::recursive_mutex> lock(g_encoder_mutex);
        for (int32_t c = 0; c < kVyrZqvMaxChannels; ++c) {
            inputs[c] = JORVRBF_Create(g_input_buffers[c], kRingSize, kRingExtra);
        }
        output = JORVRBF_Create(g_output_buffer, kRingSize, kRingExtra);
        if (output == nullptr || std::find(inputs, inputs + kVyrZqvMaxChannels, nullptr) != inputs + kVyrZqvMaxChannels) {
            return false;
        }
        encoder = vyrZqvEnc_Create(kVyrZqvMaxChannels, inputs, output);
        return encoder != nullptr;
    }

    ~EncoderSet() {
        std::lock_guard<std::recursive_mutex> lock(g_encoder_mutex);
        vyrZqvEnc_Destroy(encoder);
        if (output != nullptr) {
            output->ops->Release(output);
        }
        for (JorvRbfHn in : inputs) {
            if (in != nullptr) {
                in->ops->Release(in);
            }
        }
    }
};

// One round's sample frames as the wave-file library gives them (32-bit, left-aligned).
int32_t g_frame_values[kMaxChunk / 2 * kVyrZqvMaxChannels];

// Fills the input rings with up to 2048 frames: the upper 16 bits of each channel's sample. Frames
// past the end of the sound data are silence; the encoder never takes more than its total.
// *frames_left counts the file's frames not read yet.
void feedInputs(LurnexHandle wave, JorvRbfHn* inputs, int32_t channels, int64_t* frames_left) {
    JorvChunk chunks[kVyrZqvMaxChannels];
    for (int32_t c = 0; c < channels; ++c) {
        inputs[c]->ops->TakeChunk(inputs[c], JORV_LINE_FREE, kMaxChunk, &chunks[c]);
    }
    int32_t frames = chunks[0].size / 4 * 2;
    for (int32_t c = 1; c < channels; ++c) {
        frames = std::min(frames, chunks[c].size / 2);
    }
    // Whole blocks of frames in one call; what lies past the sound data stays silent.
    const auto from_file = static_cast<int32_t>(std::min<int64_t>(frames, *frames_left));
    if (from_file > 0 &&
        LURNEX_GetSampleFrames(wave, g_frame_values, channels, from_file * channels * 4) != 0) {
        std::fill(g_frame_values, g_frame_values + from_file * channels, 0);
    }
    std::fill(g_frame_values + std::max(from_file, 0) * channels, g_frame_values + frames * channels, 0);
    *frames_left -= std::max(from_file, 0);
    for (int32_t c = 0; c < channels; ++c) {
        auto* out = reinterpret_cast<int16_t*>(chunks[c].data);
        const int32_t* in = g_frame_values + c;
        for (int32_t k = 0; k < frames; ++k) {
            const auto sample = static_cast<int16_t>(in[k * channels] >> 16);
            std::memcpy(out + k, &sample, sizeof sample);
        }
    }
    for (int32_t c = 0; c < channels; ++c) {
        JorvChunk first{}, rest{};
        JORV_SplitChunk(&chunks[c], 2 * frames, &first, &rest);
        inputs[c]->ops->AddChunk(inputs[c], JORV_LINE_DATA, &first);
        inputs[c]->ops->ReturnChunk(inputs[c], JORV_LINE_FREE, &rest);
    }
}

void setUpStream(ZqvEncoderHn encoder, int32_t rate, int32_t channels, int32_t count, int32_t loop_start,
                 int32_t loop_end) {
    if (loop_start > loop_end) {
        // Only the pair 1 and 0 gets here: a loop over the whole input.
        loop_start = 0;
        loop_end = count;
    }
    if (loop_start == loop_end) {
        vyrZqvEnc_SetDataOffset(encoder, vyrZqvEnc_CalcDataOffset(false));
        vyrZqvEnc_SetSamplingRate(encoder, rate);
        vyrZqvEnc_SetNumChannels(encoder, channels);
        vyrZqvEnc_SetBitsPerSample(encoder, kVyrZqvBitsPerSample);
        vyrZqvEnc_SetNumSamples(encoder, count);
        return;
    }
    const ZqvLoopLayout layout = vyrZqvEnc_CalcLoopLayout(channels, loop_start, loop_end);
    vyrZqvEnc_SetDataOffset(encoder, layout.signature_offset);
    vyrZqvEnc_SetSamplingRate(encoder, rate);
    vyrZqvEnc_SetNumChannels(encoder, channels);
    vyrZqvEnc_SetBitsPerSample(encoder, kVyrZqvBitsPerSample);
    vyrZqvEnc_SetNumSamples(encoder, layout.lead_in + count);
    vyrZqvEnc_SetNumLoops(encoder, 1);
    vyrZqvEnc_SetLoopLeadIn(encoder, layout.lead_in);
    vyrZqvEnc_SetLoopStartSample(encoder, layout.lead_in + loop_start);
    vyrZqvEnc_SetLoopStartByte(encoder, layout.loop_start_byte);
    vyrZqvEnc_SetLoopEndSample(encoder, layout.lead_in + loop_end);
    vyrZqvEnc_SetLoopEndByte(encoder, layout.loop_end_byte);
}

}  // namespace

void printMessage(void*, const char* text) {
    std::fputs(text, stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

void reportMessage(const char* text) {
    if (MessageCallback.function != nullptr) {
        MessageCallback.function(MessageCallback.user, text);
    }
}

void setWriteFunction(WriteFunction function) {
    g_write = function;
}

int checkFiles(const char* input_path, const char* output_path) {
    FILE* in = std::fopen(input_path, "r");
    if (in == nullptr || isFolder(input_path)) {
        if (in != nullptr) {
            std::fclose(in);
        }
        return 1;
    }
    std::fclose(in);
    if (isFolder(output_path)) {
        return 2;
    }
    TemporaryOutput probe;
    return probe.create(output_path) ? 0 : 2;
}

bool writeOutput(FILE* file, JorvRbfHn output) {
    bool written = true;
    while (output->ops->GetLineSize(output, JORV_LINE_DATA) >= 1) {
        JorvChunk chunk{};
        output->ops->TakeChunk(output, JORV_LINE_DATA, kMaxChunk, &chunk);
        const auto size = static_cast<size_t>(chunk.size);
        written = written && writeBytes(chunk.data, size, file) == size;
        output->ops->AddChunk(output, JORV_LINE_FREE, &chunk);
    }
    return written;
}

int64_t encodeFile(const char* input_path, const char* output_path, bool cut_tail, uint64_t key,
                   int32_t loop_start, int32_t loop_end) {
    std::memset(g_output_buffer, 0, sizeof g_output_buffer);
    std::memset(g_input_buffers, 0, sizeof g_input_buffers);
    Libraries libraries;

    LurnexHandle wave = LURNEX_Open(input_path);
    if (wave == nullptr) {
        reportMessage((std::string(kMsgCannotOpenInput) + input_path).c_str());
        return -1;
    }
    struct WaveCloser {
        LurnexHandle h;
        ~WaveCloser() { LURNEX_Close(h); }
    } closer{wave};

    const int32_t rate = LURNEX_GetSamplingRate(wave);
    const int32_t channels = LURNEX_GetNumChannels(wave);
    const int64_t frames = LURNEX_GetNumSamples(wave);
    // The encoder has eight input lines; the header's counts are 32-bit with room for the lead-in.
    if (channels < 1 || channels > kVyrZqvMaxChannels) {
        reportMessage(kMsgTooManyChannels);
        return -1;
    }
    if (frames > INT32_MAX - kRingLeadIn) {
        reportMessage(kMsgTooManySamples);
        return -1;
    }
    auto count = static_cast<int32_t>(frames);
    if (cut_tail) {
        if (count < loop_end) {
            reportMessage(kMsgLoopEndInvalid);
            return -1;
        }
        if (loop_end != 0) {
            count = loop_end;
        }
    }
    if (count < 1) {
        return -1;
    }

    TemporaryOutput out;
    if (!out.create(output_path)) {
        reportMessage(kMsgCannotCreateOutput);
        return -1;
    }
    EncoderSet set;
    if (!set.create()) {
        reportMessage(kMsgInternalError);
        return -1;
    }
    if (key != 0) {
        vyrZqvEnc_SetKey(set.encoder, key);
    }
    setUpStream(set.encoder, rate, channels, count, loop_start, loop_end);
    vyrZqvEnc_Start(set.encoder);

    int64_t frames_left = frames;
    bool written = true;
    while (written && vyrZqvEnc_GetStatus(set.encoder) != VYRZQVENC_STATUS_COMPLETE) {
        if (set.inputs[0]->ops->GetLineSize(set.inputs[0], JORV_LINE_FREE) > 0) {
            feedInputs(wave, set.inputs, channels, &frames_left);
        }
        {
            std::lock_guard<std::recursive_mutex> lock(g_encoder_mutex);
            vyrZqvEnc_Execute(set.encoder);
        }
        written = writeOutput(out.file, set.output);
    }
    if (written) {
        vyrZqvEnc_ExecuteAll();
        written = writeOutput(out.file, set.output);
        vyrZqvEnc_Terminate(set.encoder);
    }
    const long size = written ? std::ftell(out.file) : -1;
    if (!written || size < 0 || !out.commit(output_path)) {
        reportMessage(kMsgWriteFailed);
        return -1;
    }
    return size;
}

int runEncode(const ZqvEncodeOptions& options) {
    const char* input = options.input_path.c_str();
    const char* output = options.output_path.c_str();
    const int check = checkFiles(input, output);
    if (check == 1) {
        reportMessage(kMsgInputNotFound);
        return 1;
    }
    if (check != 0) {
        reportMessage(kMsgCannotCreateOutput);
        return 1;
    }
    bool cut_tail = options.cut_tail;
    int32_t loop_start = options.loop_start;
    int32_t loop_end = options.loop_end;
    if (loop_start == -1 || loop_end == -1) {
        loop_start = loop_end = 0;
        cut_tail = false;
    } else if (loop_start == 1 && loop_end == 0) {
        cut_tail = false;  // a loop over the whole input
    } else if (loop_start > loop_end) {
        std::swap(loop_start, loop_end);
    }
    int64_t result = -1;
    if (loop_start < 0 || loop_end < 0) {
        // A negative position would place the loop before the stream's first sample.
        reportMessage(kMsgLoopInvalid);
    } else {
        result = encodeFile(input, output, cut_tail, options.key, loop_start, loop_end);
    }
    if (result < 0) {
        reportMessage(kMsgEncodeError);
        // No output may remain from a failed run: an older file there would pass for this encode.
        struct stat st{};
        if (::stat(output, &st) == 0 && S_ISREG(st.st_mode) && !sameFile(input, output)) {
            std::remove(output);
        }
        return 1;
    }
    return 0;
}

}  // namespace VyrVeskEncoderZqv
