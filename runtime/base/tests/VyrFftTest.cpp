#include "runtime/base/VyrFft.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstdlib>
#include <new>
#include <numbers>
#include <random>
#include <vector>

namespace {

// A 16-byte aligned block-layout vector of n complex elements.
class BlockVector {
public:
    explicit BlockVector(int64_t n) : n_(n), data_(static_cast<float*>(std::aligned_alloc(32, n * 8 + 32))) {
        std::fill(data_, data_ + 2 * n, 0.0f);
    }
    ~BlockVector() { std::free(data_); }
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

double relativeError(const BlockVector& got, const std::vector<std::complex<double>>& want) {
    double num = 0, den = 0;
    for (size_t k = 0; k < want.size(); ++k) {
        num += std::norm(got.get(static_cast<int64_t>(k)) - want[k]);
        den += std::norm(want[k]);
    }
    return std::sqrt(num / den);
}

class FftSizes : public ::testing::TestWithParam<int> {};

TEST_P(FftSizes, MatchesDirectTransformInBothDirections) {
    const int n = GetParam();
    for (int sign : {-1, 1}) {
        const auto x = randomSignal(n, 1234u + n);
        BlockVector src(n), dst(n);
        for (int k = 0; k < n; ++k) {
            src.set(k, x[k]);
        }
        ASSERT_EQ(vyrFft_ExecuteComplex(dst.data(), src.data(), n, sign), 0);
        EXPECT_LT(relativeError(dst, naiveDft(x, sign)), 2e-6) << "n=" << n << " sign=" << sign;
    }
}

TEST_P(FftSizes, ForwardThenInverseGivesInputTimesN) {
    const int n = GetParam();
    const auto x = randomSignal(n, 99u + n);
    BlockVector a(n), b(n), c(n);
    for (int k = 0; k < n; ++k) {
        a.set(k, x[k]);
    }
    ASSERT_EQ(vyrFft_ExecuteComplex(b.data(), a.data(), n, -1), 0);
    ASSERT_EQ(vyrFft_ExecuteComplex(c.data(), b.data(), n, +1), 0);
    std::vector<std::complex<double>> scaled(x);
    for (auto& v : scaled) {
        v *= n;
    }
    EXPECT_LT(relativeError(c, scaled), 2e-6);
}

TEST_P(FftSizes, UnitImpulseGivesOnesAndSrcIsOverwritten) {
    const int n = GetParam();
    BlockVector src(n), dst(n);
    src.set(0, 1.0);
    ASSERT_EQ(vyrFft_ExecuteComplex(dst.data(), src.data(), n, -1), 0);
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
    const int n = GetParam();
    BlockVector src(n), dst(n);
    for (int j = 0; j < n; ++j) {
        const double a = -2.0 * std::numbers::pi * j / n;
        src.set(j, {std::cos(a), std::sin(a)});
    }
    ASSERT_EQ(vyrFft_ExecuteComplex(dst.data(), src.data(), n, -1), 0);
    for (int k = 0; k < n; ++k) {
        const double want = (k == n - 1) ? n : 0.0;
        EXPECT_NEAR(dst.get(k).real(), want, 1e-4 * n) << "k=" << k;
        EXPECT_NEAR(dst.get(k).imag(), 0.0, 1e-4 * n) << "k=" << k;
    }
}

// Every pass structure: n = 8 (scalar), odd and even powers of two (with and without the last radix-2).
INSTANTIATE_TEST_SUITE_P(PowersOfTwo, FftSizes,
                         ::testing::Values(8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096));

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
