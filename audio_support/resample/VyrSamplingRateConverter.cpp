#include "audio_support/resample/VyrSamplingRateConverter.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

constexpr double kPi = 3.141592653589793;

std::atomic<int32_t> g_useCount{0};
std::atomic<const char*> g_version{nullptr};
constexpr char kVersion[] = "\nVyr Sampling Rate Converter/PCx64 Ver.2.00.04 Build:" __DATE__ " " __TIME__ "\n";

// Polyphase coefficients: phase p holds the taps p, p + L, p + 2L, ... of the prototype filter.
struct CoefficientBank {
    std::vector<std::vector<double>> phases;
};

// The dot product of one output; four partial sums keep the pipeline full and let the compiler pair
// them, the same order for the bank and for coefficients computed per tap.
double dot(const double* c, const double* x, int32_t n) {
    double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;
    int32_t k = 0;
    for (; k + 4 <= n; k += 4) {
        s0 += c[k] * x[k];
        s1 += c[k + 1] * x[k + 1];
        s2 += c[k + 2] * x[k + 2];
        s3 += c[k + 3] * x[k + 3];
    }
    for (; k < n; ++k) {
        s0 += c[k] * x[k];
    }
    return (s0 + s1) + (s2 + s3);
}

}  // namespace

class VyrSamplingRateConverter final : public IVyrSamplingRateConverter {
public:
    VyrSamplingRateConverter() : output_(kDefaultOutput, 0.0) {}

    IVyrSamplingRateConverter* Clone() const override {
        try {
            auto* c = new VyrSamplingRateConverter(*this);
            c->historyFill_ = c->primingLength_;
            return c;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }

    void SetCoefficientTableLimit(int64_t bytes) override {
        if (bytes < 0) {
            return;
        }
        Reset();
        tableLimit_ = bytes;
        buildFilter();
    }

    int64_t GetCoefficientTableLimit() const override { return tableLimit_; }

    void SetSamplingRates(int32_t inputRate, int32_t outputRate) override {
        if (inputRate <= 0 || outputRate <= 0) {
            return;
        }
        Reset();
        if (inputRate == inputRate_ && outputRate == outputRate_) {
            return;
        }
        inputRate_ = inputRate;
        outputRate_ = outputRate;
        deriveRatio();
        buildFilter();
        allocateBuffers();
    }

    void GetSamplingRates(int32_t* inputRate, int32_t* outputRate) const override {
        if (inputRate != nullptr) {
            *inputRate = inputRate_;
        }
        if (outputRate != nullptr) {
            *outputRate = outputRate_;
        }
    }

    void SetQuality(int32_t quality) override {
        if (quality < 3 || quality > 10) {
            return;
        }
        Reset();
        if (quality == quality_) {
            return;
        }
        quality_ = quality;
        buildFilter();
        allocateBuffers();
    }

    int32_t GetQuality() const override { return quality_; }

    void Reset() override {
        std::fill(output_.begin(), output_.end(), 0.0);
        std::fill(history_.begin(), history_.end(), 0.0);
        historyFill_ = primingLength_;
        primed_ = false;
    }

    void Process(const double* input, int32_t count, double** output, int32_t* outputCount) override;
    void Flush(double** output, int32_t* outputCount) override;

private:
    static constexpr int32_t kDefaultOutput = 48000;

    bool passThrough() const { return inputStep_ == phaseCount_; }
    void deriveRatio();
    void buildFilter();
    void allocateBuffers();
    double tap(int64_t j) const;
    void runBlock(const double* x, double* y);

    int64_t tableLimit_ = int64_t{1} << 31;
    std::vector<double> output_;
    std::vector<double> history_;
    std::vector<double> scratch_;  // one phase of coefficients when there is no bank
    int32_t historyFill_ = -1;
    int32_t primingLength_ = -1;
    int32_t inputRate_ = 48000;
    int32_t outputRate_ = 48000;
    int32_t inputStep_ = 1;   // M
    int32_t phaseCount_ = 1;  // L
    double cutoff_ = 0.5;
    double angularCutoff_ = kPi;
    int32_t windowLength_ = 0;  // H
    std::shared_ptr<const CoefficientBank> bank_;
    int32_t filterLength_ = 0;  // N
    int32_t filterCentre_ = 0;  // C
    int32_t tapsPerPhase_ = 0;  // T
    int32_t quality_ = 10;
    bool primed_ = false;
};

void VyrSamplingRateConverter::deriveRatio() {
    const int64_t hi = std::max(inputRate_, outputRate_);
    const int64_t lo = std::min(inputRate_, outputRate_);
    int64_t k = 1;
    while (k < lo && (hi * k) % lo != 0) {
        ++k;
    }
    const int64_t lcm = hi * k;
    inputStep_ = static_cast<int32_t>(lcm / outputRate_);
    phaseCount_ = static_cast<int32_t>(lcm / inputRate_);
    const double m = inputStep_;
    const double l = phaseCount_;
    cutoff_ = std::min(m, l) * 0.5 / (l * m);
    angularCutoff_ = cutoff_ * 2.0 * kPi;
}

double VyrSamplingRateConverter::tap(int64_t j) const {
    if (j >= filterLength_) {
        return 0.0;  // the one slot past the odd-length prototype
    }
    const int64_t d = j - filterCentre_;
    const double l = phaseCount_;
    if (d == 0) {
        return l * 2.0 * cutoff_;
    }
    const double window = 0.5 * (1.0 - std::cos(2.0 * kPi * static_cast<double>(j) / (filterLength_ - 1)));
    const double dd = static_cast<double>(d);
    return l * window * std::sin(dd * angularCutoff_) / (kPi * dd);
}

void VyrSamplingRateConverter::buildFilter() {
    if (inputStep_ <= 0 || phaseCount_ <= 0 || quality_ < 3 || quality_ > 10) {
        return;
    }
    bank_.reset();
    if (passThrough()) {
        return;
    }
    tapsPerPhase_ = 1 << quality_;
    const int64_t n = int64_t{phaseCount_} * tapsPerPhase_ - 1;
    filterLength_ = static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX));
    filterCentre_ = filterLength_ / 2;
    try {
        scratch_.assign(tapsPerPhase_, 0.0);
        if (int64_t{filterLength_} * 8 >= tableLimit_) {
            return;
        }
        auto bank = std::make_shared<CoefficientBank>();
        bank->phases.assign(phaseCount_, std::vector<double>(tapsPerPhase_, 0.0));
        for (int64_t j = 0; j < filterLength_; ++j) {
            bank->phases[j % phaseCount_][j / phaseCount_] = tap(j);
        }
        bank_ = std::move(bank);
    } catch (const std::bad_alloc&) {
        bank_.reset();  // coefficients are then computed per tap
    }
}

void VyrSamplingRateConverter::allocateBuffers() {
    output_.clear();
    history_.clear();
    try {
        if (!passThrough()) {
            const int64_t m = inputStep_;
            const int64_t l = phaseCount_;
            windowLength_ = static_cast<int32_t>((m * (l - 1) + l + filterLength_) / l);
            // Twice the output rate holds one second of output; the second bound keeps very low rates
            // (where a single block outgrows that) inside the buffer too.
            const int64_t blocks = (int64_t{inputRate_} + windowLength_) / m + 2;
            output_.assign(static_cast<size_t>(std::max<int64_t>(2 * int64_t{outputRate_}, blocks * l)), 0.0);
            history_.assign(static_cast<size_t>(std::max(windowLength_, inputRate_)), 0.0);
        } else {
            output_.assign(static_cast<size_t>(outputRate_), 0.0);
        }
    } catch (const std::bad_alloc&) {
        output_.clear();
        history_.clear();
    }
    primingLength_ = tapsPerPhase_ / 2 - 1;
    historyFill_ = primingLength_;
}

void VyrSamplingRateConverter::runBlock(const double* x, double* y) {
    const int32_t l = phaseCount_;
    const int32_t t = tapsPerPhase_;
    int32_t p = filterCentre_ % l;
    int64_t a = p;
    int64_t s = 0;
    int64_t i = 0;
    for (int32_t j = 0; j < l; ++j) {
        const double* c;
        if (bank_) {
            c = bank_->phases[p].data();
        } else {
            for (int32_t k = 0; k < t; ++k) {
                scratch_[k] = tap(p + int64_t{l} * k);
            }
            c = scratch_.data();
        }
        y[j] = dot(c, x + i, t);
        s += inputStep_;
        while (a < s) {
            a += l;
            ++i;
        }
        p = static_cast<int32_t>(a - s);
    }
}

void VyrSamplingRateConverter::Process(const double* input, int32_t count, double** output, int32_t* outputCount) {
    if (input == nullptr || output == nullptr || outputCount == nullptr || count < 0) {
        return;
    }
    if (passThrough()) {
        // The buffer holds one second: a longer block would run past it.
        if (count > static_cast<int32_t>(output_.size())) {
            return;
        }
        std::memcpy(output_.data(), input, sizeof(double) * static_cast<size_t>(count));
        *output = output_.data();
        *outputCount = count;
        return;
    }
    if (count > inputRate_ || history_.empty() || output_.empty()) {
        return;
    }
    *output = nullptr;
    *outputCount = 0;
    if (count == 0) {
        return;
    }
    const int32_t h = windowLength_;
    const int32_t m = inputStep_;
    const int32_t l = phaseCount_;
    double* hist = history_.data();
    double* out = output_.data();
    if (!primed_) {
        std::fill(hist, hist + primingLength_, input[0]);
        primed_ = true;
    }
    int32_t produced = 0;
    int32_t taken = 0;
    bool windowInInput = historyFill_ <= 0;
    if (!windowInInput) {
        while (true) {
            if (historyFill_ + count < h) {
                // Not enough for another window: keep the rest for the next call.
                const int32_t rest = count - taken;
                std::memcpy(hist + historyFill_ + taken, input + taken, sizeof(double) * static_cast<size_t>(rest));
                historyFill_ += count;
                break;
            }
            const int32_t need = h - historyFill_ - taken;
            std::memcpy(hist + historyFill_ + taken, input + taken, sizeof(double) * static_cast<size_t>(need));
            taken = h - historyFill_;
            runBlock(hist, out + produced);
            produced += l;
            historyFill_ -= m;
            if (historyFill_ <= 0) {
                windowInInput = true;
                break;
            }
            std::memmove(hist, hist + m, sizeof(double) * static_cast<size_t>(h - m));
        }
    }
    if (windowInInput) {
        int64_t w = -int64_t{historyFill_};
        while (w + h <= count) {
            runBlock(input + w, out + produced);
            produced += l;
            w += m;
        }
        if (count - w > 0) {
            std::memcpy(hist, input + w, sizeof(double) * static_cast<size_t>(count - w));
        }
        // A window that starts past this input (steps longer than the window) is kept as a negative
        // fill, so that the next call skips the missing samples.
        historyFill_ = static_cast<int32_t>(count - w);
    }
    if (produced > 0) {
        *output = out;
        *outputCount = produced;
    }
}

void VyrSamplingRateConverter::Flush(double** output, int32_t* outputCount) {
    if (output == nullptr || outputCount == nullptr) {
        return;
    }
    *output = nullptr;
    *outputCount = 0;
    if (passThrough() || historyFill_ <= 0 || history_.empty()) {
        return;
    }
    const int32_t h = windowLength_;
    const int32_t m = inputStep_;
    const int32_t l = phaseCount_;
    double* hist = history_.data();
    const double last = hist[historyFill_ - 1];
    const int32_t wanted =
        static_cast<int32_t>(static_cast<double>(historyFill_ - primingLength_) * l / m + 0.5);
    if (wanted <= 0) {
        return;
    }
    int32_t produced = 0;
    int32_t taken = 0;
    while (true) {
        std::fill(hist + std::max(0, historyFill_ + taken), hist + h, last);
        taken = h - historyFill_;
        runBlock(hist, output_.data() + produced);
        produced += l;
        historyFill_ -= m;
        if (produced >= wanted) {
            break;
        }
        std::memmove(hist, hist + m, sizeof(double) * static_cast<size_t>(h - m));
    }
    *output = output_.data();
    *outputCount = wanted;
}

IVyrSamplingRateConverter* CreateSamplingRateConverter() {
    try {
        return new VyrSamplingRateConverter();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void InitializeSamplingRateConverterLibrary() {
    g_version.store(kVersion);
    g_useCount.fetch_add(1);
}

void FinalizeSamplingRateConverterLibrary() {
    g_useCount.fetch_sub(1);
}

const char* GetSamplingRateConverterVersion() {
    return g_version.load();
}

int32_t GetSamplingRateConverterUseCount() {
    return g_useCount.load();
}
