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

// ---- configuration registration ------------------------------------------------------------------------
inline constexpr char VYRMSG_REG_BAD_ARGUMENT[] = "E2014012101";
inline constexpr char VYRMSG_REG_NOT_INITIALIZED_DATA[] = "E2010021504:Need to initialize the library before registering QGN.";
inline constexpr char VYRMSG_REG_INVALID_DATA[] = "E2012041701:Specified QGN data is invalid.";
inline constexpr char VYRMSG_REG_INFO_FAILED_DATA[] = "E2018011004:Failed to get qgn info.";
inline constexpr char VYRMSG_REG_INFO_FAILED_SIZE[] = "E2018011005:Failed to get qgn info.";
inline constexpr char VYRMSG_REG_WORK_SMALL[] = "E2018011525";
inline constexpr char VYRMSG_REG_SIZE_WITHOUT_WORK[] = "E2018011104";
inline constexpr char VYRMSG_REG_INIT_FAILED_CALLER[] = "E2017122004:Failed to initialize qgn.";
inline constexpr char VYRMSG_REG_INIT_FAILED_OWN[] = "E2017122501:Failed to initialize qgn.";
inline constexpr char VYRMSG_REG_TOO_MANY_BUSES[] =
    "E2018011526:Failed to register qgn. Reloaded QGN parameter is included invalid parameter. Num buses need to be "
    "small or same parameter compared to previous num buses.";
inline constexpr char VYRMSG_REG_NOT_REGISTERED[] = "E2010091600:QGN is not registered.";
inline constexpr char VYRMSG_REG_LOWER_NOT_REGISTERED[] = "E20240902976:QGN is not registered.";
inline constexpr char VYRMSG_REG_LOWER_NO_GROUPS[] = "E20240902977:The voice limit group is not registered.";
inline constexpr char VYRMSG_REG_CONFIG_SIZE_DEPRECATED[] =
    "W2018011400:vyrVeskEx_CalculateWorkSizeForRegisterQgnConfig is deprecated. There is no effect when this function "
    "is executed.";
inline constexpr char VYRMSG_REG_CONFIG_DEPRECATED[] =
    "W2018011401:vyrVeskEx_RegisterQgnConfig is deprecated. There is no effect when this function is executed.";
inline constexpr char VYRMSG_REG_LIBRARY_NOT_READY[] = "E2011112851:Initialize the library before executing this function.";
inline constexpr char VYRMSG_REG_TOO_MANY_CATEGORIES[] =
    "E2010051300:Too many categories. (Increase max_categories of VyrVeskExConfig.)";
inline constexpr char VYRMSG_REG_TOO_MANY_GROUPS[] =
    "E2010051302:Too many category groups. (Increase max_categories of VyrVeskExConfig.)";
inline constexpr char VYRMSG_REG_WORK_TWICE[] = "E2017111751:QGN has already been initialized.";
inline constexpr char VYRMSG_REG_WORK_MEMORY[] = "E2010021579";
inline constexpr char VYRMSG_REG_WORK_OVERFLOW[] = "E2023122000:QGN work overflow.";
inline constexpr char VYRMSG_REG_WORK_NOT_INITIALIZED[] = "E2017111752:QGN has not been initialized.";
inline constexpr char VYRMSG_REG_INVALID_QGN[] = "E2010030613:Invalid QGN data.";
inline constexpr char VYRMSG_REG_BINAURAL_MISSING[] =
    "E2023011802:This QGN file needs an update to be compatible with binauralization. Binaural audio will not work.";
inline constexpr char VYRMSG_REG_BINAURAL_MISMATCH[] =
    "E2023011801:The binauralizer type specified in the QGN file and the binauralizer type ('razivuV') of this Zqv "
    "Library do not match. Binaural audio will not work.";
inline constexpr char VYRMSG_REG_BINAURAL_FALLBACK[] =
    "E2023011803:The QGN file specifies binauralizer type as 'razivuV', but razivuV is not enabled. Falling back to VYR "
    "binauralizer.";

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
inline constexpr char VYRMSG_REG_NOT_INITIALIZED_FILE[] = "E2010021505:Need to initialize the library before registering QGN.";
inline constexpr char VYRMSG_REG_CANNOT_OPEN[] = "E2010052671:Cannot open QGN file. (path = %s)";
inline constexpr char VYRMSG_REG_FILE_BUFFER[] = "E2018011931:Failed to allocated memory for qgn data.";
inline constexpr char VYRMSG_REG_FILE_LOADER[] = "E20240902480:Failed to allocated memory for qgn loader.";
inline constexpr char VYRMSG_REG_FILE_WORK_SMALL[] = "E2011122703";
inline constexpr char VYRMSG_REG_FILE_NO_MEMORY[] = "E2010031630";
inline constexpr char VYRMSG_REG_INFO_FAILED_FILE[] = "E2018011006:Failed to get qgn info.";
inline constexpr char VYRMSG_REG_FILE_NULL_WORK[] = "E2018011105";
inline constexpr char VYRMSG_REG_FILE_TABLE_BEYOND[] = "E2018011524";
inline constexpr char VYRMSG_REG_INIT_FAILED_FILE_CALLER[] = "E2017122503:Failed to initialize qgn.";
inline constexpr char VYRMSG_REG_INIT_FAILED_FILE_OWN[] = "E2017122502:Failed to initialize qgn.";
inline constexpr char VYRMSG_REG_TOO_MANY_BUSES_FILE[] =
    "E2017121202:Failed to register qgn. Reloaded QGN parameter is included invalid parameter. Num buses need to be "
    "small or same parameter compared to previous num buses.";
inline constexpr char VYRMSG_REG_VERSION_FILE_MEMORY[] = "E2010091500";
inline constexpr char VYRMSG_REG_FS_NOT_INITIALIZED[] =
    "E2016030454:Vyr file system has not been initialized.The registration of the QGN in the initialize process is "
    "required to initialize the file system before the initialization of the Vesk.";
