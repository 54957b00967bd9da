// Pan speaker settings and layouts: the library-wide speaker geometry every panned voice needs (the
// speaker angle arrays of the 6- and 8-channel speaker systems, their virtual twins, the default pan
// speaker type and the user pan callback) and the fixed tables: the sixteen speaker rings, the input-to-
// speaker and speaker-to-input maps and the height elevations. The channel matrix is computed from these
// in VyrVeskExPanMatrix.h.
//
// Speaker positions: 0 L, 1 R, 2 C, 3 LFE, 4 Ls, 5 Rs, 6 Lb, 7 Rb (8 to 15 unused); 127 in an input map is
// a back-centre channel. Angles are azimuths in degrees, 0 front, positive to the right.
//
// The setters run under the library lock (the public VeskEx setters log, lock and call them); the pan
// reads the settings in the server frame. Rings point at the live angle arrays, so angle changes apply
// at once.
#pragma once

#include <cstdint>

inline constexpr int32_t VYRVESKEX_PAN_BACK_CENTER = 127;
inline constexpr int32_t VYRVESKEX_PAN_NUM_LAYOUTS = 16;
inline constexpr uint32_t VYRVESKEX_PAN_UNSET = 0x7FFFFFFFu;

/// One entry of a speaker ring.
struct VyrVeskExSpeakerEntry {
    int32_t position;        ///< speaker position (index into the angle array); -1 ends the ring
    int32_t output_channel;
    float gain;
};

/// A speaker ring, in ring order from -180 to +180 degrees.
struct VyrVeskExSpeakerLayout {
    int32_t num_speakers;
    int32_t num_heights;  ///< height channels: 0, 2, 4 or 8
    int32_t system;       ///< the speaker system whose (live) angle array the ring uses
    VyrVeskExSpeakerEntry entries[17];
};

/// The values the pan takes from a sound's parameter block (the voice layer fills it).
struct VyrVeskExPanInfo {
    float angle;             ///< degrees
    float pitch;             ///< degrees of elevation
    float interior_distance; ///< sign: front or back; magnitude 0..1: how directional
    float volume;
    float center_addend;
    float lfe_addend;
    float center_level;
    float lfe_level;
    int32_t unused[2];
    int32_t speaker_type;    ///< pan speaker type
    int32_t angle_type;      ///< 0..4
    float spread;            ///< 0..1; the unset marker (bits 0x7FFFFFFF) means 1
    float wideness;          ///< 0..1; unset or negative means 0
};

/// The record handed to a user pan callback.
struct VyrVeskExPanCallbackInfo {
    float angle;
    float pitch;
    float third;  ///< the interior distance for pan values from the parameter block
};

/// A user pan callback: fills up to 16 matrix rows [input][output]. Returns 0 (not handled: the matrix
/// is cleared again and the runtime pans), 1 (the matrix is final) or another value (handled, the
/// runtime goes on from what it wrote).
typedef int32_t (*VyrVeskExPanCallback)(void* user, int32_t input_channels, uint32_t input_config,
                                        int32_t output_channels, int32_t output_type,
                                        const VyrVeskExPanCallbackInfo* info, void* sound_context,
                                        float (*rows)[16]);

/// Default type 12 and the default angles in all four arrays (system 0: -30, 30, 0, 0, -120, 120;
/// system 1: -30, 30, 0, 0, -110, 110, -150, 150; the rest 0), virtual speakers off, no callback.
void vyrVeskExPan_Initialize();
/// Nothing to release.
void vyrVeskExPan_Finalize();

/// Copies 16 floats (the defaults for null) into the array of system 0 or 1; other systems do nothing.
void vyrVeskExPan_SetSpeakerAngleArray(int32_t system, const float* angles);
void vyrVeskExPan_SetVirtualSpeakerAngleArray(int32_t system, const float* angles);
/// Writes positions 0, 1, 4 and 5 of the system-0 array.
void vyrVeskExPan_SetSpeakerAngles(float l, float r, float ls, float rs);
/// The live array of system 0 or 1; null for another system.
const float* vyrVeskExPan_GetSpeakerAngleArray(int32_t system);
const float* vyrVeskExPan_GetVirtualSpeakerAngleArray(int32_t system);

void vyrVeskExPan_SetVirtualSpeakerEnabled(int32_t on);
int32_t vyrVeskExPan_IsVirtualSpeakerEnabled();
void vyrVeskExPan_SetDefaultPanSpeakerType(int32_t type);
int32_t vyrVeskExPan_GetDefaultPanSpeakerType();
void vyrVeskExPan_SetPanCallback(VyrVeskExPanCallback callback, void* user);
VyrVeskExPanCallback vyrVeskExPan_GetPanCallback(void** user);

/// Ring `index` (0 to 15), or null.
const VyrVeskExSpeakerLayout* vyrVeskExPan_GetSpeakerLayout(int32_t index);
/// The angle of a ring entry's speaker position in the ring's live array.
float vyrVeskExPan_GetEntryAngle(const VyrVeskExSpeakerLayout* layout, int32_t entry);

/// The configuration of `input_channels` channels: the override among `overrides` (16 raw values for 1
/// to 16 channels, VYRVESKEX_PAN_UNSET when not set; null for none) when set, else the core's default
/// speaker mask for the count.
uint32_t vyrVeskExPan_GetInputChannelConfig(const uint32_t* overrides, int32_t input_channels);
/// The input-to-speaker map of a count and configuration (input channel → position, -1 not panned), or
/// null when the count has none. `length` (may be null) receives the map's length.
const int32_t* vyrVeskExPan_GetInputToSpeakerMap(int32_t input_channels, uint32_t config, int32_t* length);
/// The speaker-to-input map (positions 0..7 → input channel, -1 none) of a count in the core's channel
/// order, or null.
const int32_t* vyrVeskExPan_GetSpeakerToInputMap(int32_t input_channels);
/// The channel order (0 or 1) of an input count: 1 when the core holds a channel order for the count
/// that is not the identity, else 0.
int32_t vyrVeskExPan_GetChannelOrder(int32_t input_channels);

/// Chooses the ring for the counts, the input configuration, the output channel-configuration type and
/// the pan speaker type of `info`; *layout_id receives the layout id (10 object-based, 11 pass-through).
const VyrVeskExSpeakerLayout* vyrVeskExPan_SelectSpeakerLayout(int32_t input_channels, uint32_t input_config,
                                                               int32_t output_channels, int32_t output_type,
                                                               const VyrVeskExPanInfo* info, int32_t* layout_id);

/// Height elevations (degrees) of the height channels of a configuration's input: 2 heights 80, 80; 4 or
/// 8: 45, 45, 135, 135, -45, -45, -135, -135. Null for none; *count the number of height channels.
const float* vyrVeskExPan_GetHeightElevations(uint32_t input_config, int32_t* count);
