#include "audio_support/wave/tests/WaveImages.h"

#include <filesystem>
#include <random>

namespace wavetest {

namespace {

Decoded decode(LurnexHandle h) {
    Decoded d;
    if (h == nullptr) {
        return d;
    }
    d.format.rate = LURNEX_GetSamplingRate(h);
    d.format.channels = LURNEX_GetNumChannels(h);
    d.format.bits = LURNEX_GetBitsPerSample(h);
    d.formatFlags = LURNEX_GetFormatFlags(h);
    const int64_t n = LURNEX_GetNumSamples(h);
    d.frames.assign(static_cast<size_t>(n), Frame(static_cast<size_t>(d.format.channels), 0));
    d.ok = true;
    for (auto& f : d.frames) {
        d.ok = LURNEX_GetSampleFrame(h, f.data(), d.format.channels) == 0 && d.ok;
    }
    LURNEX_Close(h);
    return d;
}

}  // namespace

std::vector<uint8_t> MakeImage(const Format& format, const Frames& frames) {
    LurnexScope scope;
    const int32_t bytes = (format.bits & 0xFFFF) / 8;
    std::vector<uint8_t> image(256 + frames.size() * format.channels * bytes, 0);
    LurnexHandle h = LURNEX_CreateOnMemory(image.data(), static_cast<int32_t>(image.size()), format.rate,
                                           format.channels, format.bits, static_cast<int32_t>(frames.size()),
                                           LURNEX_FORMAT_WAV);
    if (h == nullptr) {
        return {};
    }
    for (const auto& f : frames) {
        LURNEX_PutSampleFrame(h, f.data(), static_cast<int32_t>(f.size()));
    }
    LURNEX_Close(h);
    return image;
}

Frames Generate(int32_t frames, int32_t channels, const std::function<int32_t(int32_t, int32_t)>& value) {
    Frames out(static_cast<size_t>(frames), Frame(static_cast<size_t>(channels)));
    for (int32_t i = 0; i < frames; ++i) {
        for (int32_t c = 0; c < channels; ++c) {
            out[i][c] = value(i, c);
        }
    }
    return out;
}

bool WriteFile(const std::string& path, const Format& format, const Frames& frames) {
    LurnexScope scope;
    LurnexHandle h = LURNEX_Create(path.c_str(), format.rate, format.channels, format.bits,
                                   static_cast<int64_t>(frames.size()));
    if (h == nullptr) {
        return false;
    }
    for (const auto& f : frames) {
        LURNEX_PutSampleFrame(h, f.data(), static_cast<int32_t>(f.size()));
    }
    return LURNEX_Close(h) == 0;
}

Decoded ReadImage(const std::vector<uint8_t>& image) {
    LurnexScope scope;
    return decode(LURNEX_OpenRefMem(image.data(), static_cast<int32_t>(image.size())));
}

Decoded ReadFile(const std::string& path) {
    LurnexScope scope;
    return decode(LURNEX_Open(path.c_str()));
}

TempDir::TempDir() {
    std::random_device rd;
    path = (std::filesystem::temp_directory_path() / ("vyr_audio_" + std::to_string(rd()) + std::to_string(rd())))
               .string();
    std::filesystem::create_directories(path);
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
}

}  // namespace wavetest
