// Coded message texts of the renderer-side leaves of the cue layer (random numbers, pan, resampler),
// in one place. A constant that holds only a code is reported through vyrErr_NotifyGeneric, which
// completes it with ":" and the standard text of an error number.
#pragma once

// ---- random numbers -------------------------------------------------------------------------------
inline constexpr char VYRMSG_RNG_NO_WORK_SIZE[] = "E2011020400";
inline constexpr char VYRMSG_RNG_NO_CREATE[] = "E2011020413";
inline constexpr char VYRMSG_RNG_NO_DESTROY[] = "E2011020402";
inline constexpr char VYRMSG_RNG_NO_GENERATE[] = "E2011020403";
inline constexpr char VYRMSG_RNG_NO_SET_SEED[] = "E2011020404";
inline constexpr char VYRMSG_RNG_CREATE_FAILED[] = "E2011020411:Failed to create VyrVeskExRngHn";

// ---- output resampler -----------------------------------------------------------------------------
inline constexpr char VYRMSG_RESAMPLER_NULL[] = "E20231204395";

// ---- pan ------------------------------------------------------------------------------------------
inline constexpr char VYRMSG_PAN_INVALID_SPEAKER_SETTING[] = "E2022091401:Invalid pan speaker setting.";
