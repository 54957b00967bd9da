// Self-sorting (Stockham) FFT in block layout. Two radix-2 steps are fused into one radix-4 pass wherever
// the size allows: the result is the same transform, with half the passes over memory. Twiddles are
// generated per pass by a rotation recurrence kept in registers; the recurrence runs in double precision,
// because a single-precision recurrence drifts by about 1e-7 per step, which at 16 thousand steps (64 Ki
// points) would already cost the transform more than 1e-4 of relative accuracy.
#include "runtime/base/VyrFft.h"

#include <emmintrin.h>
#include <xmmintrin.h>

#include <cmath>
#include <cstring>
#include <numbers>

namespace {

struct Cplx4 {
    __m128 re;
    __m128 im;
};

inline Cplx4 load(const float* p) {
    return {_mm_load_ps(p), _mm_load_ps(p + 4)};
}

inline void store(float* p, const Cplx4& v) {
    _mm_store_ps(p, v.re);
    _mm_store_ps(p + 4, v.im);
}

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

// cos and sin of an angle, in double precision.
struct Rotation {
    double c;
    double s;
};

inline Rotation times(Rotation a, Rotation b) {
    return {a.c * b.c - a.s * b.s, a.c * b.s + a.s * b.c};
}

// exp(i * pi / 2^m) for m >= 1 by repeated half-angle steps from pi/2: no trigonometric call, and every
// step is exact to a few units of the double's last place.
Rotation piOverPowerOfTwo(int m) {
    Rotation r{0.0, 1.0};
    for (int i = 1; i < m; ++i) {
        const double c = std::sqrt(0.5 * (1.0 + r.c));
        r = {c, r.s / (2.0 * c)};
    }
    return r;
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

// First pass (sub-transform size 1 -> 4): no twiddles; the four results of a butterfly land in one block,
// so the lanes are transposed on the way out.
template <int Sign>
void firstRadix4(const float* in, float* out, int64_t n) {
    const int64_t qb = n / 16;  // one quarter of the vector, in blocks
    for (int64_t jb = 0; jb < qb; ++jb) {
        Cplx4 x0 = load(in + 8 * jb);
        Cplx4 x1 = load(in + 8 * (jb + qb));
        Cplx4 x2 = load(in + 8 * (jb + 2 * qb));
        Cplx4 x3 = load(in + 8 * (jb + 3 * qb));
        dft4<Sign>(x0, x1, x2, x3);
        _MM_TRANSPOSE4_PS(x0.re, x1.re, x2.re, x3.re);
        _MM_TRANSPOSE4_PS(x0.im, x1.im, x2.im, x3.im);
        float* o = out + 32 * jb;
        store(o, x0);
        store(o + 8, x1);
        store(o + 16, x2);
        store(o + 24, x3);
    }
}

// One radix-4 pass from sub-transforms of size ns (ns >= 4) to size 4 * ns.
template <int Sign>
void radix4(const float* in, float* out, int64_t n, int64_t ns, int log2ns) {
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
        const float* p = in + 8 * kb;
        float* o = out + 8 * kb;
        for (int64_t i = 0; i < reps; ++i) {
            Cplx4 x0 = load(p);
            Cplx4 x1 = mul(load(p + 8 * qb), w1);
            Cplx4 x2 = mul(load(p + 16 * qb), w2);
            Cplx4 x3 = mul(load(p + 24 * qb), w3);
            dft4<Sign>(x0, x1, x2, x3);
            store(o, x0);
            store(o + 8 * nsb, x1);
            store(o + 16 * nsb, x2);
            store(o + 24 * nsb, x3);
            p += 8 * nsb;
            o += 32 * nsb;
        }
    }
}

// Last pass when log2(n) is odd: sub-transforms of size n/2 -> n.
template <int Sign>
void lastRadix2(const float* in, float* out, int64_t n, int log2n) {
    const int64_t hb = n / 8;  // half of the vector, in blocks
    // phi = pi / (n / 2)
    LaneTwiddles tw(piOverPowerOfTwo(log2n - 1), Sign);
    for (int64_t kb = 0; kb < hb; ++kb) {
        const Cplx4 w = tw.current();
        tw.advance();
        const Cplx4 a = load(in + 8 * kb);
        const Cplx4 t = mul(load(in + 8 * (kb + hb)), w);
        store(out + 8 * kb, add(a, t));
        store(out + 8 * (kb + hb), sub(a, t));
    }
}

// Vectors too short for whole blocks per quarter (n = 8): plain radix-2 Stockham on scalars.
void smallScalar(float* dst, float* src, int64_t n, int sign) {
    float* in = src;
    float* out = dst;
    for (int64_t ns = 1; ns < n; ns *= 2) {
        const double theta = std::numbers::pi / static_cast<double>(ns);
        for (int64_t j = 0; j < n / 2; ++j) {
            const int64_t k = j % ns;
            const float wr = static_cast<float>(std::cos(theta * k));
            const float wi = static_cast<float>(sign * std::sin(theta * k));
            const int64_t ia = vyrFft_RealIndex(j);
            const int64_t ib = vyrFft_RealIndex(j + n / 2);
            const float ar = in[ia], ai = in[ia + 4];
            const float tr = in[ib] * wr - in[ib + 4] * wi;
            const float ti = in[ib] * wi + in[ib + 4] * wr;
            const int64_t idx = (j / ns) * 2 * ns + k;
            const int64_t o0 = vyrFft_RealIndex(idx);
            const int64_t o1 = vyrFft_RealIndex(idx + ns);
            out[o0] = ar + tr;
            out[o0 + 4] = ai + ti;
            out[o1] = ar - tr;
            out[o1 + 4] = ai - ti;
        }
        float* t = in;
        in = out;
        out = t;
    }
    if (in != dst) {
        std::memcpy(dst, in, static_cast<size_t>(n) * 8);
    }
}

template <int Sign>
void execute(float* dst, float* src, int64_t n) {
    float* in = src;
    float* out = dst;
    auto flip = [&] {
        float* t = in;
        in = out;
        out = t;
    };
    firstRadix4<Sign>(in, out, n);
    flip();
    int64_t ns = 4;
    int log2ns = 2;
    for (; ns * 4 <= n; ns *= 4, log2ns += 2) {
        radix4<Sign>(in, out, n, ns, log2ns);
        flip();
    }
    if (ns < n) {
        lastRadix2<Sign>(in, out, n, log2ns + 1);
        flip();
    }
    if (in != dst) {
        std::memcpy(dst, in, static_cast<size_t>(n) * 8);
    }
}

bool aligned16(const void* p) {
    return (reinterpret_cast<uintptr_t>(p) & 15) == 0;
}

}  // namespace

int32_t vyrFft_ExecuteComplex(float* dst, float* src, int32_t n, int32_t sign) {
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
    if (n < 16) {
        smallScalar(dst, src, n, sign);
    } else if (sign < 0) {
        execute<-1>(dst, src, n);
    } else {
        execute<1>(dst, src, n);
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
