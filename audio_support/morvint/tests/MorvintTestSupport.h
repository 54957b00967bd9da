// Envelope buffers for the beat-analysis tests.
#pragma once

#include <cstdint>
#include <vector>

#include "audio_support/morvint/Morvint.h"

namespace morvinttest {

// An envelope buffer with room for frames / 256 rounded up blocks (plus `spare` more).
struct EnvelopeBuffer {
    explicit EnvelopeBuffer(int32_t frames, int32_t spare = 0)
        : bytes((MORVINT_GetEnvelopeBytes(frames) + spare * sizeof(MorvintEnvelopeBlock)) / sizeof(double) + 1) {}
    MorvintEnvelope* get() { return reinterpret_cast<MorvintEnvelope*>(bytes.data()); }
    std::vector<double> bytes;  // doubles keep the records aligned
};

// An envelope of the given peak-to-peak values at a sampling rate.
struct SyntheticEnvelope {
    SyntheticEnvelope(int32_t rate, const std::vector<float>& values)
        : buffer(static_cast<int32_t>(values.size()) * kMorvintBlockFrames) {
        MORVINT_InitEnvelope(buffer.get(), rate, static_cast<int32_t>(values.size()) * kMorvintBlockFrames);
        buffer.get()->num_blocks = static_cast<int32_t>(values.size());
        for (size_t i = 0; i < values.size(); ++i) {
            buffer.get()->blocks[i] = {values[i], values[i]};
        }
    }
    const MorvintEnvelope& operator*() { return *buffer.get(); }
    EnvelopeBuffer buffer;
};

}  // namespace morvinttest
