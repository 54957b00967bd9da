// The core's channel-configuration registry: the default speaker layout of each input channel count, an
// optional channel order per count and the ambisonics format. Channel configurations are 32-bit speaker
// masks; ambisonic layouts are 0x7F000000 plus the order (1 to 7).
//
// Process-wide; written at initialisation and by configuration registration under the library lock,
// read by the voice and panning layers.
#pragma once

#include <cstdint>

inline constexpr uint32_t kVyrVeskAmbisonicsBase = 0x7F000000u;

/// Restores the initial tables: default layouts 1 0x4, 2 0x3, 3 0x7, 4 0xC03, 5 0xC07, 6 0xC0F, 7 0xD0F,
/// 8 0xC3F, 9 0x7F000002, 10 0xC0C3F, 11 none, 12 0x33C3F, 13 to 15 none, 16 0x3C33C3F; every channel
/// order unset; ambisonics format 0.
void vyrVesk_ResetChannelConfigs();

/// 1 when `mask` is a valid layout for `channels` (1: 0x4; 2: 0x3; 3: 0x7, 0x103; 4: 0xC03, 0x7F000001;
/// 5: 0xC07, 0xC0B; 6: 0xC0F; 7: 0xD0F; 8: 0xC3F, 0xC0C0F; 9: 0x7F000002; 10: 0xC0C3F; 12: 0x33C3F;
/// 16: 0x7F000003, 0x3C33C3F), else 0.
int32_t vyrVesk_IsChannelConfigSupported(int32_t channels, uint32_t mask);

/// Makes `mask` the default layout of `channels` (1 to 16). Outside that range: "E2022083001" with the
/// invalid-parameter text and -2; an unsupported pair: "E2022083120:Specified channel configuration is
/// not supported." and -2. 0 on success.
int32_t vyrVesk_SetDefaultChannelConfig(int32_t channels, uint32_t mask);
/// The default layout of 1 to 16 channels (0 when none); 0 for other counts.
uint32_t vyrVesk_GetDefaultChannelConfig(int32_t channels);
/// As vyrVesk_GetDefaultChannelConfig, and 25, 36, 49, 64 channels answer ambisonic orders 4 to 7.
uint32_t vyrVesk_GetDefaultSpeakerLayout(int32_t channels);

/// Sets the channel order for `count` channels (each entry a source channel index). More than 16
/// channels: "W2023042400:Unsupported channel order." and 0, nothing stored; an index outside
/// 0..count-1: "E2023042522:Value set out of range. " and the order of that count becomes unset (0).
/// 1 on success.
int32_t vyrVesk_SetChannelOrder(int32_t count, const int32_t* indexes);
/// Copies the order of `count` channels into `out` (count entries); 0 for counts above 16, below 1, or
/// an unset order.
int32_t vyrVesk_GetChannelOrder(int32_t count, int32_t* out);

/// The ambisonics format that ambisonics rendering uses (a configuration binary may set it).
void vyrVesk_SetAmbisonicsFormat(int32_t format);
int32_t vyrVesk_GetAmbisonicsFormat();
