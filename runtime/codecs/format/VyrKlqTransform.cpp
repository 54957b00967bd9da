#include "runtime/codecs/format/VyrKlqTransform.h"

#include "runtime/codecs/format/VyrKlqFormat.h"

#include <cmath>

namespace {

constexpr int kN = 128;      // coefficients
constexpr int kHalf = kN / 2;  // complex FFT points
constexpr float kScale = 0.125f;

struct Rotations {
    float pre_re[kHalf], pre_im[kHalf];    // exp(-i pi (4n + 1) / (4N))
    float post_re[kHalf], post_im[kHalf];  // exp(-i pi k / N)
    // Per stage of 8, 16, 32 and 64 points: exp(-2 pi i j / size) for j < size / 2, laid out contiguous
    // so the butterflies of a stage run over consecutive twiddles.
    float stage_re[4][kHalf / 2], stage_im[4][kHalf / 2];
    uint8_t bitrev[kHalf];
    Rotations() {
        const double pi = 3.14159265358979323846;
        for (int n = 0; n < kHalf; ++n) {
            const double a = -pi * (4.0 * n + 1.0) / (4.0 * kN);
            pre_re[n] = static_cast<float>(std::cos(a));
            pre_im[n] = static_cast<float>(std::sin(a));
            const double b = -pi * n / kN;
            post_re[n] = static_cast<float>(std::cos(b));
            post_im[n] = static_cast<float>(std::sin(b));
            int r = 0;
            for (int bit = 0; bit < 6; ++bit) {
                r |= ((n >> bit) & 1) << (5 - bit);
            }
            bitrev[n] = static_cast<uint8_t>(r);
        }
        for (int stage = 0; stage < 4; ++stage) {
            const int size = 8 << stage;
            for (int j = 0; j < size / 2; ++j) {
                const double c = -2.0 * pi * j / size;
                stage_re[stage][j] = static_cast<float>(std::cos(c));
                stage_im[stage][j] = static_cast<float>(std::sin(c));
            }
        }
    }
};

const Rotations& rotations() {
    static const Rotations r;
    return r;
}

// In-place radix-2 forward FFT of 64 points whose input is already in bit-reversed order. The first two
// stages need no multiplications; the others run over contiguous twiddles, which vectorises.
void fft64(float* __restrict re, float* __restrict im, const Rotations& r) {
    for (int a = 0; a < kHalf; a += 4) {
        const float r0 = re[a] + re[a + 1], i0 = im[a] + im[a + 1];
        const float r1 = re[a] - re[a + 1], i1 = im[a] - im[a + 1];
        const float r2 = re[a + 2] + re[a + 3], i2 = im[a + 2] + im[a + 3];
        const float r3 = re[a + 2] - re[a + 3], i3 = im[a + 2] - im[a + 3];
        // Size 4: twiddles 1 and -i.
        re[a] = r0 + r2;
        im[a] = i0 + i2;
        re[a + 2] = r0 - r2;
        im[a + 2] = i0 - i2;
        re[a + 1] = r1 + i3;
        im[a + 1] = i1 - r3;
        re[a + 3] = r1 - i3;
        im[a + 3] = i1 + r3;
    }
    for (int stage = 0; stage < 4; ++stage) {
        const int half = 4 << stage;
        const float* __restrict wr = r.stage_re[stage];
        const float* __restrict wi = r.stage_im[stage];
        for (int start = 0; start < kHalf; start += 2 * half) {
            float* __restrict ar = re + start;
            float* __restrict ai = im + start;
            float* __restrict br = re + start + half;
            float* __restrict bi = im + start + half;
            for (int j = 0; j < half; ++j) {
                const float tr = br[j] * wr[j] - bi[j] * wi[j];
                const float ti = br[j] * wi[j] + bi[j] * wr[j];
                br[j] = ar[j] - tr;
                bi[j] = ai[j] - ti;
                ar[j] += tr;
                ai[j] += ti;
            }
        }
    }
}

}  // namespace

void vyrKlqTransform_Dct4(const float* in, float* out) {
    const Rotations& r = rotations();
    float re[kHalf], im[kHalf];
    for (int n = 0; n < kHalf; ++n) {
        const float a = in[2 * n];
        const float b = in[kN - 1 - 2 * n];
        const int slot = r.bitrev[n];
        re[slot] = a * r.pre_re[n] - b * r.pre_im[n];
        im[slot] = a * r.pre_im[n] + b * r.pre_re[n];
    }
    fft64(re, im, r);
    for (int k = 0; k < kHalf; ++k) {
        const float yr = re[k] * r.post_re[k] - im[k] * r.post_im[k];
        const float yi = re[k] * r.post_im[k] + im[k] * r.post_re[k];
        out[2 * k] = yr;
        out[kN - 1 - 2 * k] = -yi;
    }
}

void vyrKlqTransform_Forward(const float* history, const float* input, float* spectrum) {
    const float* w = kVyrKlqWindow;
    // Fold the windowed 256 samples x = [a b c d] into u = (-c_r - d, a - b_r), whose DCT-IV is the
    // transform. x(n) = history[n] for n < 128, input[n - 128] above; w(255 - n) = w(n).
    float u[kN];
    for (int n = 0; n < kHalf; ++n) {
        const int c = 191 - n;  // in the third quarter
        const int d = 192 + n;  // in the fourth quarter
        u[n] = -(input[c - 128] * w[255 - c]) - input[d - 128] * w[255 - d];
        const int a = n;       // first quarter
        const int b = 127 - n;  // second quarter
        u[n + kHalf] = history[a] * w[a] - history[b] * w[b];
    }
    vyrKlqTransform_Dct4(u, spectrum);
    for (int k = 0; k < kN; ++k) {
        spectrum[k] *= kScale;
    }
}

void vyrKlqTransform_Synthesize(const float* spectrum, float* saved, float* out) {
    const float* w = kVyrKlqWindow;
    float u[kN];
    vyrKlqTransform_Dct4(spectrum, u);
    // Unfold: y = (u[64..127], -u_r[64..127], -u_r[0..63], -u[0..63]) scaled by 1/8.
    for (int n = 0; n < kHalf; ++n) {
        const float y_a = u[n + kHalf] * kScale;   // y[n]
        const float y_b = -u[kHalf + n] * kScale;  // y[127 - n]
        out[n] = w[n] * y_a + saved[n];
        const int m = 127 - n;
        out[m] = w[m] * y_b + saved[m];
    }
    for (int n = 0; n < kHalf; ++n) {
        const float y_c = -u[63 - n] * kScale;  // y[128 + n]
        const float y_d = -u[n] * kScale;       // y[192 + n]
        saved[n] = w[127 - n] * y_c;
        saved[n + kHalf] = w[63 - n] * y_d;
    }
}
