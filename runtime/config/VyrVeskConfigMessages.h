// Coded message texts of the configuration and parameter folder, in one place. A constant holding only
// a code is reported through vyrErr_NotifyGeneric, which completes it with the standard text of an
// error number.
#pragma once

// ---- voice-limit groups -------------------------------------------------------------------------------
inline constexpr char VYRMSG_VLG_TOO_MANY[] =
    "E2010022701:Too many groups. (Increase max_voice_limit_groups of VyrVeskExConfig.)";
inline constexpr char VYRMSG_VLG_NULL_ARRAY[] = "E2010022702";

// ---- wave-data use checks --------------------------------------------------------------------------------
inline constexpr char VYRMSG_WAVEUSE_CANNOT_STOP[] =
    "E2011080599: Cannot stop voice. (vesk_player = %p, status = %d, internal_status = 0x%08X, is_paused = %d, "
    "stop_request = %d, streamer_status = %d, voice_status = %d)";
inline constexpr char VYRMSG_QDP_RELEASE_NULL[] = "E2011051801";
inline constexpr char VYRMSG_QDP_WAIT_NULL[] = "E2009102004";
inline constexpr char VYRMSG_QDP_READY_NULL[] = "E2011082601";
inline constexpr char VYRMSG_QDP_REQUEST_RELEASE_NULL[] = "E2010092401";
inline constexpr char VYRMSG_QDP_STATUS_NULL[] = "E2009102001";
inline constexpr char VYRMSG_QDP_CONTENT_NULL[] = "E2017090422";
inline constexpr char VYRMSG_QDP_ID_BY_INDEX_NULL_HANDLE[] = "E2015051514";
inline constexpr char VYRMSG_QDP_STREAM_INFO_NULL_HANDLE[] = "E2010100701";
