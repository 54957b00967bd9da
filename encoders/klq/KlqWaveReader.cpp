#include "encoders/klq/KlqWaveReader.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr uint16_t kTagFloat = 3;
constexpr uint16_t kTagExtensible = 0xFFFE;
constexpr uint32_t kUnknownSize = 0xFFFFFFFF;
constexpr int kFmtRead = 40;   // format fields, the extension size and the extensible part
constexpr int kSmplRead = 36;  // sampler fields up to the loop count and sampler data
constexpr int kLoopRead = 24;
constexpr int32_t kChunkFrames = 1024;  // frames converted per read in ReadFrames

uint16_t le16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
uint32_t le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) | (static_cast<uint32_t>(p[2]) << 16) |
           (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t le64(const uint8_t* p) {
    return le32(p) | (static_cast<uint64_t>(le32(p + 4)) << 32);
}

}  // namespace

WaveReader* WaveReader::Open(Stream* stream) {
    if (stream == nullptr) {
        return nullptr;
    }
    auto* reader = new WaveReader();
    reader->stream_ = stream;
    if (!reader->Parse()) {
        delete reader;
        return nullptr;
    }
    return reader;
}

WaveReader* WaveReader::OpenShared(const WaveReader& other) {
    Stream* clone = other.stream_->Clone();
    if (clone == nullptr) {
        return nullptr;
    }
    auto* reader = new WaveReader(other);
    reader->stream_ = clone;
    reader->owned_ = clone;
    return reader;
}

void WaveReader::Release() {
    if (owned_ != nullptr) {
        owned_->Close();
    }
    delete this;
}

bool WaveReader::Parse() {
    uint8_t head[12];
    if (!stream_->Seek(0, SEEK_SET) || stream_->Read(head, 12) != 12) {
        return false;
    }
    wide_ = std::memcmp(head, "BW64", 4) == 0;
    bool have_fmt = false, have_data = false;
    uint16_t tag = 0;
    int64_t pos = 12;
    for (;;) {
        pos += pos & 1;  // chunks start on even offsets
        uint8_t chunk[8];
        if (!stream_->Seek(pos, SEEK_SET) || stream_->Read(chunk, 8) != 8) {
            break;
        }
        const uint32_t size = le32(chunk + 4);
        const int64_t body = pos + 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            // The declared size is honoured: extensible formats carry more than 16 bytes.
            uint8_t f[kFmtRead] = {};
            const int64_t want = size < kFmtRead ? size : kFmtRead;
            if (want < 16 || stream_->Read(f, want) != want) {
                break;
            }
            tag = le16(f);
            channels_ = le16(f + 2);
            rate_ = le32(f + 4);
            block_align_ = le16(f + 12);
            bits_ = le16(f + 14);
            float_ = tag == kTagFloat || (tag == kTagExtensible && want >= 26 && le16(f + 24) == kTagFloat);
            have_fmt = true;
            pos = body + size;
        } else if (std::memcmp(chunk, "ds64", 4) == 0) {
            uint8_t d[28];
            if (size < 16 || stream_->Read(d, 16) != 16) {
                break;
            }
            ds64_data_size_ = le64(d + 8);
            pos = body + size;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data_size_ = size;
            if (wide_ && size == kUnknownSize && ds64_data_size_ != 0) {
                data_size_ = static_cast<int64_t>(ds64_data_size_);
            }
            data_start_ = body;
            have_data = true;
            pos = body + data_size_;
        } else if (std::memcmp(chunk, "smpl", 4) == 0) {
            uint8_t s[kSmplRead];
            if (stream_->Read(s, kSmplRead) != kSmplRead) {
                break;
            }
            const uint32_t loops = le32(s + 28);
            if (size != 0 && loops != 0) {
                uint8_t l[kLoopRead];
                if (stream_->Read(l, kLoopRead) != kLoopRead) {
                    break;
                }
                have_loop_ = true;
                loop_start_ = le32(l + 8);
                loop_end_ = le32(l + 12);
            }
            pos = body + size;
        } else {
            pos = body + size;
        }
    }
    (void)tag;
    if (!have_fmt || !have_data || block_align_ == 0 || data_size_ == 0 || channels_ == 0) {
        return false;
    }
    // Every channel's sample must fit in a block, and the data must lie inside the file.
    const int64_t sample_bytes = bits_ / 8;
    if (sample_bytes == 0 || sample_bytes * channels_ > block_align_ || (float_ && bits_ != 32 && bits_ != 64)) {
        return false;
    }
    if (!stream_->Seek(0, SEEK_END)) {
        return false;
    }
    const int64_t file_size = stream_->Tell();
    if (data_start_ + data_size_ > file_size) {
        return false;
    }
    frames_ = data_size_ / block_align_;
    if (frames_ == 0) {
        return false;
    }
    return stream_->Seek(data_start_, SEEK_SET);
}

bool WaveReader::GetLoop(int64_t* start, int64_t* length) const {
    if (!have_loop_) {
        return false;
    }
    *start = loop_start_;
    *length = loop_end_ - loop_start_ + 1;
    return true;
}

int64_t WaveReader::Seek(int64_t frame) {
    frame = frame < 0 ? 0 : (frame > frames_ ? frames_ : frame);
    stream_->Seek(data_start_ + block_align_ * frame, SEEK_SET);
    return frame;
}

float WaveReader::Convert(const uint8_t* p) const {
    if (float_) {
        if (bits_ == 32) {
            float f;
            const uint32_t v = le32(p);
            std::memcpy(&f, &v, 4);
            return f;
        }
        double d;
        const uint64_t v = le64(p);
        std::memcpy(&d, &v, 8);
        return static_cast<float>(d);
    }
    const int bytes = bits_ / 8;
    if (bytes == 1) {
        return static_cast<float>(static_cast<int32_t>(p[0]) - 128) / 128.0f;
    }
    uint64_t raw = 0;
    for (int i = bytes - 1; i >= 0; --i) {
        raw = (raw << 8) | p[i];
    }
    const int shift = 64 - bits_;
    const int64_t value = static_cast<int64_t>(raw << shift) >> shift;
    if (bits_ <= 32) {
        return static_cast<float>(static_cast<double>(value) / static_cast<double>(int64_t{1} << (bits_ - 1)));
    }
    return static_cast<float>(std::ldexp(static_cast<double>(value), -(bits_ - 1)));
}

void WaveReader::ReadFrame(float* values, int32_t count) {
    const int64_t pos = stream_->Tell();
    std::vector<uint8_t> block(static_cast<size_t>(block_align_));
    const bool inside = pos >= data_start_ && pos < data_start_ + data_size_;
    if (!inside || count < channels_ || stream_->Read(block.data(), block_align_) != block_align_) {
        for (int32_t c = 0; c < count; ++c) {
            values[c] = 0.0f;
        }
        return;
    }
    const int bytes = bits_ / 8;
    for (int32_t c = 0; c < channels_; ++c) {
        values[c] = Convert(block.data() + c * bytes);
    }
}

void WaveReader::ReadFrames(float* const* channels, int32_t offset, int32_t count) {
    const int bytes = bits_ / 8;
    std::vector<uint8_t> buffer(static_cast<size_t>(block_align_) * kChunkFrames);
    int32_t done = 0;
    while (done < count) {
        const int64_t pos = stream_->Tell();
        int64_t available = 0;
        if (pos >= data_start_ && pos < data_start_ + data_size_) {
            available = (data_start_ + data_size_ - pos) / block_align_;
        }
        int32_t want = count - done < kChunkFrames ? count - done : kChunkFrames;
        if (available < want) {
            want = static_cast<int32_t>(available);
        }
        int64_t got = 0;
        if (want > 0) {
            got = stream_->Read(buffer.data(), int64_t{want} * block_align_) / block_align_;
        }
        for (int64_t f = 0; f < got; ++f) {
            const uint8_t* frame = buffer.data() + f * block_align_;
            for (int32_t c = 0; c < channels_; ++c) {
                channels[c][offset + done + f] = Convert(frame + c * bytes);
            }
        }
        done += static_cast<int32_t>(got);
        if (got < want || want == 0) {
            // Past the data (or a short read): the rest are zeros.
            for (int32_t c = 0; c < channels_; ++c) {
                for (int32_t f = done; f < count; ++f) {
                    channels[c][offset + f] = 0.0f;
                }
            }
            return;
        }
    }
}
