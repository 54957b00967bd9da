// Coded message texts of the configuration and parameter folder, in one place. A constant holding only
// a code is reported through vyrErr_NotifyGeneric, which completes it with the standard text of an
// error number.
#pragma once

// ---- voice-limit groups -------------------------------------------------------------------------------
inline constexpr char VYRMSG_VLG_TOO_MANY[] =
    "E2010022701:Too many groups. (Increase max_voice_limit_groups of VyrVeskExConfig.)";
inline constexpr char VYRMSG_VLG_NULL_ARRAY[] = "E2010022702";

// ---- parameter records and blocks ----------------------------------------------------------------------
inline constexpr char VYRMSG_PARAM_NO_BLOCK[] =
    "E2013102377:Number of parameter blocks is not enough.(To avoid this error, increase max_parameter_blocks of "
    "VyrVeskExConfig.)";
inline constexpr char VYRMSG_PARAM_PRIVATE_POOL_SMALL[] = "E2022060630";
inline constexpr char VYRMSG_PARAM_BAD_PUBLIC_ID[] = "E2013080231";

// ---- TRISK controls -----------------------------------------------------------------------------------
inline constexpr char VYRMSG_TRISK_CONTROL_FULL[] =
    "W2013091001:Failed to add TRISK control(0x%08X). The maximum size of TRISK controls is %d.";
inline constexpr char VYRMSG_TRISK_TOO_DEEP[] = "W2021032300:TRISK chain structure is too deep.";
inline constexpr char VYRMSG_TRISK_BAD_CONTROL[] = "E2014010730:Invalid trisk control id.";
inline constexpr char VYRMSG_TRISK_BUS_NOT_FOUND[] = "W2024053000";
inline constexpr char VYRMSG_TRISK_CONTROL_NOT_FOUND[] = "W2024053001";
inline constexpr char VYRMSG_TRISK_NAMED_CONTROL_UNKNOWN[] = "W2024053002";
inline constexpr char VYRMSG_TRISK_NAMED_BUS_UNKNOWN[] = "W2024053003";
inline constexpr char VYRMSG_TRISK_NAMED_NOTHING[] = "W2024053004";

// ---- bus sends, category groups, tweens, ramps ----------------------------------------------------------
inline constexpr char VYRMSG_BUS_SEND_FULL[] =
    "E2014080131:Failed to add BusSend. The maximum size of BusSend is %d.(Increase max_bus_sends of "
    "VyrVeskExConfig.)";
inline constexpr char VYRMSG_BUS_SEND_MERGE_FULL[] =
    "E2014080431:Failed to add BusSend. The maximum size of BusSend is %d.(Cue:%s) (Increase max_bus_sends of "
    "VyrVeskExConfig.)";
inline constexpr char VYRMSG_BUS_SEND_MERGE_SOURCE_REST[] =
    "E2014080432:Failed to add BusSend. The maximum size of BusSend is %d.(Increase max_bus_sends of "
    "VyrVeskExConfig.)";
inline constexpr char VYRMSG_BUS_SEND_MERGE_DESTINATION_REST[] =
    "E2014080433:Failed to add BusSend. The maximum size of BusSend is %d.(Increase max_bus_sends of "
    "VyrVeskExConfig.)";
inline constexpr char VYRMSG_CATEGORY_GROUP_CONFLICT[] =
    "E2013102177:The same category group with the different index is already set.";
inline constexpr char VYRMSG_TWEEN_FULL[] = "E2013102360:Failed to add Tween. The maximum size of Tweens is %d.";
inline constexpr char VYRMSG_RAMP_BAD_VELOCITY[] = "E2013102477:Velocity must be higher than +0.";
inline constexpr char VYRMSG_IGNORED_CATEGORIES_NULL[] = "W2023062600";

// ---- cue parameter pool -------------------------------------------------------------------------------
inline constexpr char VYRMSG_CPP_TWICE[] =
    "E2010022403:Vyr Vesk Cue Parameter Pool library has been initialized twice.";
inline constexpr char VYRMSG_CPP_MEMORY[] = "E2010022400";
inline constexpr char VYRMSG_CPP_NOT_INITIALIZED[] =
    "E2010022404:Vyr Vesk Cue Parameter Pool library has been finalized before initialization.";
inline constexpr char VYRMSG_CPP_STILL_USED[] = "W2012010601:vyrVeskCueParameterPool is finalized though it is still used.";
inline constexpr char VYRMSG_CPP_EMPTY[] =
    "W2010042801:VyrVeskCueParameterPool's config parameter 'num_parameters' is not enough.";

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
