// Channel matrix and panning: for every sound the voice layer asks how much of each input channel goes
// to each output channel. The matrix comes from a user pan callback, an explicit matrix given as
// parameters, the angle-based pan (distance, spread, wideness, elevation), the centre and LFE mix-down
// and per-speaker dry sends; with none of these it is the identity. The speaker geometry comes from
// VyrVeskExPanSpeakers.h.
//
// Runs in the server frame for every sound whose parameters changed: fixed 16 × 16 matrices and stack
// scratch, no allocation.
#pragma once

#include <cstdint>

#include "runtime/cue/VyrVeskExPanSpeakers.h"

/// A channel matrix W[input][output]; outputs follow the speaker positions, then the height channels.
struct VyrVeskExPanMatrix {
    int32_t num_inputs;
    int32_t num_outputs;
    int32_t output_type;  ///< the output's channel-configuration type
    float w[16][16];
};

/// The parameter values of a sound's parameter block that the pan reads, as raw 32-bit values
/// (VYRVESKEX_PAN_UNSET when not set; a null pointer for a group the block does not hold). The voice
/// layer fills it from the block's typed readers.
struct VyrVeskExPanParameters {
    const uint32_t* send_levels[32];  ///< explicit matrix ids 16 + 8k .. 23 + 8k (W[i][o] is id 16 + 16 i + o)
    const uint32_t* dry_levels;       ///< ids 358..365, per speaker
    const uint32_t* dry_offsets;      ///< ids 366..373, per speaker
    const uint32_t* channel_configs;  ///< ids 386..401: the configuration of 1..16 input channels (16 values)
};

/// Fills the matrix for one sound: callback (output type not 0), explicit matrix (result 1 at once), pan
/// (pan flag 1, with the mix-down when the block has no dry sends), dry sends. 1 when anything set the
/// matrix, 0 when it is the identity (or for no matrix). Server thread.
int32_t vyrVeskExPan_CalculateChannelMatrix(const VyrVeskExPanParameters* parameters, const VyrVeskExPanInfo* info,
                                            void* sound_context, int32_t pan_flag, VyrVeskExPanMatrix* matrix);

/// Adds the angle-based pan into W. `overrides`: the 16 per-count input configurations or null.
void vyrVeskExPan_CalculatePanMatrix(VyrVeskExPanMatrix* matrix, const VyrVeskExPanInfo* info,
                                     const uint32_t* overrides);
/// Adds the centre and LFE mix-down.
void vyrVeskExPan_AddCenterLfeMixdown(VyrVeskExPanMatrix* matrix, const VyrVeskExPanInfo* info,
                                      const uint32_t* overrides);
/// The matrix of a front-centre pan (W cleared first); nothing when either count is 0.
void vyrVeskExPan_CalculateDefaultMatrix(VyrVeskExPanMatrix* matrix);

/// The gain of ring entry `entry` of `layout` for a source at `angle` degrees.
float vyrVeskExPan_GetSpeakerGain(float angle, const VyrVeskExSpeakerLayout* layout, int32_t entry);
/// The two (output channel, gain) pairs of the ring pair around `angle`.
void vyrVeskExPan_PanPair(const VyrVeskExSpeakerLayout* layout, float angle, int32_t* channels, float* gains);
/// The angle in (-180, 180].
float vyrVeskExPan_NormalizeAngle(float angle);
