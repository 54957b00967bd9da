#include "runtime/base/VyrFft.h"

#include <gtest/gtest.h>

#include "runtime/base/VyrFftPaths.h"

#include <cmath>
#include <complex>
#include <cstdlib>
#include <new>
#include <numbers>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// A 16-byte aligned block-layout vector of n complex elements.
class BlockVector {
public:
    // offset16: the vector starts 16 bytes past a 32-byte boundary (aligned as the contract asks, no more).
    explicit BlockVector(int64_t n, bool offset16 = false)
        : n_(n),
          memory_(static_cast<float*>(std::aligned_alloc(32, n * 8 + 32))),
          data_(memory_ + (offset16 ? 4 : 0)) {
        std::fill(data_, data_ + 2 * n, 0.0f);
    }
    ~BlockVector() { std::free(memory_); }
    BlockVector(const BlockVector&) = delete;
    BlockVector& operator=(const BlockVector&) = delete;

    float* data() { return data_; }
    std::complex<double> get(int64_t k) const {
        const int64_t i = vyrFft_RealIndex(k);
        return {data_[i], data_[i + 4]};
    }
    void set(int64_t k, std::complex<double> v) {
        const int64_t i = vyrFft_RealIndex(k);
        data_[i] = static_cast<float>(v.real());
        data_[i + 4] = static_cast<float>(v.imag());
    }

private:
    int64_t n_;
    float* memory_;
    float* data_;
};

std::vector<std::complex<double>> randomSignal(int64_t n, unsigned seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<double> dist(-1.0, 1.0);
    std::vector<std::complex<double>> x(n);
    for (auto& v : x) {
        v = {dist(rng), dist(rng)};
    }
    return x;
}

// Reference transform in double precision, exact twiddles (O(n^2); only for modest n).
std::vector<std::complex<double>> naiveDft(const std::vector<std::complex<double>>& x, int sign) {
    const int64_t n = static_cast<int64_t>(x.size());
    std::vector<std::complex<double>> out(n);
    for (int64_t k = 0; k < n; ++k) {
        std::complex<double> acc = 0;
        for (int64_t j = 0; j < n; ++j) {
            const double a = sign * 2.0 * std::numbers::pi * static_cast<double>((j * k) % n) / n;
            acc += x[j] * std::complex<double>(std::cos(a), std::sin(a));
        }
        out[k] = acc;
    }
    return out;
}

// Reference transform in double precision for any power of two: iterative radix-2 with every twiddle
// taken from the library's cosine and sine (no recurrence), accurate to about 1e-15.
std::vector<std::complex<double>> referenceFft(std::vector<std::complex<double>> x, int sign) {
    const size_t n = x.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; (j & bit) != 0; bit >>= 1) {
            j ^= bit;
        }
        j |= bit;
        if (i < j) {
            std::swap(x[i], x[j]);
        }
    }
    std::vector<std::complex<double>> w(n / 2);
    for (size_t k = 0; k < n / 2; ++k) {
        const double a = sign * 2.0 * std::numbers::pi * static_cast<double>(k) / static_cast<double>(n);
        w[k] = {std::cos(a), std::sin(a)};
    }
    for (size_t len = 2; len <= n; len *= 2) {
        const size_t stride = n / len;
        for (size_t start = 0; start < n; start += len) {
            for (size_t k = 0; k < len / 2; ++k) {
                const std::complex<double> t = x[start + k + len / 2] * w[k * stride];
                x[start + k + len / 2] = x[start + k] - t;
                x[start + k] += t;
            }
        }
    }
    return x;
}

double relativeError(const BlockVector& got, const std::vector<std::complex<double>>& want) {
    double num = 0, den = 0;
    for (size_t k = 0; k < want.size(); ++k) {
        num += std::norm(got.get(static_cast<int64_t>(k)) - want[k]);
        den += std::norm(want[k]);
    }
    return std::sqrt(num / den);
}

const char* pathName(int32_t path) {
    return path == VYRFFT_PATH_AVX2 ? "avx2" : "sse";
}

// Each test of these suites runs on every kernel path, skipped where the processor lacks it.
template <class Param>
class OnEachPath : public ::testing::TestWithParam<std::tuple<int32_t, Param>> {
protected:
    void SetUp() override {
        if (vyrFft_IsPathAvailable(path()) == 0) {
            GTEST_SKIP() << "this processor has no " << pathName(path()) << " kernels";
        }
    }
    int32_t path() const { return std::get<0>(this->GetParam()); }
    int32_t transform(float* dst, float* src, int n, int sign) const {
        return vyrFft_ExecuteComplexOnPath(path(), dst, src, n, sign);
    }
};

class FftSizes : public OnEachPath<int> {
protected:
    int size() const { return std::get<1>(GetParam()); }
};

template <class Param>
std::string pathAndSize(const ::testing::TestParamInfo<std::tuple<int32_t, Param>>& info) {
    return std::string(pathName(std::get<0>(info.param))) + "_" + std::to_string(std::get<1>(info.param));
}

TEST_P(FftSizes, MatchesDirectTransformInBothDirections) {
    const int n = size();
    for (int sign : {-1, 1}) {
        const auto x = randomSignal(n, 1234u + n);
        BlockVector src(n), dst(n);
        for (int k = 0; k < n; ++k) {
            src.set(k, x[k]);
        }
        ASSERT_EQ(transform(dst.data(), src.data(), n, sign), 0);
        EXPECT_LT(relativeError(dst, naiveDft(x, sign)), 2e-6) << "n=" << n << " sign=" << sign;
    }
}

TEST_P(FftSizes, ForwardThenInverseGivesInputTimesN) {
    const int n = size();
    const auto x = randomSignal(n, 99u + n);
    BlockVector a(n), b(n), c(n);
    for (int k = 0; k < n; ++k) {
        a.set(k, x[k]);
    }
    ASSERT_EQ(transform(b.data(), a.data(), n, -1), 0);
    ASSERT_EQ(transform(c.data(), b.data(), n, +1), 0);
    std::vector<std::complex<double>> scaled(x);
    for (auto& v : scaled) {
        v *= n;
    }
    EXPECT_LT(relativeError(c, scaled), 2e-6);
}

TEST_P(FftSizes, UnitImpulseGivesOnesAndSrcIsOverwritten) {
    const int n = size();
    BlockVector src(n), dst(n);
    src.set(0, 1.0);
    ASSERT_EQ(transform(dst.data(), src.data(), n, -1), 0);
    for (int k = 0; k < n; ++k) {
        EXPECT_NEAR(dst.get(k).real(), 1.0, 1e-6);
        EXPECT_NEAR(dst.get(k).imag(), 0.0, 1e-6);
    }
    // src was the second buffer: it holds some intermediate stage, never the untouched impulse.
    bool changed = false;
    for (int k = 1; k < n && !changed; ++k) {
        changed = src.get(k) != std::complex<double>(0.0);
    }
    EXPECT_TRUE(changed);
}

TEST_P(FftSizes, NegativeExponentialLandsInLastBin) {
    const int n = size();
    BlockVector src(n), dst(n);
    for (int j = 0; j < n; ++j) {
        const double a = -2.0 * std::numbers::pi * j / n;
        src.set(j, {std::cos(a), std::sin(a)});
    }
    ASSERT_EQ(transform(dst.data(), src.data(), n, -1), 0);
    for (int k = 0; k < n; ++k) {
        const double want = (k == n - 1) ? n : 0.0;
        EXPECT_NEAR(dst.get(k).real(), want, 1e-4 * n) << "k=" << k;
        EXPECT_NEAR(dst.get(k).imag(), 0.0, 1e-4 * n) << "k=" << k;
    }
}

// Every pass structure: n = 8 (scalar), odd and even powers of two (with and without the last radix-2).
INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftSizes,
                         ::testing::Combine(::testing::Values(VYRFFT_PATH_SSE, VYRFFT_PATH_AVX2),
                                            ::testing::Values(8, 16, 32, 64, 128, 256, 512, 1024, 2048,
                                                              4096)),
                         pathAndSize<int>);

class FftLargeSizes : public FftSizes {};

// Sizes whose passes no longer fit the processor's caches, against the double-precision reference.
TEST_P(FftLargeSizes, StayWithinBoundOfDoublePrecisionReference) {
    const int n = size();
    for (int sign : {-1, 1}) {
        const auto x = randomSignal(n, 77u + n);
        BlockVector src(n), dst(n);
        for (int k = 0; k < n; ++k) {
            src.set(k, x[k]);
        }
        ASSERT_EQ(transform(dst.data(), src.data(), n, sign), 0);
        EXPECT_LT(relativeError(dst, referenceFft(x, sign)), 1e-6) << "n=" << n << " sign=" << sign;
    }
}

INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftLargeSizes,
                         ::testing::Combine(::testing::Values(VYRFFT_PATH_SSE, VYRFFT_PATH_AVX2),
                                            ::testing::Values(8192, 16384, 32768, 65536)),
                         pathAndSize<int>);

class FftAlignment : public FftSizes {};

// The contract asks for 16-byte alignment only: the wide kernels must give the same bits on vectors that
// start 16 bytes past a 32-byte boundary, whichever buffer ends up holding each pass.
TEST_P(FftAlignment, SixteenByteAlignedVectorsGiveTheSameResult) {
    const int n = size();
    const auto x = randomSignal(n, 5u + n);
    BlockVector src32(n), dst32(n), src16(n, true), dst16(n, true);
    for (int k = 0; k < n; ++k) {
        src32.set(k, x[k]);
        src16.set(k, x[k]);
    }
    ASSERT_EQ(transform(dst32.data(), src32.data(), n, 1), 0);
    ASSERT_EQ(transform(dst16.data(), src16.data(), n, 1), 0);
    for (int k = 0; k < n; ++k) {
        ASSERT_EQ(dst16.get(k), dst32.get(k)) << "k=" << k;
    }
}

INSTANTIATE_TEST_SUITE_P(OddAndEvenPassCounts, FftAlignment,
                         ::testing::Combine(::testing::Values(VYRFFT_PATH_SSE, VYRFFT_PATH_AVX2),
                                            ::testing::Values(32, 64, 128, 512)),
                         pathAndSize<int>);

TEST(FftPaths, DefaultTransformTakesTheBestPathAndUnknownPathsAreRefused) {
    EXPECT_EQ(vyrFft_IsPathAvailable(VYRFFT_PATH_SSE), 1);
    EXPECT_EQ(vyrFft_GetPath(),
              vyrFft_IsPathAvailable(VYRFFT_PATH_AVX2) != 0 ? VYRFFT_PATH_AVX2 : VYRFFT_PATH_SSE);
    const int n = 256;
    const auto x = randomSignal(n, 3u);
    BlockVector a(n), b(n), c(n), d(n);
    for (int k = 0; k < n; ++k) {
        a.set(k, x[k]);
        c.set(k, x[k]);
    }
    ASSERT_EQ(vyrFft_ExecuteComplex(b.data(), a.data(), n, -1), 0);
    ASSERT_EQ(vyrFft_ExecuteComplexOnPath(vyrFft_GetPath(), d.data(), c.data(), n, -1), 0);
    for (int k = 0; k < n; ++k) {
        ASSERT_EQ(b.get(k), d.get(k)) << "k=" << k;
    }
    EXPECT_EQ(vyrFft_IsPathAvailable(7), 0);
    EXPECT_EQ(vyrFft_ExecuteComplexOnPath(7, b.data(), a.data(), n, -1), -2);
}

TEST(Fft, LargeSizeStaysAccurateAgainstSingleToneReference) {
    // Too large for the direct transform: a sum of two tones has a known spectrum.
    const int n = 65536;
    BlockVector src(n), dst(n);
    const int f1 = 12345, f2 = 40000;
    for (int j = 0; j < n; ++j) {
        const double a1 = 2.0 * std::numbers::pi * static_cast<double>((int64_t(f1) * j) % n) / n;
        const double a2 = 2.0 * std::numbers::pi * static_cast<double>((int64_t(f2) * j) % n) / n;
        src.set(j, std::complex<double>(std::cos(a1), std::sin(a1)) +
                       0.5 * std::complex<double>(std::cos(a2), std::sin(a2)));
    }
    ASSERT_EQ(vyrFft_ExecuteComplex(dst.data(), src.data(), n, -1), 0);
    std::vector<std::complex<double>> want(n);
    want[f1] = n;
    want[f2] = 0.5 * n;
    EXPECT_LT(relativeError(dst, want), 1e-5);
}

TEST(Fft, RejectsBadArgumentsWithoutTouchingBuffers) {
    BlockVector a(16), b(16);
    a.set(3, {2.0, 3.0});
    struct Case {
        float* dst;
        float* src;
        int n;
        int sign;
    } cases[] = {
        {nullptr, a.data(), 16, -1}, {b.data(), nullptr, 16, -1},    {b.data(), a.data(), 12, -1},
        {b.data(), a.data(), 4, -1}, {b.data(), a.data(), 0, 1},     {b.data(), a.data(), 16, 0},
        {a.data(), a.data(), 16, 1}, {b.data() + 1, a.data(), 8, 1}, {a.data() + 8, a.data(), 8, 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(vyrFft_ExecuteComplex(c.dst, c.src, c.n, c.sign), -2);
    }
    EXPECT_EQ(a.get(3), std::complex<double>(2.0, 3.0));
    EXPECT_EQ(b.get(0), std::complex<double>(0.0));
}

TEST(Fft, MultiplySpectraTreatsElementZeroAsPackedRealPair) {
    alignas(16) float ar[8] = {2, 1, 3, 0.5f, -1, 4, 2, 7};
    alignas(16) float ai[8] = {5, 2, -1, 1, 0, 1, 3, -2};
    alignas(16) float br[8] = {3, 4, 2, 2, 1, 0.5f, -2, 1};
    alignas(16) float bi[8] = {7, -1, 1, 3, 2, 2, 1, 0};
    alignas(16) float outr[8];
    alignas(16) float outi[8];
    vyrFft_MultiplySpectra(6, ar, ai, br, bi, outr, outi);
    EXPECT_FLOAT_EQ(outr[0], 6.0f);
    EXPECT_FLOAT_EQ(outi[0], 35.0f);
    for (int i = 1; i < 6; ++i) {
        const std::complex<float> p = std::complex<float>(ar[i], ai[i]) * std::complex<float>(br[i], bi[i]);
        EXPECT_FLOAT_EQ(outr[i], p.real()) << i;
        EXPECT_FLOAT_EQ(outi[i], p.imag()) << i;
    }
    // In place over a: the DC/Nyquist pair must come from the original values.
    vyrFft_MultiplySpectra(4, ar, ai, br, bi, ar, ai);
    EXPECT_FLOAT_EQ(ar[0], 6.0f);
    EXPECT_FLOAT_EQ(ai[0], 35.0f);
    EXPECT_FLOAT_EQ(ar[1], 1 * 4 - 2 * -1);
    EXPECT_FLOAT_EQ(ai[1], 1 * -1 + 2 * 4);
}

}  // namespace

namespace {

struct AlignedFloats {
    explicit AlignedFloats(size_t n)
        : p(static_cast<float*>(std::aligned_alloc(32, (n * 4 + 31) / 32 * 32))) {
        std::fill(p, p + n, 0.0f);
    }
    ~AlignedFloats() { std::free(p); }
    AlignedFloats(const AlignedFloats&) = delete;
    AlignedFloats& operator=(const AlignedFloats&) = delete;
    float* p;
};

TEST(FftSplit, MatchesBlockLayoutTransform) {
    for (int n : {8, 16, 32, 128, 1024}) {
        for (int sign : {-1, 1}) {
            const auto x = randomSignal(n, 7u + n);
            AlignedFloats re(n), im(n), wr(n), wi(n);
            for (int k = 0; k < n; ++k) {
                re.p[k] = static_cast<float>(x[k].real());
                im.p[k] = static_cast<float>(x[k].imag());
            }
            ASSERT_EQ(vyrFft_ExecuteComplexSplit(re.p, im.p, wr.p, wi.p, n, sign), 0);
            const auto want = naiveDft(x, sign);
            double num = 0, den = 0;
            for (int k = 0; k < n; ++k) {
                num += std::norm(std::complex<double>(re.p[k], im.p[k]) - want[k]);
                den += std::norm(want[k]);
            }
            EXPECT_LT(std::sqrt(num / den), 2e-6) << n << " " << sign;
        }
    }
    AlignedFloats a(16), b(16), c(16);
    EXPECT_EQ(vyrFft_ExecuteComplexSplit(a.p, b.p, c.p, a.p, 16, -1), -2) << "work overlapping the data";
    EXPECT_EQ(vyrFft_ExecuteComplexSplit(a.p, b.p, c.p, nullptr, 16, -1), -2);
}

TEST(FftReal, ForwardThroughHalfSizeTransformGivesPackedRealSpectrum) {
    for (int n : {16, 32, 64, 256}) {
        std::mt19937 rng(n);
        std::uniform_real_distribution<float> dist(-1.0f, 1.0f);
        std::vector<float> samples(n);
        std::vector<std::complex<double>> x(n);
        for (int t = 0; t < n; ++t) {
            samples[t] = dist(rng);
            x[t] = samples[t];
        }
        BlockVector a(n / 2), b(n / 2);
        ASSERT_EQ(vyrFft_PackReal(a.data(), samples.data(), n), 0);
        ASSERT_EQ(vyrFft_ExecuteComplex(b.data(), a.data(), n / 2, -1), 0);
        ASSERT_EQ(vyrFft_RealFinish(b.data(), n, -1), 0);
        const auto want = naiveDft(x, -1);
        EXPECT_NEAR(b.get(0).real(), want[0].real(), 1e-4) << "DC";
        EXPECT_NEAR(b.get(0).imag(), want[n / 2].real(), 1e-4) << "Nyquist";
        for (int k = 1; k < n / 2; ++k) {
            EXPECT_NEAR(b.get(k).real(), want[k].real(), 1e-4) << n << " k=" << k;
            EXPECT_NEAR(b.get(k).imag(), want[k].imag(), 1e-4) << n << " k=" << k;
        }

        // Back: prepare, inverse half-size transform, unpack: the samples times n.
        ASSERT_EQ(vyrFft_RealPrepare(b.data(), n, +1), 0);
        ASSERT_EQ(vyrFft_ExecuteComplex(a.data(), b.data(), n / 2, +1), 0);
        std::vector<float> back(n);
        ASSERT_EQ(vyrFft_UnpackReal(back.data(), a.data(), n), 0);
        for (int t = 0; t < n; ++t) {
            EXPECT_NEAR(back[t], samples[t] * n, 1e-4 * n) << n << " t=" << t;
        }
    }
    BlockVector v(8);
    std::vector<float> s(16);
    EXPECT_EQ(vyrFft_RealFinish(v.data(), 8, -1), -2);
    EXPECT_EQ(vyrFft_RealPrepare(v.data(), 24, 1), -2);
    EXPECT_EQ(vyrFft_PackReal(nullptr, s.data(), 16), -2);
}

}  // namespace
