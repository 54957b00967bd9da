#include "encoders/klq/KlqEncodeDriver.h"

#include "encoders/klq/KlqCipher.h"
#include "encoders/klq/KlqEncoder.h"
#include "encoders/klq/KlqSettings.h"
#include "encoders/klq/KlqStream.h"
#include "encoders/klq/KlqWaveReader.h"
#include "runtime/codecs/format/VyrKlqFormat.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int32_t kMaxThreads = 64;
constexpr int32_t kMaxChannels = 255;
constexpr int32_t kFrame = kVyrKlqSamplesPerFrame;
constexpr uint64_t kPlaceholderKey = 1;  // type 1 needs no key; the table builder wants a non-zero one

const char kLongOpenMessage[] =
    "ERROR: Failed to open input wave stream.\n\n<<NOTE>>\n Available format is Windows Wave format only.\n"
    " The number of bits per sample needs to be 24, 16, or 8bit.\n Compressed data is not available as input.\n";

std::mutex g_sink_lock;
void* g_sink_user = nullptr;
KlqMessageFunc g_sink = nullptr;
std::atomic<int32_t> g_threads{0};

void report(void* context, const char* format, ...) {
    char text[1024];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    std::lock_guard<std::mutex> guard(g_sink_lock);
    if (g_sink != nullptr) {
        g_sink(g_sink_user, context, text);
    }
}

struct Encoder {
    std::unique_ptr<uint8_t[]> work;
    KlqEncoder* handle = nullptr;
    WaveReader* reader = nullptr;
    std::vector<float> samples;  // channels x 1024
    std::vector<float*> pointers;
    int32_t kept = 0;  // unconsumed samples at the front of each channel
};

struct Job {
    void* context = nullptr;
    Stream* input = nullptr;
    uint8_t* buffer = nullptr;
    int64_t buffer_size = 0;
    int32_t quality = 0, cutoff = 0, tracks = 0, configuration = 0;
    int32_t loop_requested = 0, loop_start = 0, loop_length = 0;
    int32_t threads = 1;
    int32_t channels = 0, rate = 0, bits = 0;
    int64_t samples = 0;
    int32_t header_size = 0, frame_count = 0, frame_size = 0;
    uint8_t table[256] = {};
    std::vector<Encoder> slots;

    ~Job() {
        for (Encoder& s : slots) {
            if (s.handle != nullptr) {
                vyrKlqEnc_Destroy(s.handle);
            }
            if (s.reader != nullptr) {
                s.reader->Release();
            }
        }
    }
};

int32_t affinityThreads() {
    cpu_set_t set;
    CPU_ZERO(&set);
    int32_t n = 1;
    if (sched_getaffinity(0, sizeof set, &set) == 0) {
        n = CPU_COUNT(&set);
    }
    return n < 1 ? 1 : (n > kMaxThreads ? kMaxThreads : n);
}

// Reads until the slot's buffers hold 1024 samples per channel, hands them to its encoder and encodes
// one frame (out null: analysis only), keeping what the encoder did not consume.
bool encodeNext(Job& job, Encoder& s, uint8_t* out) {
    const int32_t missing = kFrame - s.kept;
    if (missing > 0) {
        s.reader->ReadFrames(s.pointers.data(), s.kept, missing);
    }
    int32_t consumed = 0;
    if (vyrKlqEnc_PutSamples(s.handle, s.pointers.data(), job.channels, kFrame, &consumed) != VYRKLQENC_OK) {
        return false;
    }
    s.kept = kFrame - consumed;
    if (consumed > 0 && s.kept > 0) {
        for (int32_t c = 0; c < job.channels; ++c) {
            std::memmove(s.pointers[c], s.pointers[c] + consumed, sizeof(float) * static_cast<size_t>(s.kept));
        }
    }
    return vyrKlqEnc_EncodeFrame(s.handle, out, out != nullptr ? static_cast<size_t>(job.frame_size) : 0,
                                 nullptr) == VYRKLQENC_OK;
}

// Encodes frames [start, start + count) with one slot, primed with the frame before the range so the
// range codes as if every earlier frame had gone through the same encoder.
int32_t encodeRange(Job& job, Encoder& s, int32_t start, int32_t count) {
    if (count <= 0) {
        return 0;
    }
    int64_t position = 0;
    if (vyrKlqEnc_Reset(s.handle) != VYRKLQENC_OK ||
        vyrKlqEnc_EncodeHeader(s.handle, nullptr, 0, nullptr) != VYRKLQENC_OK ||
        vyrKlqEnc_SeekFrame(s.handle, start - 1, &position) != VYRKLQENC_OK) {
        report(job.context, "ERROR: Failed to encode frame.\n");
        return 1;
    }
    s.reader->Seek(position);
    s.kept = 0;
    if (!encodeNext(job, s, nullptr)) {
        report(job.context, "ERROR: Failed to encode frame.\n");
        return 1;
    }
    for (int32_t f = start; f < start + count; ++f) {
        uint8_t* out = job.buffer + job.header_size + int64_t{f} * job.frame_size;
        if (!encodeNext(job, s, out)) {
            report(job.context, "ERROR: Failed to encode frame.\n");
            return 1;
        }
    }
    return 0;
}

bool prepare(Job& job) {
    job.threads = vyrKlqEnc_GetThreadCount();
    job.slots.resize(static_cast<size_t>(job.threads));
    job.slots[0].reader = WaveReader::Open(job.input);
    if (job.slots[0].reader == nullptr) {
        report(job.context, "ERROR: Failed to open input wave stream.\n");
        return false;
    }
    for (int32_t t = 1; t < job.threads; ++t) {
        job.slots[t].reader = WaveReader::OpenShared(*job.slots[0].reader);
        if (job.slots[t].reader == nullptr) {
            report(job.context, "ERROR: Failed to share input wave stream.\n");
            return false;
        }
    }
    const WaveReader& first = *job.slots[0].reader;
    job.rate = first.SamplingRate();
    job.channels = first.Channels();
    job.samples = first.NumFrames();
    job.bits = first.BitsPerSample();
    if (job.channels > kMaxChannels) {
        report(job.context, "ERROR: The number of channels is out of domain.\n");
        return false;
    }
    const size_t work_size = static_cast<size_t>(job.channels) * 23700 + 384;
    for (Encoder& s : job.slots) {
        s.work.reset(new (std::nothrow) uint8_t[work_size]);
        if (!s.work) {
            report(job.context, "ERROR: Failed to allocate work area.\n");
            return false;
        }
        if (vyrKlqEnc_Create(job.channels, s.work.get(), work_size, &s.handle) != VYRKLQENC_OK) {
            report(job.context, "ERROR: Failed to create encoder.\n");
            return false;
        }
    }
    if (job.cutoff == 0 || job.cutoff > job.rate / 2) {
        job.cutoff = job.rate / 2;
    }
    if (job.bits % 8 != 0) {
        report(job.context, "ERROR: The number of quantization bits must be multiple of 8.\n");
        return false;
    }
    if (job.channels % job.tracks != 0) {
        report(job.context, "ERROR: The number of channels is not same as the sum of track channels.\n");
        return false;
    }
    KlqEncoder* e = job.slots[0].handle;
    if (job.configuration == 0) {
        job.configuration = klqSettings_Configuration(job.channels / job.tracks);
    }
    KlqRate rate{};
    if (!klqSettings_Rate(job.channels, job.tracks, job.configuration, job.cutoff, job.quality, &rate)) {
        report(job.context, "ERROR: Quality setting is invalid.\n");
        return false;
    }
    if (vyrKlqEnc_SetChannels(e, job.channels, job.tracks, job.configuration) != VYRKLQENC_OK ||
        vyrKlqEnc_SetSamplingRate(e, job.rate, job.cutoff) != VYRKLQENC_OK ||
        vyrKlqEnc_SetNumSamples(e, job.samples) != VYRKLQENC_OK ||
        vyrKlqEnc_SetBitrate(e, rate.bitrate) != VYRKLQENC_OK ||
        vyrKlqEnc_SetMsStereo(e, rate.ms_stereo) != VYRKLQENC_OK ||
        vyrKlqEnc_SetResolution(e, 0, kVyrKlqMaxResolution) != VYRKLQENC_OK) {
        report(job.context, "ERROR: Failed to encode header.\n");
        return false;
    }
    if (job.loop_requested != 0) {
        if (job.loop_start < 0) {
            report(job.context, "ERROR: Overwrite-loop-offset is invalid.\n");
            return false;
        }
        if (job.loop_length > 0) {
            vyrKlqEnc_SetLoop(e, job.loop_start, job.loop_length);
        }
    } else {
        int64_t start = 0, length = 0;
        if (first.GetLoop(&start, &length)) {
            vyrKlqEnc_SetLoop(e, start, length);
        }
    }
    if (vyrKlqEnc_MakeCipherTable(VYRKLQ_CIPHER_TABLE, kPlaceholderKey, job.table, sizeof job.table) != 1) {
        report(job.context, "ERROR: Failed to create encryption table.\n");
        return false;
    }
    if (vyrKlqEnc_SetCipher(e, VYRKLQ_CIPHER_TABLE, job.table, sizeof job.table) != VYRKLQENC_OK) {
        report(job.context, "ERROR: Failed to set substitution table.\n");
        return false;
    }
    if (vyrKlqEnc_EncodeHeader(e, nullptr, 0, &job.header_size) != VYRKLQENC_OK) {
        report(job.context, "ERROR: Failed to encode header.\n");
        return false;
    }
    int32_t delay = 0, padding = 0;
    vyrKlqEnc_GetFrameCount(e, &job.frame_count, &delay, &padding);
    vyrKlqEnc_GetFrameSize(e, &job.frame_size);
    const int64_t total = job.header_size + int64_t{job.frame_count} * job.frame_size;
    if (total <= 0) {
        report(job.context, "ERROR: Failed to calculate file size.\n");
        return false;
    }
    if (total > job.buffer_size) {
        report(job.context, "ERROR: Output buffer size is insufficient.\n");
        return false;
    }
    try {
        for (Encoder& s : job.slots) {
            s.samples.assign(static_cast<size_t>(job.channels) * kFrame, 0.0f);
            s.pointers.resize(static_cast<size_t>(job.channels));
            for (int32_t c = 0; c < job.channels; ++c) {
                s.pointers[c] = s.samples.data() + static_cast<size_t>(c) * kFrame;
            }
        }
    } catch (const std::bad_alloc&) {
        report(job.context, "ERROR: Failed to allocate memory.\n");
        return false;
    }
    return true;
}

bool encodeAll(Job& job) {
    KlqEncoder* first = job.slots[0].handle;
    for (int32_t t = 1; t < job.threads; ++t) {
        vyrKlqEnc_CopySettings(job.slots[t].handle, first);
    }
    for (Encoder& s : job.slots) {
        vyrKlqEnc_Reset(s.handle);
    }
    if (vyrKlqEnc_EncodeHeader(first, job.buffer, static_cast<size_t>(job.buffer_size), nullptr) != VYRKLQENC_OK) {
        report(job.context, "ERROR: Failed to encode header.\n");
        return false;
    }
    Encoder& lead = job.slots[0];
    lead.reader->Seek(0);
    lead.kept = 0;
    if (!encodeNext(job, lead, job.buffer + job.header_size)) {
        report(job.context, "ERROR: Failed to encode frame.\n");
        return false;
    }
    for (Encoder& s : job.slots) {
        if (vyrKlqEnc_EncodeHeader(s.handle, nullptr, 0, nullptr) != VYRKLQENC_OK) {
            report(job.context, "ERROR: Failed to encode header.\n");
            return false;
        }
        s.reader->Seek(0);
    }
    const int32_t rest = job.frame_count - 1;
    const int32_t per = rest / job.threads;
    std::vector<int32_t> results(static_cast<size_t>(job.threads), 0);
    std::vector<std::thread> workers;
    if (per > 0) {
        try {
            for (int32_t t = 0; t < job.threads; ++t) {
                workers.emplace_back([&job, &results, t, per] {
                    results[t] = encodeRange(job, job.slots[t], 1 + t * per, per);
                });
            }
        } catch (const std::system_error&) {
            for (std::thread& w : workers) {
                w.join();
            }
            report(job.context, "ERROR: Failed to allocate memory.\n");
            return false;
        }
        for (std::thread& w : workers) {
            w.join();
        }
    }
    for (int32_t r : results) {
        if (r != 0) {
            return false;
        }
    }
    const int32_t left_start = per * job.threads + 1;
    return encodeRange(job, lead, left_start, job.frame_count - left_start) == 0;
}

// Removes a file, ignoring a missing one.
void removeFile(const std::string& path) {
    if (unlink(path.c_str()) != 0 && errno != ENOENT) {
        // Nothing more can be done; the caller reports the encode's own failure.
    }
}

// A new file beside `path` for the stream, created exclusively so no other run writes it.
int createBeside(const std::string& path, std::string* temp) {
    static std::atomic<uint32_t> serial{0};
    for (int attempt = 0; attempt < 100; ++attempt) {
        *temp = path + "." + std::to_string(getpid()) + "." + std::to_string(serial.fetch_add(1)) + ".tmp";
        const int fd = open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

bool writeAll(int fd, const uint8_t* data, int64_t size) {
    while (size > 0) {
        const ssize_t n = write(fd, data, static_cast<size_t>(size > (1 << 30) ? (1 << 30) : size));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

}  // namespace

void vyrKlqEnc_SetMessageCallback(void* user, KlqMessageFunc function) {
    std::lock_guard<std::mutex> guard(g_sink_lock);
    g_sink_user = user;
    g_sink = function;
}

void vyrKlqEnc_SetThreadCount(int32_t threads) {
    g_threads.store(threads < 0 ? 1 : (threads > kMaxThreads ? kMaxThreads : threads));
}

int32_t vyrKlqEnc_GetThreadCount() {
    const int32_t set = g_threads.load();
    return set > 0 ? set : affinityThreads();
}

int32_t vyrKlqEnc_EncodeStream(void* context, Stream* input, uint8_t* buffer, int64_t buffer_size,
                               int32_t quality, int32_t cutoff, int32_t tracks, int32_t configuration, uint64_t,
                               int32_t loop_requested, int32_t loop_start, int32_t loop_length, int64_t* produced) {
    if (produced != nullptr) {
        *produced = 0;
    }
    if (cutoff < 0) {
        report(context, "ERROR: Cutoff frequency is invalid.\n");
        return 1;
    }
    // A track count of 0 would divide the channel count by zero.
    if (tracks <= 0) {
        report(context, "ERROR: Number of tracks is invalid.\n");
        return 1;
    }
    if (input == nullptr || buffer == nullptr) {
        report(context, "ERROR: Invalid argument.\n");
        return 1;
    }
    vyrKlqEnc_Initialize();
    int32_t result = 1;
    {
        Job job;
        job.context = context;
        job.input = input;
        job.buffer = buffer;
        job.buffer_size = buffer_size;
        job.quality = quality;
        job.cutoff = cutoff;
        job.tracks = tracks;
        job.configuration = configuration;
        job.loop_requested = loop_requested;
        job.loop_start = loop_start;
        job.loop_length = loop_length;
        if (prepare(job) && encodeAll(job)) {
            result = 0;
            if (produced != nullptr) {
                *produced = job.header_size + int64_t{job.frame_count} * job.frame_size;
            }
        }
    }
    vyrKlqEnc_Finalize();
    return result;
}

void vyrKlqEnc_RemoveOutput(const char* output_path) {
    if (output_path != nullptr) {
        removeFile(output_path);
    }
}

int32_t vyrKlqEnc_EncodeFile(void* context, const char* input_path, const char* output_path, int32_t quality,
                             int32_t cutoff, int32_t tracks, int32_t configuration, uint64_t key,
                             int32_t loop_requested, int32_t loop_start, int32_t loop_length) {
    if (input_path == nullptr || output_path == nullptr) {
        report(context, "ERROR: Invalid argument.\n");
        return 1;
    }
    const std::string output(output_path);
    FileStream* input = FileStream::Open(input_path, false);
    if (input == nullptr) {
        report(context, "ERROR: Can not open input wave file (%s).\n", input_path);
        removeFile(output);
        return 1;
    }
    WaveReader* probe = WaveReader::Open(input);
    if (probe == nullptr) {
        report(context, "%s", kLongOpenMessage);
        input->Close();
        removeFile(output);
        return 1;
    }
    const int64_t channels = probe->Channels();
    const int64_t samples = probe->NumFrames();
    probe->Release();

    std::string temp;
    const int fd = createBeside(output, &temp);
    if (fd < 0) {
        const int error = errno;
        report(context, "ERROR: Can not create output file [%s : %d] (%s).\n", std::strerror(error), error,
               output_path);
        input->Close();
        removeFile(output);
        return 1;
    }
    int32_t result = 1;
    const int64_t size = channels * (samples + 2174) / 2 + 2048;
    std::unique_ptr<uint8_t[]> buffer(new (std::nothrow) uint8_t[static_cast<size_t>(size)]);
    if (!buffer) {
        report(context, "ERROR: Failed to allocate output buffer.\n");
    } else {
        int64_t produced = 0;
        result = vyrKlqEnc_EncodeStream(context, input, buffer.get(), size, quality, cutoff, tracks, configuration,
                                        key, loop_requested, loop_start, loop_length, &produced);
        if (result == 0 && !writeAll(fd, buffer.get(), produced)) {
            report(context, "ERROR: Failed to write data.\n");
            result = 1;
        }
    }
    if (close(fd) != 0 && result == 0) {
        report(context, "ERROR: Failed to write data.\n");
        result = 1;
    }
    input->Close();
    if (result == 0 && rename(temp.c_str(), output.c_str()) != 0) {
        const int error = errno;
        report(context, "ERROR: Can not create output file [%s : %d] (%s).\n", std::strerror(error), error,
               output_path);
        result = 1;
    }
    if (result != 0) {
        // A failed run leaves no file: neither the partial stream nor an older output a build could reuse.
        removeFile(temp);
        removeFile(output);
    }
    return result;
}
