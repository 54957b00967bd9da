// Coded message texts of the configuration and parameter folder, in one place. A constant holding only
// a code is reported through vyrErr_NotifyGeneric, which completes it with the standard text of an
// error number.
#pragma once

// ---- voice-limit groups -------------------------------------------------------------------------------
inline constexpr char VYRMSG_VLG_TOO_MANY[] =
    "E2010022701:Too many groups. (Increase max_voice_limit_groups of VyrVeskExConfig.)";
inline constexpr char VYRMSG_VLG_NULL_ARRAY[] = "E2010022702";
