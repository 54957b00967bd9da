// The Klq encoder's WAVE reader: walks the chunks of a RIFF WAVE file (also BW64 with "ds64"), keeps the
// format, the place and size of the sample data and the first loop of a "smpl" chunk, and delivers
// sample frames as floats in [-1, 1). A shared reader reopens the same file through the stream's Clone
// and copies the parsed fields, so each encoding thread reads at its own position.
#pragma once

#include "encoders/klq/KlqStream.h"

#include <cstdint>

class WaveObject {
public:
    /// Closes the stream the reader owns, if any, then deletes the reader.
    virtual void Release() = 0;
    virtual ~WaveObject() = default;
};

class WaveReader : public WaveObject {
public:
    /// Parses the file on `stream` (which stays the caller's). Null when the file is not accepted: no
    /// format or data chunk, a block align or data size of 0, no whole sample frame, 0 channels, sample
    /// data running past the end of the file, or a block align smaller than one sample of every channel.
    static WaveReader* Open(Stream* stream);
    /// A reader on a clone of `other`'s stream at the same position, owning that clone; null when the
    /// clone fails.
    static WaveReader* OpenShared(const WaveReader& other);

    void Release() override;

    int32_t Channels() const { return channels_; }
    int32_t SamplingRate() const { return static_cast<int32_t>(rate_); }
    int32_t BitsPerSample() const { return bits_; }
    int64_t NumFrames() const { return frames_; }
    bool IsFloat() const { return float_; }

    /// The first loop of the sampler chunk: start and length (end inclusive). False without one.
    bool GetLoop(int64_t* start, int64_t* length) const;

    /// Positions reading at sample frame `frame`, clamped to [0, frames]; returns the clamped index.
    int64_t Seek(int64_t frame);

    /// Reads one sample frame into values[0..count): zeros when the position lies outside the data, when
    /// count is below the file's channel count, or on a short read.
    void ReadFrame(float* values, int32_t count);

    /// Reads `count` sample frames into channels[c][offset .. offset + count) for the file's channels;
    /// frames past the end of the data read as zeros. The same values as count calls of ReadFrame.
    void ReadFrames(float* const* channels, int32_t offset, int32_t count);

private:
    WaveReader() = default;
    bool Parse();
    float Convert(const uint8_t* p) const;

    Stream* stream_ = nullptr;
    Stream* owned_ = nullptr;
    bool wide_ = false;  // BW64
    int32_t channels_ = 0;
    uint32_t rate_ = 0;
    int32_t block_align_ = 0;
    int32_t bits_ = 0;
    bool float_ = false;
    uint64_t ds64_data_size_ = 0;
    bool have_loop_ = false;
    int64_t loop_start_ = 0;
    int64_t loop_end_ = 0;
    int64_t data_start_ = 0;
    int64_t data_size_ = 0;
    int64_t frames_ = 0;
};
