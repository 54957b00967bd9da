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
    float fft_re[kHalf / 2], fft_im[kHalf / 2];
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
        for (int k = 0; k < kHalf / 2; ++k) {
            const double c = -2.0 * pi * k / kHalf;
            fft_re[k] = static_cast<float>(std::cos(c));
            fft_im[k] = static_cast<float>(std::sin(c));
        }
    }
};

const Rotations& rotations() {
    static const Rotations r;
    return r;
}

// In-place radix-2 forward FFT of 64 points whose input is already in bit-reversed order.
void fft64(float* re, float* im, const Rotations& r) {
    for (int size = 2; size <= kHalf; size <<= 1) {
        const int half = size >> 1;
        const int stride = kHalf / size;
        for (int start = 0; start < kHalf; start += size) {
            for (int j = 0; j < half; ++j) {
                const float wr = r.fft_re[j * stride];
                const float wi = r.fft_im[j * stride];
                const int a = start + j;
                const int b = a + half;
                const float tr = re[b] * wr - im[b] * wi;
                const float ti = re[b] * wi + im[b] * wr;
                re[b] = re[a] - tr;
                im[b] = im[a] - ti;
                re[a] += tr;
                im[a] += ti;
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
