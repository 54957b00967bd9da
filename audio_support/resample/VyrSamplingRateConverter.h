// Sampling-rate converter: one channel of double samples from one rate to another through a polyphase
// windowed-sinc low-pass filter (Hann window, 2^quality taps per phase).
//
// Threads: a converter and its clones are used by one thread at a time. The coefficient bank is shared
// read-only between a converter and its clones.
#pragma once

#include <cstdint>

/// Counts a user of the library and records its version banner. Any thread.
void InitializeSamplingRateConverterLibrary();
/// Uncounts a user. Any thread.
void FinalizeSamplingRateConverterLibrary();
/// The version banner recorded by the first initialisation, or null before it.
const char* GetSamplingRateConverterVersion();
/// Current use count of the library.
int32_t GetSamplingRateConverterUseCount();

/// A stream converter. Invalid arguments leave it unchanged; nothing is reported.
class IVyrSamplingRateConverter {
public:
    /// A new converter with this one's configuration, sharing its coefficient bank; null when memory
    /// is exhausted. The caller owns it.
    virtual IVyrSamplingRateConverter* Clone() const = 0;
    /// Byte size from which the coefficient bank is not built (coefficients are then computed per tap).
    /// Negative values are ignored. Resets the stream.
    virtual void SetCoefficientTableLimit(int64_t bytes) = 0;
    virtual int64_t GetCoefficientTableLimit() const = 0;
    /// Both rates must be positive. Resets the stream; a change rebuilds the filter and the buffers.
    virtual void SetSamplingRates(int32_t inputRate, int32_t outputRate) = 0;
    virtual void GetSamplingRates(int32_t* inputRate, int32_t* outputRate) const = 0;
    /// 3..10 (2^quality taps per phase). Resets the stream; a change rebuilds the filter and the buffers.
    virtual void SetQuality(int32_t quality) = 0;
    virtual int32_t GetQuality() const = 0;
    /// Starts a new stream: clears the buffers and the priming.
    virtual void Reset() = 0;
    /// Converts count input samples (at most one second, the input rate). *output receives the
    /// converter's own buffer (valid until the next call), *outputCount the samples produced; both stay
    /// untouched for null pointers, a negative count or a count above the input rate.
    virtual void Process(const double* input, int32_t count, double** output, int32_t* outputCount) = 0;
    /// Drains the samples still held, so that S inputs give round(S x out / in) outputs in total. A
    /// flushed converter needs Reset before the next stream.
    virtual void Flush(double** output, int32_t* outputCount) = 0;
    virtual ~IVyrSamplingRateConverter() = default;
};

/// A converter for 48000 to 48000 Hz at quality 10 with a table limit of 2^31 bytes, or null when
/// memory is exhausted. The caller owns it.
IVyrSamplingRateConverter* CreateSamplingRateConverter();
