// Self-sorting (Stockham) FFT in block layout. Two radix-2 steps are fused into one radix-4 pass wherever
// the size allows: the result is the same transform, with half the passes over memory. Twiddles are
// generated per pass by a rotation recurrence kept in registers; the recurrence runs in double precision,
// because a single-precision recurrence drifts by about 1e-7 per step, which at 16 thousand steps (64 Ki
// points) would already cost the transform more than 1e-4 of relative accuracy.
// This file holds the entry points and the SSE kernels; vyrFft_ExecuteComplex takes the AVX2/FMA kernels of
// VyrFftAvx2.cpp instead where the processor has them (the split-array form stays on SSE).
#include "runtime/base/VyrFft.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstring>
#include <numbers>

#include "runtime/base/VyrFftPaths.h"

namespace {

struct Cplx4 {
    __m128 re;
    __m128 im;
};

inline Cplx4 add(const Cplx4& a, const Cplx4& b) {
    return {_mm_add_ps(a.re, b.re), _mm_add_ps(a.im, b.im)};
}

inline Cplx4 sub(const Cplx4& a, const Cplx4& b) {
    return {_mm_sub_ps(a.re, b.re), _mm_sub_ps(a.im, b.im)};
}

inline Cplx4 mul(const Cplx4& a, const Cplx4& b) {
    return {_mm_sub_ps(_mm_mul_ps(a.re, b.re), _mm_mul_ps(a.im, b.im)),
            _mm_add_ps(_mm_mul_ps(a.re, b.im), _mm_mul_ps(a.im, b.re))};
}

// Multiplies by sign * i: (re, im) -> (-sign * im, sign * re).
template <int Sign>
inline Cplx4 mulSignI(const Cplx4& a) {
    if constexpr (Sign > 0) {
        return {_mm_sub_ps(_mm_setzero_ps(), a.im), a.re};
    } else {
        return {a.im, _mm_sub_ps(_mm_setzero_ps(), a.re)};
    }
}

// y_r = sum_m x_m * exp(sign * 2*pi*i * r*m / 4)
template <int Sign>
inline void dft4(Cplx4& x0, Cplx4& x1, Cplx4& x2, Cplx4& x3) {
    const Cplx4 t0 = add(x0, x2);
    const Cplx4 t1 = sub(x0, x2);
    const Cplx4 t2 = add(x1, x3);
    const Cplx4 t3 = mulSignI<Sign>(sub(x1, x3));
    x0 = add(t0, t2);
    x2 = sub(t0, t2);
    x1 = add(t1, t3);
    x3 = sub(t1, t3);
}

using Rotation = VyrFftRotation;

inline Rotation times(Rotation a, Rotation b) {
    return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

constexpr int kMaxLog2 = 31;

Rotation piOverPowerOfTwo(int m) {
    return vyrFft_UnitRotations()[m];
}

// Twiddles exp(sign * i * phi * k) for four consecutive k starting at 0, advanced by four steps at a time.
class LaneTwiddles {
public:
    LaneTwiddles(Rotation unit, int sign) {
        unit.s *= sign;
        const Rotation w2 = times(unit, unit);
        const Rotation w3 = times(w2, unit);
        const Rotation w4 = times(w2, w2);
        re01_ = _mm_setr_pd(1.0, unit.c);
        re23_ = _mm_setr_pd(w2.c, w3.c);
        im01_ = _mm_setr_pd(0.0, unit.s);
        im23_ = _mm_setr_pd(w2.s, w3.s);
        stepRe_ = _mm_set1_pd(w4.c);
        stepIm_ = _mm_set1_pd(w4.s);
    }

    Cplx4 current() const {
        return {_mm_movelh_ps(_mm_cvtpd_ps(re01_), _mm_cvtpd_ps(re23_)),
                _mm_movelh_ps(_mm_cvtpd_ps(im01_), _mm_cvtpd_ps(im23_))};
    }

    void advance() {
        const __m128d r01 = _mm_sub_pd(_mm_mul_pd(re01_, stepRe_), _mm_mul_pd(im01_, stepIm_));
        const __m128d r23 = _mm_sub_pd(_mm_mul_pd(re23_, stepRe_), _mm_mul_pd(im23_, stepIm_));
        im01_ = _mm_add_pd(_mm_mul_pd(re01_, stepIm_), _mm_mul_pd(im01_, stepRe_));
        im23_ = _mm_add_pd(_mm_mul_pd(re23_, stepIm_), _mm_mul_pd(im23_, stepRe_));
        re01_ = r01;
        re23_ = r23;
    }

private:
    __m128d re01_, re23_, im01_, im23_;
    __m128d stepRe_, stepIm_;
};

// The kernels address a vector as blocks: block b holds the real parts of elements 4b..4b+3 at re + S * b
// and their imaginary parts at im + S * b. Block layout is (p, p + 4) with S = 8; separate real and
// imaginary arrays are (re, im) with S = 4.

// First pass (sub-transform size 1 -> 4): no twiddles; the four results of a butterfly land in one block,
// so the lanes are transposed on the way out.
template <int Sign, int S>
void firstRadix4(const float* __restrict in_re, const float* __restrict in_im_arg, float* __restrict out_re,
                 float* __restrict out_im_arg, int64_t n) {
    // Block layout: the imaginary parts sit 4 floats after the real ones; saying so frees two registers.
    const float* in_im = S == 8 ? in_re + 4 : in_im_arg;
    float* out_im = S == 8 ? out_re + 4 : out_im_arg;
    const int64_t qb = n / 16;  // one quarter of the vector, in blocks
    for (int64_t jb = 0; jb < qb; ++jb) {
        Cplx4 x[4];
        for (int r = 0; r < 4; ++r) {
            x[r] = {_mm_load_ps(in_re + S * (jb + r * qb)), _mm_load_ps(in_im + S * (jb + r * qb))};
        }
        dft4<Sign>(x[0], x[1], x[2], x[3]);
        _MM_TRANSPOSE4_PS(x[0].re, x[1].re, x[2].re, x[3].re);
        _MM_TRANSPOSE4_PS(x[0].im, x[1].im, x[2].im, x[3].im);
        for (int r = 0; r < 4; ++r) {
            _mm_store_ps(out_re + S * (4 * jb + r), x[r].re);
            _mm_store_ps(out_im + S * (4 * jb + r), x[r].im);
        }
    }
}

// One radix-4 pass from sub-transforms of size ns (ns >= 4) to size 4 * ns.
template <int Sign, int S>
inline __attribute__((always_inline)) void radix4(const float* in_re, const float* in_im_arg, float* out_re,
                                                  float* out_im_arg, int64_t n, int64_t ns, int log2ns) {
    // Block layout: the imaginary parts sit 4 floats after the real ones; saying so frees two registers.
    const float* in_im = S == 8 ? in_re + 4 : in_im_arg;
    float* out_im = S == 8 ? out_re + 4 : out_im_arg;
    const int64_t qb = n / 16;
    const int64_t nsb = ns / 4;
    const int64_t reps = n / (4 * ns);
    // phi = 2 pi / (4 ns) = pi / 2^(log2ns + 1)
    LaneTwiddles tw(piOverPowerOfTwo(log2ns + 1), Sign);
    for (int64_t kb = 0; kb < nsb; ++kb) {
        const Cplx4 w1 = tw.current();
        const Cplx4 w2 = mul(w1, w1);
        const Cplx4 w3 = mul(w2, w1);
        tw.advance();
        int64_t pi = kb;  // input block
        int64_t po = kb;  // output block
        for (int64_t i = 0; i < reps; ++i) {
            Cplx4 x0 = {_mm_load_ps(in_re + S * pi), _mm_load_ps(in_im + S * pi)};
            Cplx4 x1 = mul({_mm_load_ps(in_re + S * (pi + qb)), _mm_load_ps(in_im + S * (pi + qb))}, w1);
            Cplx4 x2 =
                mul({_mm_load_ps(in_re + S * (pi + 2 * qb)), _mm_load_ps(in_im + S * (pi + 2 * qb))}, w2);
            Cplx4 x3 =
                mul({_mm_load_ps(in_re + S * (pi + 3 * qb)), _mm_load_ps(in_im + S * (pi + 3 * qb))}, w3);
            dft4<Sign>(x0, x1, x2, x3);
            _mm_store_ps(out_re + S * po, x0.re);
            _mm_store_ps(out_im + S * po, x0.im);
            _mm_store_ps(out_re + S * (po + nsb), x1.re);
            _mm_store_ps(out_im + S * (po + nsb), x1.im);
            _mm_store_ps(out_re + S * (po + 2 * nsb), x2.re);
            _mm_store_ps(out_im + S * (po + 2 * nsb), x2.im);
            _mm_store_ps(out_re + S * (po + 3 * nsb), x3.re);
            _mm_store_ps(out_im + S * (po + 3 * nsb), x3.im);
            pi += nsb;
            po += 4 * nsb;
        }
    }
}

// The same pass between two distinct buffers: the promise that they do not overlap lets the compiler
// move the next butterfly's loads ahead of this one's stores.
template <int Sign, int S>
void radix4Apart(const float* __restrict in_re, const float* __restrict in_im, float* __restrict out_re,
                 float* __restrict out_im, int64_t n, int64_t ns, int log2ns) {
    radix4<Sign, S>(in_re, in_im, out_re, out_im, n, ns, log2ns);
}

// Last pass when log2(n) is odd: sub-transforms of size n/2 -> n.
template <int Sign, int S>
inline __attribute__((always_inline)) void lastRadix2(const float* in_re, const float* in_im_arg,
                                                      float* out_re, float* out_im_arg, int64_t n,
                                                      int log2n) {
    // Block layout: the imaginary parts sit 4 floats after the real ones; saying so frees two registers.
    const float* in_im = S == 8 ? in_re + 4 : in_im_arg;
    float* out_im = S == 8 ? out_re + 4 : out_im_arg;
    const int64_t hb = n / 8;  // half of the vector, in blocks
    // phi = pi / (n / 2)
    LaneTwiddles tw(piOverPowerOfTwo(log2n - 1), Sign);
    for (int64_t kb = 0; kb < hb; ++kb) {
        const Cplx4 w = tw.current();
        tw.advance();
        const Cplx4 a = {_mm_load_ps(in_re + S * kb), _mm_load_ps(in_im + S * kb)};
        const Cplx4 t = mul({_mm_load_ps(in_re + S * (kb + hb)), _mm_load_ps(in_im + S * (kb + hb))}, w);
        const Cplx4 sum = add(a, t);
        const Cplx4 diff = sub(a, t);
        _mm_store_ps(out_re + S * kb, sum.re);
        _mm_store_ps(out_im + S * kb, sum.im);
        _mm_store_ps(out_re + S * (kb + hb), diff.re);
        _mm_store_ps(out_im + S * (kb + hb), diff.im);
    }
}

template <int Sign, int S>
void lastRadix2Apart(const float* __restrict in_re, const float* __restrict in_im, float* __restrict out_re,
                     float* __restrict out_im, int64_t n, int log2n) {
    lastRadix2<Sign, S>(in_re, in_im, out_re, out_im, n, log2n);
}

// A vector as the kernels see it.
struct Buffer {
    float* re;
    float* im;
};

template <int S>
inline int64_t offsetOf(int64_t k) {
    return (k & 3) + S * (k >> 2);
}

template <int S>
void copyVector(Buffer to, Buffer from, int64_t n) {
    if constexpr (S == 8) {
        std::memcpy(to.re, from.re, static_cast<size_t>(n) * 8);
    } else {
        std::memcpy(to.re, from.re, static_cast<size_t>(n) * 4);
        std::memcpy(to.im, from.im, static_cast<size_t>(n) * 4);
    }
}

// Vectors too short for whole blocks per quarter (n = 8): plain radix-2 Stockham on scalars.
template <int S>
void smallScalar(Buffer dst, Buffer src, int64_t n, int sign) {
    Buffer in = src;
    Buffer out = dst;
    for (int64_t ns = 1; ns < n; ns *= 2) {
        const double theta = std::numbers::pi / static_cast<double>(ns);
        for (int64_t j = 0; j < n / 2; ++j) {
            const int64_t k = j % ns;
            const float wr = static_cast<float>(std::cos(theta * k));
            const float wi = static_cast<float>(sign * std::sin(theta * k));
            const int64_t ia = offsetOf<S>(j);
            const int64_t ib = offsetOf<S>(j + n / 2);
            const float ar = in.re[ia], ai = in.im[ia];
            const float tr = in.re[ib] * wr - in.im[ib] * wi;
            const float ti = in.re[ib] * wi + in.im[ib] * wr;
            const int64_t idx = (j / ns) * 2 * ns + k;
            const int64_t o0 = offsetOf<S>(idx);
            const int64_t o1 = offsetOf<S>(idx + ns);
            out.re[o0] = ar + tr;
            out.im[o0] = ai + ti;
            out.re[o1] = ar - tr;
            out.im[o1] = ai - ti;
        }
        const Buffer t = in;
        in = out;
        out = t;
    }
    if (in.re != dst.re) {
        copyVector<S>(dst, in, n);
    }
}

template <int Sign, int S>
void execute(Buffer dst, Buffer src, int64_t n) {
    int log2n = 0;
    while ((int64_t{1} << log2n) < n) {
        ++log2n;
    }
    // Passes: the first radix-4, then radix-4 while two stages remain, then a radix-2 for an odd log2(n).
    const int passes = 1 + (log2n - 2) / 2 + (log2n % 2);
    // The last pass reads and writes the same blocks, so it can run in place. With an even number of
    // passes it does, on dst, which saves copying the result over from src at the end; from 64 points on
    // src has still served as a buffer by then.
    const bool last_in_place = passes % 2 == 0 && passes > 2;
    Buffer in = src;
    Buffer out = dst;
    int pass = 0;
    auto next = [&] {
        ++pass;
        const Buffer t = in;
        in = out;
        out = (last_in_place && pass == passes - 1) ? in : t;
    };
    firstRadix4<Sign, S>(in.re, in.im, out.re, out.im, n);
    next();
    int64_t ns = 4;
    int log2ns = 2;
    for (; ns * 4 <= n; ns *= 4, log2ns += 2) {
        if (in.re == out.re) {
            radix4<Sign, S>(in.re, in.im, out.re, out.im, n, ns, log2ns);
        } else {
            radix4Apart<Sign, S>(in.re, in.im, out.re, out.im, n, ns, log2ns);
        }
        next();
    }
    if (ns < n) {
        if (in.re == out.re) {
            lastRadix2<Sign, S>(in.re, in.im, out.re, out.im, n, log2n);
        } else {
            lastRadix2Apart<Sign, S>(in.re, in.im, out.re, out.im, n, log2n);
        }
        next();
    }
    if (in.re != dst.re) {
        copyVector<S>(dst, in, n);
    }
}

template <int S>
void run(Buffer dst, Buffer src, int64_t n, int sign) {
    if (n < 16) {
        smallScalar<S>(dst, src, n, sign);
    } else if (sign < 0) {
        execute<-1, S>(dst, src, n);
    } else {
        execute<1, S>(dst, src, n);
    }
}

bool aligned16(const void* p) {
    return (reinterpret_cast<uintptr_t>(p) & 15) == 0;
}

}  // namespace

// exp(i * pi / 2^m) for m = 0 to 31, the unit rotation of each pass, made once per process: a pass's
// set-up must not cost a chain of square roots, which at 256 points would weigh as much as a pass.
// The cosine comes as 1 - 2 sin^2(a/2) from the library's sine, exact where the cosine itself would
// lose the small angle's digits.
const VyrFftRotation* vyrFft_UnitRotations() {
    static const auto table = [] {
        struct Table {
            VyrFftRotation r[kMaxLog2 + 1];
        } t{};
        for (int m = 0; m <= kMaxLog2; ++m) {
            const double a = std::numbers::pi / static_cast<double>(int64_t{1} << m);
            const double h = std::sin(0.5 * a);
            t.r[m] = {1.0 - 2.0 * h * h, std::sin(a)};
        }
        return t;
    }();
    return table.r;
}

int32_t vyrFft_IsPathAvailable(int32_t path) {
    if (path == VYRFFT_PATH_SSE) {
        return 1;
    }
#if defined(__x86_64__)
    if (path == VYRFFT_PATH_AVX2) {
        // The compiler's check covers the system's support of the wide registers too.
        static const bool available = [] {
            __builtin_cpu_init();
            return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
        }();
        return available ? 1 : 0;
    }
#endif
    return 0;
}

int32_t vyrFft_GetPath() {
    static const int32_t path =
        vyrFft_IsPathAvailable(VYRFFT_PATH_AVX2) != 0 ? VYRFFT_PATH_AVX2 : VYRFFT_PATH_SSE;
    return path;
}

int32_t vyrFft_ExecuteComplex(float* dst, float* src, int32_t n, int32_t sign) {
    return vyrFft_ExecuteComplexOnPath(vyrFft_GetPath(), dst, src, n, sign);
}

int32_t vyrFft_ExecuteComplexOnPath(int32_t path, float* dst, float* src, int32_t n, int32_t sign) {
    if (vyrFft_IsPathAvailable(path) == 0) {
        return -2;
    }
    if (dst == nullptr || src == nullptr || !aligned16(dst) || !aligned16(src)) {
        return -2;
    }
    if (n < 8 || (n & (n - 1)) != 0 || (sign != 1 && sign != -1)) {
        return -2;
    }
    const size_t bytes = static_cast<size_t>(n) * 8;
    const auto d = reinterpret_cast<uintptr_t>(dst);
    const auto s = reinterpret_cast<uintptr_t>(src);
    if (d < s + bytes && s < d + bytes) {
        return -2;
    }
    if (path == VYRFFT_PATH_AVX2 && n >= 128) {
        vyrFftAvx2_Execute(dst, src, n, sign);
    } else {
        run<8>({dst, dst + 4}, {src, src + 4}, n, sign);
    }
    return 0;
}

void vyrFft_MultiplySpectra(int32_t n, const float* a_re, const float* a_im, const float* b_re,
                            const float* b_im, float* out_re, float* out_im) {
    if (n <= 0) {
        return;
    }
    // Element 0 carries DC and Nyquist as two real values; take them before out may overwrite a or b.
    const float dc = a_re[0] * b_re[0];
    const float nyquist = a_im[0] * b_im[0];
    for (int32_t i = 0; i < n; i += 4) {
        const __m128 ar = _mm_load_ps(a_re + i);
        const __m128 ai = _mm_load_ps(a_im + i);
        const __m128 br = _mm_load_ps(b_re + i);
        const __m128 bi = _mm_load_ps(b_im + i);
        _mm_store_ps(out_re + i, _mm_sub_ps(_mm_mul_ps(ar, br), _mm_mul_ps(ai, bi)));
        _mm_store_ps(out_im + i, _mm_add_ps(_mm_mul_ps(ar, bi), _mm_mul_ps(ai, br)));
    }
    out_re[0] = dc;
    out_im[0] = nyquist;
}

namespace {

bool validRealArgs(const void* a, const void* b, int32_t n) {
    return a != nullptr && b != nullptr && aligned16(a) && n >= 16 && (n & (n - 1)) == 0;
}

struct Complex {
    double re;
    double im;
};

Complex loadElement(const float* blocks, int64_t k) {
    const int64_t i = vyrFft_RealIndex(k);
    return {blocks[i], blocks[i + 4]};
}

void storeElement(float* blocks, int64_t k, Complex v) {
    const int64_t i = vyrFft_RealIndex(k);
    blocks[i] = static_cast<float>(v.re);
    blocks[i + 4] = static_cast<float>(v.im);
}

Complex cmul(Complex a, Complex b) {
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}

Complex conj(Complex a) {
    return {a.re, -a.im};
}

// Walks k = 1 .. m/2 with w = exp(sign * 2 pi i k / n), handing each pair (k, m - k) to `step`.
template <typename Step>
void forPairs(int64_t n, int sign, Step step) {
    const int64_t m = n / 2;
    const double a = 2.0 * std::numbers::pi / static_cast<double>(n);
    const Complex unit = {std::cos(a), sign * std::sin(a)};
    Complex w = unit;
    for (int64_t k = 1; k <= m / 2; ++k) {
        step(k, m - k, w);
        w = cmul(w, unit);
    }
}

}  // namespace

int32_t vyrFft_ExecuteComplexSplit(float* re, float* im, float* work_re, float* work_im, int32_t n,
                                   int32_t sign) {
    float* arrays[4] = {re, im, work_re, work_im};
    for (float* a : arrays) {
        if (a == nullptr || !aligned16(a)) {
            return -2;
        }
    }
    if (n < 8 || (n & (n - 1)) != 0 || (sign != 1 && sign != -1)) {
        return -2;
    }
    const size_t bytes = static_cast<size_t>(n) * 4;
    for (int i = 0; i < 4; ++i) {
        for (int j = i + 1; j < 4; ++j) {
            const auto a = reinterpret_cast<uintptr_t>(arrays[i]);
            const auto b = reinterpret_cast<uintptr_t>(arrays[j]);
            if (a < b + bytes && b < a + bytes) {
                return -2;
            }
        }
    }
    // Transform into the work arrays, then bring the result home.
    run<4>({work_re, work_im}, {re, im}, n, sign);
    std::memcpy(re, work_re, bytes);
    std::memcpy(im, work_im, bytes);
    return 0;
}

int32_t vyrFft_PackReal(float* blocks, const float* samples, int32_t n) {
    if (!validRealArgs(blocks, samples, n)) {
        return -2;
    }
    for (int64_t m = 0; m < n / 2; ++m) {
        const int64_t i = vyrFft_RealIndex(m);
        blocks[i] = samples[2 * m];
        blocks[i + 4] = samples[2 * m + 1];
    }
    return 0;
}

int32_t vyrFft_UnpackReal(float* samples, const float* blocks, int32_t n) {
    if (!validRealArgs(blocks, samples, n)) {
        return -2;
    }
    for (int64_t m = 0; m < n / 2; ++m) {
        const int64_t i = vyrFft_RealIndex(m);
        samples[2 * m] = blocks[i];
        samples[2 * m + 1] = blocks[i + 4];
    }
    return 0;
}

int32_t vyrFft_RealFinish(float* blocks, int32_t n, int32_t sign) {
    if (!validRealArgs(blocks, blocks, n) || (sign != 1 && sign != -1)) {
        return -2;
    }
    // Z = E + iO, E and O the transforms of the even and odd samples; X[k] = E[k] + w^k O[k].
    const Complex z0 = loadElement(blocks, 0);
    storeElement(blocks, 0, {z0.re + z0.im, z0.re - z0.im});
    forPairs(n, sign, [&](int64_t k, int64_t j, Complex w) {
        const Complex zk = loadElement(blocks, k);
        const Complex zj = loadElement(blocks, j);
        const Complex e = {0.5 * (zk.re + zj.re), 0.5 * (zk.im - zj.im)};
        // O = (Z[k] - conj Z[j]) / 2i
        const Complex d = {zk.re - zj.re, zk.im + zj.im};
        const Complex o = {0.5 * d.im, -0.5 * d.re};
        // The partner: E[j] = conj E[k], O[j] = conj O[k], w^j = -conj w^k.
        const Complex wj = {-w.re, w.im};
        const Complex xk = cmul(w, o);
        const Complex xj = cmul(wj, conj(o));
        storeElement(blocks, k, {e.re + xk.re, e.im + xk.im});
        if (j != k) {
            storeElement(blocks, j, {e.re + xj.re, -e.im + xj.im});
        }
    });
    return 0;
}

int32_t vyrFft_RealPrepare(float* blocks, int32_t n, int32_t sign) {
    if (!validRealArgs(blocks, blocks, n) || (sign != 1 && sign != -1)) {
        return -2;
    }
    // E' = X[k] + conj X[j], O' = (X[k] - conj X[j]) w^k with the inverse's sign, Z' = E' + i O'.
    const Complex x0 = loadElement(blocks, 0);  // (DC, Nyquist)
    storeElement(blocks, 0, {x0.re + x0.im, x0.re - x0.im});
    forPairs(n, sign, [&](int64_t k, int64_t j, Complex w) {
        const Complex xk = loadElement(blocks, k);
        const Complex xj = loadElement(blocks, j);
        const Complex e = {xk.re + xj.re, xk.im - xj.im};
        const Complex o = cmul({xk.re - xj.re, xk.im + xj.im}, w);
        // For the partner: E'[j] = conj E'[k]; O'[j] = (X[j] - conj X[k]) w^j = -conj(X[k] - conj X[j]) w^j,
        // with w^j = -conj w^k.
        const Complex oj = cmul({xj.re - xk.re, xk.im + xj.im}, {-w.re, w.im});
        storeElement(blocks, k, {e.re - o.im, e.im + o.re});
        if (j != k) {
            storeElement(blocks, j, {e.re - oj.im, -e.im + oj.re});
        }
    });
    return 0;
}
