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

// ---- voice interfaces -----------------------------------------------------------------------------
inline constexpr char VYRMSG_VOICE_UNKNOWN_RENDERER[] = "Unknown renderer";
inline constexpr char VYRMSG_VOICE_TYPE_NOT_AVAILABLE[] = "E202402301:Specified sound renderer type '%d' is not available.";
inline constexpr char VYRMSG_VOICE_OSKEL_NOT_INITIALIZED[] = "E2010092710:Oskel is not initialized.";
inline constexpr char VYRMSG_VOICE_KLQMX_NOT_INITIALIZED[] = "E2010092711:Klq-MX is not initialized.";
inline constexpr char VYRMSG_VOICE_LIBRARY_NOT_INITIALIZED[] =
    "E2010092712:The library is not initialized. (Voice interface is not registered.)";
inline constexpr char VYRMSG_VOICE_INTERFACE_NOT_FOUND_SIZE[] =
    "E2010030310:Specified interface of voice type %d cannot be found.";
inline constexpr char VYRMSG_VOICE_INTERFACE_NOT_FOUND_CREATE[] =
    "E2010030311:Specified interface of voice type %d cannot be found.";
inline constexpr char VYRMSG_VOICE_WORK_SIZE_FAILED[] = "E2017061901:Failed to calculate voice work size. ";
