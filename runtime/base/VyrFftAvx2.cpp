// AVX2/FMA kernels of the FFT: the self-sorting (Stockham) radix-4 scheme of the SSE kernels, eight
// lanes wide, with one radix-8 pass where the number of stages is odd. This file alone is compiled for
// AVX2 and FMA (see CMakeLists.txt) and is only entered where the processor has them; it includes nothing
// but the intrinsics and declarations, so that no inline function of a shared header is ever emitted here
// with instructions other callers cannot run.
//
// Layout. Eight consecutive elements fill one 8-wide vector of real parts and one of imaginary parts.
// The caller's vectors hold them in block-4 layout: [re0..3 im0..3][re4..7 im4..7]. Between passes the
// kernels keep their own layout, 8 real parts followed by the 8 imaginary parts of the same elements,
// so that only the first pass (which reads the caller's source) and the last (which writes the caller's
// destination) move lanes between the two; both layouts give 8 elements the same 64 bytes.
//
// Twiddles of passes over sub-transforms of up to 1,024 points come from tables made once per process;
// larger passes make theirs with a rotation recurrence run in double precision, eight lanes at a time, as
// in the SSE kernels (a single-precision recurrence drifts by about 1e-7 per step).
#include <immintrin.h>

#include <cstdint>

#include "runtime/base/VyrFftPaths.h"

namespace {

struct C8 {
    __m256 re;
    __m256 im;
};

inline C8 add(const C8& a, const C8& b) {
    return {_mm256_add_ps(a.re, b.re), _mm256_add_ps(a.im, b.im)};
}

inline C8 sub(const C8& a, const C8& b) {
    return {_mm256_sub_ps(a.re, b.re), _mm256_sub_ps(a.im, b.im)};
}

inline C8 mul(const C8& a, const C8& b) {
    return {_mm256_fmsub_ps(a.re, b.re, _mm256_mul_ps(a.im, b.im)),
            _mm256_fmadd_ps(a.re, b.im, _mm256_mul_ps(a.im, b.re))};
}

// Multiplies by sign * i: (re, im) -> (-sign * im, sign * re).
template <int Sign>
inline C8 mulSignI(const C8& a) {
    if constexpr (Sign > 0) {
        return {_mm256_sub_ps(_mm256_setzero_ps(), a.im), a.re};
    } else {
        return {a.im, _mm256_sub_ps(_mm256_setzero_ps(), a.re)};
    }
}

// y_r = sum_m x_m * exp(sign * 2*pi*i * r*m / 4)
template <int Sign>
inline void dft4(C8& x0, C8& x1, C8& x2, C8& x3) {
    const C8 t0 = add(x0, x2);
    const C8 t1 = sub(x0, x2);
    const C8 t2 = add(x1, x3);
    const C8 t3 = mulSignI<Sign>(sub(x1, x3));
    x0 = add(t0, t2);
    x2 = sub(t0, t2);
    x1 = add(t1, t3);
    x3 = sub(t1, t3);
}

inline VyrFftRotation times(VyrFftRotation a, VyrFftRotation b) {
    return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

// unit^0 .. unit^8 (unit^k at index k), by the fewest products.
struct Powers {
    VyrFftRotation p[9];
    explicit Powers(VyrFftRotation unit) {
        p[0] = {1.0, 0.0};
        p[1] = unit;
        p[2] = times(unit, unit);
        p[3] = times(p[2], unit);
        p[4] = times(p[2], p[2]);
        p[5] = times(p[4], unit);
        p[6] = times(p[4], p[2]);
        p[7] = times(p[4], p[3]);
        p[8] = times(p[4], p[4]);
    }
};

inline __m256 toFloats(__m256d lo, __m256d hi) {
    return _mm256_set_m128(_mm256_cvtpd_ps(hi), _mm256_cvtpd_ps(lo));
}

// Twiddles exp(sign * i * phi * k) for eight consecutive k starting at 0, advanced eight steps at a time.
class LaneTwiddles {
public:
    LaneTwiddles(VyrFftRotation unit, int sign) {
        unit.s *= sign;
        const Powers w(unit);
        reLo_ = _mm256_setr_pd(w.p[0].c, w.p[1].c, w.p[2].c, w.p[3].c);
        reHi_ = _mm256_setr_pd(w.p[4].c, w.p[5].c, w.p[6].c, w.p[7].c);
        imLo_ = _mm256_setr_pd(w.p[0].s, w.p[1].s, w.p[2].s, w.p[3].s);
        imHi_ = _mm256_setr_pd(w.p[4].s, w.p[5].s, w.p[6].s, w.p[7].s);
        stepRe_ = _mm256_set1_pd(w.p[8].c);
        stepIm_ = _mm256_set1_pd(w.p[8].s);
    }

    C8 current() const { return {toFloats(reLo_, reHi_), toFloats(imLo_, imHi_)}; }

    void advance() {
        const __m256d rLo = _mm256_fmsub_pd(reLo_, stepRe_, _mm256_mul_pd(imLo_, stepIm_));
        const __m256d rHi = _mm256_fmsub_pd(reHi_, stepRe_, _mm256_mul_pd(imHi_, stepIm_));
        imLo_ = _mm256_fmadd_pd(reLo_, stepIm_, _mm256_mul_pd(imLo_, stepRe_));
        imHi_ = _mm256_fmadd_pd(reHi_, stepIm_, _mm256_mul_pd(imHi_, stepRe_));
        reLo_ = rLo;
        reHi_ = rHi;
    }

private:
    __m256d reLo_, reHi_, imLo_, imHi_;
    __m256d stepRe_, stepIm_;
};

// Eight elements at 8-element block b of a vector (64 bytes at p + 16 * b), in the kernels' layout ...
inline C8 load(const float* p, int64_t b) {
    return {_mm256_loadu_ps(p + 16 * b), _mm256_loadu_ps(p + 16 * b + 8)};
}

inline void store(float* p, int64_t b, const C8& v) {
    _mm256_storeu_ps(p + 16 * b, v.re);
    _mm256_storeu_ps(p + 16 * b + 8, v.im);
}

// ... and in the caller's block-4 layout.
inline C8 loadBlock4(const float* p, int64_t b) {
    const __m256 a = _mm256_loadu_ps(p + 16 * b);
    const __m256 c = _mm256_loadu_ps(p + 16 * b + 8);
    return {_mm256_permute2f128_ps(a, c, 0x20), _mm256_permute2f128_ps(a, c, 0x31)};
}

inline void storeBlock4(float* p, int64_t b, const C8& v) {
    _mm256_storeu_ps(p + 16 * b, _mm256_permute2f128_ps(v.re, v.im, 0x20));
    _mm256_storeu_ps(p + 16 * b + 8, _mm256_permute2f128_ps(v.re, v.im, 0x31));
}

template <bool Block4>
inline void storeAs(float* p, int64_t b, const C8& v) {
    if constexpr (Block4) {
        storeBlock4(p, b, v);
    } else {
        store(p, b, v);
    }
}

// Four vectors x0..x3 of lanes 0..7 -> out[m] holds lanes m and m + 4 of all four: its low half is
// [x0, x1, x2, x3] at lane m, its high half the same at lane m + 4.
inline void interleave4(__m256 x0, __m256 x1, __m256 x2, __m256 x3, __m256 out[4]) {
    const __m256 t0 = _mm256_unpacklo_ps(x0, x1);
    const __m256 t1 = _mm256_unpackhi_ps(x0, x1);
    const __m256 t2 = _mm256_unpacklo_ps(x2, x3);
    const __m256 t3 = _mm256_unpackhi_ps(x2, x3);
    out[0] = _mm256_shuffle_ps(t0, t2, 0x44);
    out[1] = _mm256_shuffle_ps(t0, t2, 0xEE);
    out[2] = _mm256_shuffle_ps(t1, t3, 0x44);
    out[3] = _mm256_shuffle_ps(t1, t3, 0xEE);
}

// First pass (sub-transforms of size 1 -> 4) from the caller's layout: no twiddles; the four results of
// a butterfly are neighbours, so the lanes are interleaved on the way out. The pass leaves its 32
// results in four vectors without putting the halves in order: vector m holds results 4m .. 4m + 3 in its
// low half and 16 + 4m .. 19 + 4m in its high half. The second pass reads them so and orders the halves
// as it writes, which it must do anyway: one shuffle of halves instead of two.
template <int Sign>
void firstPass(const float* __restrict in, float* __restrict out, int64_t n) {
    const int64_t qb = n / 32;  // a quarter of the vector, in 8-element blocks
    for (int64_t jb = 0; jb < qb; ++jb) {
        C8 x0 = loadBlock4(in, jb);
        C8 x1 = loadBlock4(in, jb + qb);
        C8 x2 = loadBlock4(in, jb + 2 * qb);
        C8 x3 = loadBlock4(in, jb + 3 * qb);
        dft4<Sign>(x0, x1, x2, x3);
        __m256 re[4], im[4];
        interleave4(x0.re, x1.re, x2.re, x3.re, re);
        interleave4(x0.im, x1.im, x2.im, x3.im, im);
        for (int m = 0; m < 4; ++m) {
            store(out, 4 * jb + m, {re[m], im[m]});
        }
    }
}

// Twiddle tables made once per process and sign for the passes of small sub-transforms: making their
// twiddles on every call cost a sixth of a 256-point transform. They hold the values the recurrence
// would give, in single precision, computed in double from exact unit rotations.
//  - second pass: lane l of vector r - 1 is w^(r * (l % 4)), w = exp(sign * 2 pi i / 16);
//  - radix-4 pass from sub-transforms of ns = 2^m points (m = 4 .. kMaxTabledRadix4): for each 8-element
//    block kb the vectors w^k, w^2k, w^3k of k = 8 kb + lane, w = exp(sign * 2 pi i / (4 ns)); the
//    radix-8 pass from ns points takes the first ns / 8 blocks of the table for 2 ns;
// A vector is 8 real parts followed by 8 imaginary parts.
constexpr int kMaxTabledRadix4 = 10;

class Tables {
public:
    explicit Tables(int sign) {
        const VyrFftRotation* rotations = vyrFft_UnitRotations();
        // Second pass.
        VyrFftRotation unit = rotations[3];  // exp(i pi / 8)
        unit.s *= sign;
        const Powers w(unit);
        for (int r = 1; r <= 3; ++r) {
            for (int l = 0; l < 8; ++l) {
                const int q = r * (l % 4);  // at most 9
                put(second_ + 16 * (r - 1), l, q <= 8 ? w.p[q] : times(w.p[8], w.p[q - 8]));
            }
        }
        float* at = radix4_;
        for (int m = 4; m <= kMaxTabledRadix4; ++m) {
            radix4At_[m] = at;
            at = fill(at, rotations[m + 1], sign, int64_t{1} << (m - 3), 3);
        }
    }

    const float* second() const { return second_; }
    // Null for passes beyond the tables.
    const float* radix4(int log2ns) const { return log2ns <= kMaxTabledRadix4 ? radix4At_[log2ns] : nullptr; }

private:
    static void put(float* vector, int lane, VyrFftRotation v) {
        vector[lane] = static_cast<float>(v.c);
        vector[8 + lane] = static_cast<float>(v.s);
    }

    // blocks blocks of `powers` vectors each (w^k, w^2k, ...) of w = unit with the sign's direction.
    static float* fill(float* at, VyrFftRotation unit, int sign, int64_t blocks, int powers) {
        unit.s *= sign;
        VyrFftRotation wk = {1.0, 0.0};
        for (int64_t kb = 0; kb < blocks; ++kb) {
            for (int l = 0; l < 8; ++l) {
                VyrFftRotation p = wk;
                for (int r = 0; r < powers; ++r) {
                    put(at + 16 * r, l, p);
                    p = times(p, wk);
                }
                wk = times(wk, unit);
            }
            at += 16 * powers;
        }
        return at;
    }

    // Entries: second pass 3 vectors; radix-4 sum over m of 2^(m-3) blocks of 3 vectors
    // (2 + 4 + .. + 128 = 254).
    alignas(32) float second_[3 * 16];
    alignas(32) float radix4_[254 * 3 * 16];
    const float* radix4At_[kMaxTabledRadix4 + 1] = {};
};

template <int Sign>
const Tables& tables() {
    static const Tables t(Sign);
    return t;
}

inline C8 loadVector(const float* p) {
    return {_mm256_load_ps(p), _mm256_load_ps(p + 8)};
}

// Second pass (4 -> 16) over the first pass's half-ordered vectors: vector jb = 4 g + s holds elements
// 32 g + 4 s + (0..3) and 32 g + 16 + 4 s + (0..3), the two halves in two sub-transforms; the twiddles
// repeat every four lanes, and each result vector takes one half from each of two outputs, the low halves
// landing at blocks 16 g + 2 s (+1) and the high ones 8 blocks further. The quarters must be whole groups
// of 32 elements: n is at least 128.
template <int Sign>
void secondPass(const float* __restrict in, float* __restrict out, int64_t n) {
    const float* t = tables<Sign>().second();
    const C8 w1 = loadVector(t);
    const C8 w2 = loadVector(t + 16);
    const C8 w3 = loadVector(t + 32);
    const int64_t qb = n / 32;
    for (int64_t jb = 0; jb < qb; ++jb) {
        C8 x0 = load(in, jb);
        C8 x1 = mul(load(in, jb + qb), w1);
        C8 x2 = mul(load(in, jb + 2 * qb), w2);
        C8 x3 = mul(load(in, jb + 3 * qb), w3);
        dft4<Sign>(x0, x1, x2, x3);
        const int64_t ob = 4 * jb - 2 * (jb & 3);
        store(out, ob,
              {_mm256_permute2f128_ps(x0.re, x1.re, 0x20), _mm256_permute2f128_ps(x0.im, x1.im, 0x20)});
        store(out, ob + 1,
              {_mm256_permute2f128_ps(x2.re, x3.re, 0x20), _mm256_permute2f128_ps(x2.im, x3.im, 0x20)});
        store(out, ob + 8,
              {_mm256_permute2f128_ps(x0.re, x1.re, 0x31), _mm256_permute2f128_ps(x0.im, x1.im, 0x31)});
        store(out, ob + 9,
              {_mm256_permute2f128_ps(x2.re, x3.re, 0x31), _mm256_permute2f128_ps(x2.im, x3.im, 0x31)});
    }
}

// One butterfly of the general pass: blocks pi + r * qb in, po + r * nsb out.
template <int Sign, bool OutBlock4>
inline __attribute__((always_inline)) void butterfly(const float* in, float* out, int64_t pi, int64_t po,
                                                     int64_t qb, int64_t nsb, const C8& w1, const C8& w2,
                                                     const C8& w3) {
    C8 x0 = load(in, pi);
    C8 x1 = mul(load(in, pi + qb), w1);
    C8 x2 = mul(load(in, pi + 2 * qb), w2);
    C8 x3 = mul(load(in, pi + 3 * qb), w3);
    dft4<Sign>(x0, x1, x2, x3);
    storeAs<OutBlock4>(out, po, x0);
    storeAs<OutBlock4>(out, po + nsb, x1);
    storeAs<OutBlock4>(out, po + 2 * nsb, x2);
    storeAs<OutBlock4>(out, po + 3 * nsb, x3);
}

// Twiddles are made for this many consecutive blocks at a time and kept on the stack, so that the pass
// can walk the memory in order: the butterflies of one block lie a whole sub-transform apart, and a walk
// along them misses the cache at every step once the vectors outgrow it.
constexpr int64_t kTwiddleRun = 16;

// y_q = sum_r x_r * exp(sign * 2 pi i * r q / 8), in place: two 4-point transforms of the even and the
// odd inputs, joined with the eighth roots of unity.
template <int Sign>
inline __attribute__((always_inline)) void dft8(C8 x[8]) {
    dft4<Sign>(x[0], x[2], x[4], x[6]);  // A_q in x[2q]
    dft4<Sign>(x[1], x[3], x[5], x[7]);  // B_q in x[2q + 1]
    const __m256 c = _mm256_set1_ps(0.70710678118654752f);
    // T^q B_q with T = exp(sign * 2 pi i / 8) = (1 + sign i) / sqrt(2).
    const C8 b1 = Sign < 0 ? C8{_mm256_mul_ps(_mm256_add_ps(x[3].re, x[3].im), c),
                                _mm256_mul_ps(_mm256_sub_ps(x[3].im, x[3].re), c)}
                           : C8{_mm256_mul_ps(_mm256_sub_ps(x[3].re, x[3].im), c),
                                _mm256_mul_ps(_mm256_add_ps(x[3].im, x[3].re), c)};
    const C8 b2 = mulSignI<Sign>(x[5]);
    const C8 b3 =
        Sign < 0 ? C8{_mm256_mul_ps(_mm256_sub_ps(x[7].im, x[7].re), c),
                      _mm256_mul_ps(_mm256_add_ps(x[7].im, x[7].re), _mm256_set1_ps(-0.70710678118654752f))}
                 : C8{_mm256_mul_ps(_mm256_add_ps(x[7].re, x[7].im), _mm256_set1_ps(-0.70710678118654752f)),
                      _mm256_mul_ps(_mm256_sub_ps(x[7].re, x[7].im), c)};
    const C8 a0 = x[0], a1 = x[2], a2 = x[4], a3 = x[6], b0 = x[1];
    x[0] = add(a0, b0);
    x[4] = sub(a0, b0);
    x[1] = add(a1, b1);
    x[5] = sub(a1, b1);
    x[2] = add(a2, b2);
    x[6] = sub(a2, b2);
    x[3] = add(a3, b3);
    x[7] = sub(a3, b3);
}

// One butterfly of the radix-8 pass: blocks pi + r * eb in, po + r * nsb out; w1 .. w3 are w^k .. w^3k.
template <int Sign, bool OutBlock4>
inline __attribute__((always_inline)) void butterfly8(const float* in, float* out, int64_t pi, int64_t po,
                                                      int64_t eb, int64_t nsb, const C8& w1, const C8& w2,
                                                      const C8& w3) {
    const C8 w4 = mul(w2, w2);
    C8 x[8];
    x[0] = load(in, pi);
    x[1] = mul(load(in, pi + eb), w1);
    x[2] = mul(load(in, pi + 2 * eb), w2);
    x[3] = mul(load(in, pi + 3 * eb), w3);
    x[4] = mul(load(in, pi + 4 * eb), w4);
    x[5] = mul(load(in, pi + 5 * eb), mul(w2, w3));
    x[6] = mul(load(in, pi + 6 * eb), mul(w3, w3));
    x[7] = mul(load(in, pi + 7 * eb), mul(w3, w4));
    dft8<Sign>(x);
    for (int r = 0; r < 8; ++r) {
        storeAs<OutBlock4>(out, po + r * nsb, x[r]);
    }
}

// Butterfly kb of repetition i of a radix-4 or radix-8 pass.
template <int Sign, bool OutBlock4, int Radix>
inline __attribute__((always_inline)) void passButterfly(const float* in, float* out, int64_t i, int64_t kb,
                                                         int64_t part, int64_t nsb, const C8& w1,
                                                         const C8& w2, const C8& w3) {
    if constexpr (Radix == 4) {
        butterfly<Sign, OutBlock4>(in, out, i * nsb + kb, 4 * i * nsb + kb, part, nsb, w1, w2, w3);
    } else {
        butterfly8<Sign, OutBlock4>(in, out, i * nsb + kb, 8 * i * nsb + kb, part, nsb, w1, w2, w3);
    }
}

// A radix-4 or radix-8 pass from sub-transforms of size ns (ns >= 8) to Radix * ns; the last pass writes
// the caller's layout.
template <int Sign, bool OutBlock4, int Radix>
inline __attribute__((always_inline)) void radixPass(const float* in, float* out, int64_t n, int64_t ns,
                                                     int log2ns, const VyrFftRotation* rotations) {
    const int64_t part = n / (8 * Radix);  // 1 / Radix of the vector, in blocks
    const int64_t nsb = ns / 8;
    const int64_t reps = n / (Radix * ns);
    // w = exp(sign * 2 pi i / (Radix ns)): radix 8 takes the radix-4 table of sub-transforms twice as long.
    const int log2w = Radix == 4 ? log2ns : log2ns + 1;
    if (const float* t = tables<Sign>().radix4(log2w)) {
        for (int64_t i = 0; i < reps; ++i) {
            for (int64_t kb = 0; kb < nsb; ++kb) {
                const float* w = t + 48 * kb;
                passButterfly<Sign, OutBlock4, Radix>(in, out, i, kb, part, nsb, loadVector(w),
                                                      loadVector(w + 16), loadVector(w + 32));
            }
        }
        return;
    }
    // phi = 2 pi / (Radix ns) = pi / 2^(log2w + 1)
    LaneTwiddles tw(rotations[log2w + 1], Sign);
    C8 w[kTwiddleRun][3];
    for (int64_t kb0 = 0; kb0 < nsb; kb0 += kTwiddleRun) {
        const int64_t run = nsb - kb0 < kTwiddleRun ? nsb - kb0 : kTwiddleRun;
        for (int64_t k = 0; k < run; ++k) {
            w[k][0] = tw.current();
            w[k][1] = mul(w[k][0], w[k][0]);
            w[k][2] = mul(w[k][1], w[k][0]);
            tw.advance();
        }
        for (int64_t i = 0; i < reps; ++i) {
            for (int64_t k = 0; k < run; ++k) {
                passButterfly<Sign, OutBlock4, Radix>(in, out, i, kb0 + k, part, nsb, w[k][0], w[k][1],
                                                      w[k][2]);
            }
        }
    }
}

// The same pass between two distinct buffers: the promise that they do not overlap lets the compiler
// move the next butterfly's loads ahead of this one's stores.
template <int Sign, bool OutBlock4, int Radix>
void radixPassApart(const float* __restrict in, float* __restrict out, int64_t n, int64_t ns, int log2ns,
                    const VyrFftRotation* rotations) {
    radixPass<Sign, OutBlock4, Radix>(in, out, n, ns, log2ns, rotations);
}

// The passes after the first two (at least three stages are left, as n is at least 128): radix-4, with one
// radix-8 pass where an odd number of stages is left (instead of a radix-2 pass, which costs nearly as
// much as a radix-4 one for half the work). Radix 8 is not used more widely: measured, it is no faster per
// stage than radix 4 (what it saves in passes its larger butterflies spend).
struct Plan {
    int radix[16];
    int count;
};

Plan planFor(int log2n) {
    Plan plan{};
    const int stages = log2n - 4;
    for (int k = 0; k < (stages % 2 != 0 ? stages - 3 : stages) / 2; ++k) {
        plan.radix[plan.count++] = 4;
    }
    if (stages % 2 != 0) {
        plan.radix[plan.count++] = 8;
    }
    return plan;
}

// One radix-4 or radix-8 pass; the last one may run in place and writes the caller's layout.
template <int Sign, int Radix>
void generalPass(const float* in, float* out, int64_t n, int64_t ns, int log2ns, bool last,
                 const VyrFftRotation* rotations) {
    if (in == out) {
        radixPass<Sign, true, Radix>(in, out, n, ns, log2ns, rotations);  // only the last pass runs in place
    } else if (last) {
        radixPassApart<Sign, true, Radix>(in, out, n, ns, log2ns, rotations);
    } else {
        radixPassApart<Sign, false, Radix>(in, out, n, ns, log2ns, rotations);
    }
}

template <int Sign>
void execute(float* dst, float* src, int64_t n) {
    const VyrFftRotation* rotations = vyrFft_UnitRotations();
    int log2n = 0;
    while ((int64_t{1} << log2n) < n) {
        ++log2n;
    }
    const Plan plan = planFor(log2n);
    const int passes = 2 + plan.count;
    // Every pass after the first two reads and writes the same blocks when it is the last, so it can
    // run in place: with an even number of passes it does, on dst, which saves copying the result over
    // from src.
    const bool lastInPlace = passes % 2 == 0;
    float* in = src;
    float* out = dst;
    int pass = 0;
    auto next = [&] {
        ++pass;
        float* const t = in;
        in = out;
        out = (lastInPlace && pass == passes - 1) ? in : t;
    };
    firstPass<Sign>(in, out, n);
    next();
    secondPass<Sign>(in, out, n);
    next();
    int64_t ns = 16;
    int log2ns = 4;
    for (int k = 0; k < plan.count; ++k) {
        const bool last = pass == passes - 1;
        switch (plan.radix[k]) {
            case 4:
                generalPass<Sign, 4>(in, out, n, ns, log2ns, last, rotations);
                ns *= 4;
                log2ns += 2;
                break;
            default:
                generalPass<Sign, 8>(in, out, n, ns, log2ns, last, rotations);
                ns *= 8;
                log2ns += 3;
                break;
        }
        next();
    }
}

}  // namespace

void vyrFftAvx2_Execute(float* dst, float* src, int64_t n, int32_t sign) {
    if (sign < 0) {
        execute<-1>(dst, src, n);
    } else {
        execute<1>(dst, src, n);
    }
}
