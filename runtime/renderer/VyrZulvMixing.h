// Channel-layout mixing kernels: the sample kernels every mixing path stands on (adding one channel
// buffer into another with or without a gain, with a gain that ramps across the buffer, scaling) and the
// in-place conversion of a channel-buffer set from one speaker layout to another (fold-downs with fixed
// gains, or re-arrangement for a larger layout). Planar 32-bit float buffers.
//
// Everything here runs on the rendering thread: no kernel allocates, locks or reports. Preconditions
// (non-null buffers, aligned variants on 16-byte-aligned buffers and counts that are multiples of 16)
// are the caller's; debug builds check them (module "vyrzulv_mixing").
#pragma once

#include <cstdint>

/// Speaker-layout codes (VyrZulvSpeakerLayout) and their channel orders.
enum : uint32_t {
    VYRZULV_SPEAKER_LAYOUT_MONO = 0x4,         ///< 0 C
    VYRZULV_SPEAKER_LAYOUT_STEREO = 0x3,       ///< 0 L, 1 R
    VYRZULV_SPEAKER_LAYOUT_QUAD = 0xC03,       ///< 0 L, 1 R, 2 Ls, 3 Rs
    VYRZULV_SPEAKER_LAYOUT_5_1 = 0xC0F,        ///< 0 L, 1 R, 2 C, 3 LFE, 4 Ls, 5 Rs
    VYRZULV_SPEAKER_LAYOUT_7_1 = 0xC3F,        ///< 5.1, then 6 Lb, 7 Rb
    VYRZULV_SPEAKER_LAYOUT_5_1_2 = 0xC0C0F,    ///< 5.1, then 6 Lt, 7 Rt
    VYRZULV_SPEAKER_LAYOUT_7_1_2 = 0xC0C3F,    ///< 7.1, then 8 Lt, 9 Rt
    VYRZULV_SPEAKER_LAYOUT_7_1_4 = 0x33C3F,    ///< 7.1, then 8 Ltf, 9 Rtf, 10 Ltb, 11 Rtb
    VYRZULV_SPEAKER_LAYOUT_7_1_4_4 = 0x3C33C3F,  ///< 7.1.4, then 12 Lbf, 13 Rbf, 14 Lbb, 15 Rbb
    VYRZULV_SPEAKER_LAYOUT_AMBISONICS = 0x7F000000,  ///< + order 1..7: (order + 1)² components
};
typedef uint32_t VyrZulvSpeakerLayout;

inline constexpr int32_t VYRZULV_MAX_SET_CHANNELS = 16;

/// Channel count of a layout code; 0 for any other value.
int32_t vyrZulvMixing_GetNumChannels(VyrZulvSpeakerLayout layout);

// ---- sample kernels ----------------------------------------------------------------------------------
// The plain forms take any count; the Aligned forms need 16-byte-aligned buffers and a count that is a
// multiple of 16 (callers use them for the largest multiple of 16 and the plain form for the rest). A
// ramp's gain for sample i is start + i × (end − start) / count: the end gain itself is reached by the
// next buffer.

/// dst[i] += src[i]
void vyrZulvMixing_Add(float* dst, const float* src, int32_t count);
void vyrZulvMixing_AddAligned(float* dst, const float* src, int32_t count);
/// dst[i] += gain × src[i]
void vyrZulvMixing_AddScaled(float* dst, const float* src, int32_t count, float gain);
void vyrZulvMixing_AddScaledAligned(float* dst, const float* src, int32_t count, float gain);
/// dst[i] += (start + i × step) × src[i]
void vyrZulvMixing_AddRamped(float* dst, const float* src, int32_t count, float start, float end);
void vyrZulvMixing_AddRampedAligned(float* dst, const float* src, int32_t count, float start, float end);
/// dst[i] = gain × src[i] (dst may be src)
void vyrZulvMixing_Scale(float* dst, const float* src, int32_t count, float gain);
void vyrZulvMixing_ScaleAligned(float* dst, const float* src, int32_t count, float gain);
/// dst[i] = (start + i × step) × src[i]
void vyrZulvMixing_ScaleRamped(float* dst, const float* src, int32_t count, float start, float end);
void vyrZulvMixing_ScaleRampedAligned(float* dst, const float* src, int32_t count, float start, float end);
/// dst[i] = (a[i] + b[i]) × gain
void vyrZulvMixing_SumScaled(float* dst, const float* a, const float* b, int32_t count, float gain);

// ---- layout operations on a channel-buffer set (up to 16 channel pointers, in place) ------------------

/// Converts the set from one layout to another (nothing when equal): fold-downs go 7.1.4.4 → 7.1.4 →
/// 7.1 → 5.1 → quad → stereo → mono until the target is reached; height layouts convert among
/// themselves directly; mono up-mixes to stereo; other up-conversions leave the channels where they are
/// (the caller cleared the buffers beyond the source's channels).
void vyrZulvMixing_ConvertLayout(float* const* set, int32_t count, VyrZulvSpeakerLayout from, VyrZulvSpeakerLayout to);
/// Folds heights and bottoms into the 7.1 base (5.1.2, 7.1.2, 7.1.4, 7.1.4.4 → 7.1) and mono into
/// stereo; other layouts are left unchanged.
void vyrZulvMixing_FoldToBaseLayout(float* const* set, int32_t count, VyrZulvSpeakerLayout layout);
/// For at most 8 input channels taken as 7.1, 5.1, quad and stereo by their counts: 8 → 6, 6 → 4, 4 → 2,
/// 2 → 1 in turn until the output count is reached; nothing when the output count is not below the
/// input count.
void vyrZulvMixing_DownmixByChannelCount(float* const* set, int32_t count, int32_t input_channels,
                                         int32_t output_channels);

// Fixed conversion kernels (positions as in the layout table above; g = 0.70710677, h = 0.35355338).
void vyrZulvMixing_ConvertStereoToMono(float* const* set, int32_t count);  ///< C = (L + R) × g
void vyrZulvMixing_ConvertQuadToStereo(float* const* set, int32_t count);  ///< L += Ls g; R += Rs g
void vyrZulvMixing_Convert51ToQuad(float* const* set, int32_t count);      ///< L, R += C g; 2, 3 ← Ls, Rs
void vyrZulvMixing_Convert71To51(float* const* set, int32_t count);        ///< Ls += Lb g; Rs += Rb g
void vyrZulvMixing_Convert714To71(float* const* set, int32_t count);       ///< tops into L, R, Lb, Rb (g)
void vyrZulvMixing_Convert7144To714(float* const* set, int32_t count);     ///< bottoms into L, R, Lb, Rb (g)
void vyrZulvMixing_Convert714To712(float* const* set, int32_t count);      ///< 8, 9 ← front + back tops (g)
void vyrZulvMixing_Convert712To512(float* const* set, int32_t count);      ///< 71To51; 6, 7 ← 8, 9
void vyrZulvMixing_Convert712To71(float* const* set, int32_t count);       ///< tops into L, R, Lb, Rb (½)
void vyrZulvMixing_Fold512Tops(float* const* set, int32_t count);          ///< L, R += top ½; Ls, Rs += top h
void vyrZulvMixing_Convert512To71(float* const* set, int32_t count);       ///< Fold512Tops; 6, 7 cleared
void vyrZulvMixing_Convert71To512(float* const* set, int32_t count);       ///< 71To51; 6, 7 cleared
void vyrZulvMixing_Convert512To712(float* const* set, int32_t count);      ///< 8, 9 ← 6, 7; 6, 7 cleared
void vyrZulvMixing_Convert712To714(float* const* set, int32_t count);      ///< each top to front and back (g)
void vyrZulvMixing_Convert512To714(float* const* set, int32_t count);      ///< 512To712, 712To714
void vyrZulvMixing_ConvertMonoToStereo(float* const* set, int32_t count);  ///< L = C g; R = L
void vyrZulvMixing_Convert714To51(float* const* set, int32_t count);       ///< 714To71, 71To51
void vyrZulvMixing_Convert714To512(float* const* set, int32_t count);      ///< 714To712, 712To512
void vyrZulvMixing_Convert714To514(float* const* set, int32_t count);      ///< 71To51; 6, 7 ← 8, 9; 8, 9 ← 10, 11
// Completing the set (no runtime path calls them).
void vyrZulvMixing_Convert512To514(float* const* set, int32_t count);
void vyrZulvMixing_Fold514Tops(float* const* set, int32_t count);
void vyrZulvMixing_Convert514To71(float* const* set, int32_t count);
void vyrZulvMixing_Convert514To512(float* const* set, int32_t count);
void vyrZulvMixing_Convert514To712(float* const* set, int32_t count);
void vyrZulvMixing_Convert514To714(float* const* set, int32_t count);
void vyrZulvMixing_Convert712To514(float* const* set, int32_t count);
void vyrZulvMixing_Convert712To51Folded(float* const* set, int32_t count);
void vyrZulvMixing_Convert712To51(float* const* set, int32_t count);
void vyrZulvMixing_ConvertMonoTo51(float* const* set, int32_t count);
void vyrZulvMixing_ConvertQuadTo51(float* const* set, int32_t count);
