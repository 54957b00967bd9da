// Helpers of the Zqv encoder tests: a scratch folder, sox-made inputs, running the program and
// decoding its files through the runtime's Zqv plug-in.
#pragma once

#include "runtime/codecs/VyrVeskCodecZqv.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zqv_test {

namespace fs = std::filesystem;

/// A fresh folder under the system's temporary folder, removed at the end.
struct ScratchDir {
    fs::path path;
    ScratchDir() {
        char name[] = "/tmp/zqv_test_XXXXXX";
        path = ::mkdtemp(name);
    }
    ~ScratchDir() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string operator/(const std::string& name) const { return (path / name).string(); }
};

inline bool soxPresent() {
    return std::system("sox --version >/dev/null 2>&1") == 0;
}

/// Runs sox with the arguments; true when it succeeded.
inline bool sox(const std::string& args) {
    return std::system(("sox " + args + " 2>/dev/null").c_str()) == 0;
}

inline std::vector<uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

/// What a run of a program printed and its exit code.
struct RunResult {
    int exit_code = -1;
    std::string out;
    std::string err;
};

inline std::string quote(const std::string& s) {
    std::string q = "'";
    for (char c : s) {
        q += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return q + "'";
}

/// Runs a shell command line, capturing standard output and standard error apart.
inline RunResult runShell(const std::string& command, const ScratchDir& dir) {
    const std::string out_file = dir / ".stdout", err_file = dir / ".stderr";
    const int status = std::system((command + " >" + quote(out_file) + " 2>" + quote(err_file)).c_str());
    RunResult r;
    r.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto out = readFile(out_file), err = readFile(err_file);
    r.out.assign(out.begin(), out.end());
    r.err.assign(err.begin(), err.end());
    return r;
}

/// Runs the encoder program with the arguments (each quoted).
inline RunResult runEncoder(const std::vector<std::string>& args, const ScratchDir& dir) {
    std::string command = quote(VYR_ZQV_ENCODER_PROGRAM);
    for (const auto& a : args) {
        command += " " + quote(a);
    }
    return runShell(command, dir);
}

/// Decodes a whole Zqv file through the plug-in, linearly (no loop), channel by channel.
inline std::vector<std::vector<float>> decodeZqv(const std::vector<uint8_t>& file, int32_t room = 1024,
                                                 int32_t* result = nullptr) {
    std::vector<std::vector<float>> out;
    const VyrVeskCodecInterface* codec = nullptr;
    vyrVeskCodecZqv_GetInterface(&codec);
    VyrVeskCodecFormat format{};
    int32_t header_size = 0;
    if (codec->AnalyzeHeader(file.data(), static_cast<int32_t>(file.size()), nullptr, nullptr, &format,
                             &header_size) != 0) {
        if (result != nullptr) {
            *result = -2;
        }
        return out;
    }
    int32_t work_size = 0;
    vyrVeskDecoder_CalculateWorkSize(codec, &format, &work_size);
    std::vector<uint8_t> work(static_cast<size_t>(work_size));
    VyrVeskDecoder* decoder = nullptr;
    vyrVeskDecoder_Create(codec, &format, work.data(), work_size, &decoder);
    vyrVeskDecoder_Reset(decoder);
    vyrVeskDecoder_DisableLoop(decoder);
    out.assign(static_cast<size_t>(format.numChannels), {});
    std::vector<std::vector<float>> buffers(out.size(), std::vector<float>(static_cast<size_t>(room)));
    std::vector<float*> outputs;
    for (auto& b : buffers) {
        outputs.push_back(b.data());
    }
    size_t at = 0;
    int32_t rc = 0;
    while (at < file.size()) {
        int32_t consumed = 0, produced = 0;
        rc = vyrVeskDecoder_Decode(decoder, file.data() + at, static_cast<int32_t>(file.size() - at), nullptr, 0,
                                   outputs.data(), room, &consumed, &produced);
        if (rc != 0 || (consumed == 0 && produced == 0)) {
            break;
        }
        for (size_t c = 0; c < out.size(); ++c) {
            out[c].insert(out[c].end(), buffers[c].begin(), buffers[c].begin() + produced);
        }
        at += static_cast<size_t>(consumed);
    }
    if (result != nullptr) {
        *result = rc;
    }
    vyrVeskDecoder_Destroy(decoder);
    return out;
}

/// The samples of a wave file as floats of full scale 1.0, through sox (channel by channel).
inline std::vector<std::vector<float>> readWave(const std::string& wav, int channels, const ScratchDir& dir) {
    const std::string raw = dir / ".raw";
    std::vector<std::vector<float>> out(static_cast<size_t>(channels));
    if (!sox(quote(wav) + " -t raw -e signed-integer -b 16 -L " + quote(raw))) {
        return out;
    }
    const auto bytes = readFile(raw);
    for (size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto v = static_cast<int16_t>(bytes[i] | (bytes[i + 1] << 8));
        out[(i / 2) % static_cast<size_t>(channels)].push_back(static_cast<float>(v) / 32768.0f);
    }
    return out;
}

/// Signal-to-noise ratio in dB of decoded against reference, from sample `skip` on; with remove_dc the
/// mean error is taken out first.
inline double snrDb(const std::vector<float>& reference, const std::vector<float>& decoded, size_t skip,
                    bool remove_dc) {
    const size_t n = std::min(reference.size(), decoded.size());
    double mean = 0.0;
    if (remove_dc && n > skip) {
        for (size_t i = skip; i < n; ++i) {
            mean += decoded[i] - reference[i];
        }
        mean /= static_cast<double>(n - skip);
    }
    double signal = 0.0, noise = 0.0;
    for (size_t i = skip; i < n; ++i) {
        signal += double{reference[i]} * reference[i];
        const double e = decoded[i] - reference[i] - mean;
        noise += e * e;
    }
    return noise == 0.0 ? 200.0 : 10.0 * std::log10(signal / noise);
}

}  // namespace zqv_test
