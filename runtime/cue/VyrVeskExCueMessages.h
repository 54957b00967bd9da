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

// ---- bus effects and the effect-interface registry ---------------------------------------------------
inline constexpr char VYRMSG_EFFECT_REGISTER_NULL[] = "E2017083100";
inline constexpr char VYRMSG_EFFECT_REGISTER_NOT_SET_UP[] = "E2017111615";
inline constexpr char VYRMSG_EFFECT_REGISTER_VERSION[] =
    "E2017020705:DSP interface registration failed: Mismatch between user defined interface header "
    "version(=%d) and Vesk Library effect interface version(=%d).";
inline constexpr char VYRMSG_EFFECT_REGISTER_FULL[] =
    "E2017020706:DSP interface registration failed: Exceed the max number of user defined effect "
    "interfaces(=%d).";
inline constexpr char VYRMSG_EFFECT_REGISTER_DUPLICATE[] =
    "E2017021715:DSP interface registration failed: Detect a dupulicate effect interface name(name:%s) in "
    "already registed interfaces.";
inline constexpr char VYRMSG_EFFECT_UNREGISTER_NULL[] = "E2017090500";
inline constexpr char VYRMSG_EFFECT_UNREGISTER_FINALIZED[] =
    "E2017091100:Failed to unregister effect interface. Vyr Oskel library has already finalized.";
inline constexpr char VYRMSG_EFFECT_UNREGISTER_NULL_NAME[] = "E2017090501";
inline constexpr char VYRMSG_EFFECT_NAME_NOT_FOUND[] = "E2017060622:Specified DSP name(name:%s) was not found.";
inline constexpr char VYRMSG_EFFECT_DESTROY[] = "E2017041803";
inline constexpr char VYRMSG_EFFECT_RESET[] = "E2017041804";
inline constexpr char VYRMSG_EFFECT_PROCESS[] = "E2017041805";
inline constexpr char VYRMSG_EFFECT_SET_PARAMETER[] = "E2017041806";
inline constexpr char VYRMSG_EFFECT_GET_PARAMETER[] = "E2017041807";
inline constexpr char VYRMSG_EFFECT_UPDATE[] = "E2017041808";
inline constexpr char VYRMSG_EFFECT_CHANNELS[] = "E2017041809";
inline constexpr char VYRMSG_EFFECT_NAME_NO_INTERFACE[] = "E2017060810";
inline constexpr char VYRMSG_EFFECT_INVALID_NAME[] = "E2017071301:Invalid effect name.";
inline constexpr char VYRMSG_EFFECT_WORK_SIZE_ARGS[] = "E2017041801";
inline constexpr char VYRMSG_EFFECT_WORK_SIZE_FAILED[] = "E2017041802:Failed to caluculate DSP(name:%s) work size.";
inline constexpr char VYRMSG_EFFECT_CREATE_ARGS[] = "E2017041922";
inline constexpr char VYRMSG_EFFECT_CREATE_FAILED[] = "E2017041923:Failed to create DSP (name:%s).";
inline constexpr char VYRMSG_EFFECT_BY_NAME_NOT_FOUND[] = "E2017020201:Specified DSP name(=%s) was not found.";
inline constexpr char VYRMSG_BUS_DSP_SIZE_NO_INTERFACE_NAME[] =
    "E2017110101:Failed to get Interface name in CalculateWorkSize for Attach Dsp. (plugin type:%d)";
inline constexpr char VYRMSG_BUS_DSP_SIZE_NOT_REGISTERED[] =
    "E2017091300:Failed to find effect(name:%s) interface. Please check effect interface registration.";
inline constexpr char VYRMSG_BUS_DSP_SIZE_FAILED[] = "E2017020301:Failed to calculate effect(name:%s) work size.";
inline constexpr char VYRMSG_BUS_ATTACH_NO_INTERFACE_NAME[] =
    "E2017110100:Failed to get Interface name in Attach Dsp. (plugin type:%d)";
inline constexpr char VYRMSG_BUS_ATTACH_SIZE_FAILED[] =
    "E2017020600:Failed to calculate effect(plugin name:%s) work size.";
inline constexpr char VYRMSG_BUS_ATTACH_NOT_FOUND[] =
    "E2017020200:Specified DSP(name:%s) was not found in registered DSP interfaces.";
inline constexpr char VYRMSG_BUS_ATTACH_CREATE_FAILED[] = "E2017021700:Failed to create effect(plugin name:%s). ";

// ---- rack buses ---------------------------------------------------------------------------------------
inline constexpr char VYRMSG_CHANNEL_CONFIG_MASK[] = "E2022071901";
inline constexpr char VYRMSG_BUSSET_MAPPING_SIZE[] = "E2022062300:Incorrect channel mapping specified. (value=%d)";
inline constexpr char VYRMSG_BUSSET_NUM_BUSES[] = "E2023082302:The num_buses(%d) must be greater than 0 or less than %d.";
inline constexpr char VYRMSG_BUSSET_MAPPING_CREATE[] = "E2022062800:The specified channel mapping is not supported.";
inline constexpr char VYRMSG_BUSSET_BAD_BUS[] =
    "E09091401AS:Invalid bus number: %d . It is greater than number of buses (%d) which was specified in "
    "VyrVeskExOskel(Rack)Config::num_buses.";
inline constexpr char VYRMSG_BUSSET_TOO_MANY_CHANNELS[] =
    "E2016062744:The number of channels specified exceeds the upper limit. (specified = %d, limit = %d)";
inline constexpr char VYRMSG_BUS_ROUTE_NOT_FOUND[] = "W2021012700:Specified Bus Route cannot be found.";

// ---- configuration tables -------------------------------------------------------------------------
inline constexpr char VYRMSG_QGN_NULL_DATA[] = "E2015042302";
inline constexpr char VYRMSG_QGN_OLDER[] = "E2010031601:QGN file is made by older format.";
inline constexpr char VYRMSG_QGN_CATEGORIES_PER_PLAYBACK[] =
    "E2012112101:The number of categories per playback(%d) is over specified VyrVeskExConfig.categories_per_playback.";
inline constexpr char VYRMSG_QGN_32BIT[] =
    "E2014031001:This QGN file is for 32bit environment. Cannot use the data for 32bit environment in 64bit "
    "environment.";
inline constexpr char VYRMSG_QGN_TARGET_MISMATCH[] = "W2010071401:The target information(%d) of the QGN does not match.";
inline constexpr char VYRMSG_QGN_CUE_LIMIT_INCONSISTENT[] =
    "E2019021800:Detect QGN data inconsistency in Category's Cue Limit item.";
inline constexpr char VYRMSG_QGN_CUE_LIMIT_TOO_SMALL[] = "E2018090601:Category's Cue Limit work area too small.";
inline constexpr char VYRMSG_QGN_INVALID_DATA[] = "E2010030613:Invalid QGN data.";
inline constexpr char VYRMSG_QGN_AFTER_INIT[] = "E2015042310:Do not call this function after library initialization.";
inline constexpr char VYRMSG_QGN_ALREADY_SET[] = "E2010012602:QGN File is already set.";
inline constexpr char VYRMSG_QGN_INIT_FAILED[] =
    "E2010012613:Failed to initialize VyrVeskTblQgn. Maybe, This QGN file was made by newer format. Please update "
    "Zqv2 library.";
inline constexpr char VYRMSG_QGN_VERSION_NULL_DATA[] = "E2015080501";
inline constexpr char VYRMSG_QGN_VERSION_NULL_OK[] = "E2015080502";
inline constexpr char VYRMSG_QGN_VERSION_INIT_FAILED[] =
    "E2012092813:Failed to initialize VyrVeskTblQgn. Maybe, This QGN file was made by newer format. Please update "
    "Zqv2 library.";
inline constexpr char VYRMSG_QGN_NO_TABLE[] = "W2023051001:QGN file is not registered.";
inline constexpr char VYRMSG_QGN_NOT_SET[] = "W2023051002:QGN file is not registered.";
inline constexpr char VYRMSG_QGN_LOW_BANNER[] = "\nQGN Low/  Ver.0.04.60 Build:\n";
inline constexpr char VYRMSG_QGN_HIGH_BANNER[] = "\nQGN High/  Ver.1.37.00 Build:\n";

// ---- cue-sheet tables -----------------------------------------------------------------------------
inline constexpr char VYRMSG_QSK_NEWER[] = "E2011053001:QSK file is made by newer format. Please update Zqv2 library.";
inline constexpr char VYRMSG_QSK_OLDER[] = "E2010022307:[cuesheet:%s] QSK file is made by older format. Please update Zqv2 Tools.";
inline constexpr char VYRMSG_QSK_32BIT[] =
    "E2014031002:[cuesheet:%s] This QSK file is for 32bit environment. Cannot use the data for 32bit environment in "
    "64bit environment.";
inline constexpr char VYRMSG_QSK_STREAM_WORK_OVERFLOW[] = "E2015051807:[cuesheet:%s] Stream qdp work overflow.";
inline constexpr char VYRMSG_QSK_CUE_LIMIT_WORK_SMALL[] = "E2026121801:[cuesheet:%s] Cue limit work area too small.";
inline constexpr char VYRMSG_QSK_ALREADY_SET[] = "E2009120802:QSK File is already set.";
inline constexpr char VYRMSG_QSK_SET_FAILED[] =
    "E2009120814:Failed to initialize VyrVeskTblCsb. Maybe, This QSK file was made by newer format. Please update "
    "Zqv2 library.";
inline constexpr char VYRMSG_QSK_PROBE_FAILED[] =
    "E2009120813:Failed to initialize VyrVeskTblCsb. Maybe, This QSK file was made by newer format. Please update "
    "Zqv2 library.";
inline constexpr char VYRMSG_QSK_LOW_BANNER[] = "\nQSK Low/  Ver.0.06.00 Build:\n";
inline constexpr char VYRMSG_QSK_HIGH_BANNER[] = "\nQSK High/  Ver.1.44.01 Build:\n";
inline constexpr char VYRMSG_QSK_NO_CUE_NAMES_BY_NAME[] = "E2015121605:The cuesheet(%s) has no cue name information.";
inline constexpr char VYRMSG_QSK_NO_CUE_NAMES_BY_ID[] = "E2015121604:The cuesheet(%s) has no cue name information.";
inline constexpr char VYRMSG_QSK_NO_CUE_NAMES_BY_INDEX[] = "E2015121603:The cuesheet(%s) has no cue name information.";
inline constexpr char VYRMSG_QSK_CUE_NOT_FOUND[] = "E2009121503:Cannot find specified cue. (Index:%d)";
inline constexpr char VYRMSG_QSK_INVALID_DATA[] = "W2023042402:Invalid data.";

// ---- configuration lookups ------------------------------------------------------------------------
inline constexpr char VYRMSG_QGN_CATEGORY_ID_MISSING[] = "W2013013001:Specified category id '%d' is not found.";
inline constexpr char VYRMSG_QGN_CATEGORY_NAME_MISSING[] = "W2024012304:Specified category(name:%s) is not found.";
inline constexpr char VYRMSG_QGN_CATEGORY_NAME_NULL[] = "W2023091200";
inline constexpr char VYRMSG_QGN_GLOBAL_TRISK_NO_TABLE[] = "E2017122232:QGN file is not registered.";
inline constexpr char VYRMSG_QGN_GAME_VARIABLE_ID[] = "E2012091300:Not exist game-variable 'ID:%d'";
inline constexpr char VYRMSG_QGN_GAME_VARIABLE_NAME[] = "E2012091301:Not exist game-variable 'Name:%s'";
inline constexpr char VYRMSG_QGN_SET_GAME_VARIABLE_ID[] = "E2012091302:Not exist game-variable 'ID:%d'";
inline constexpr char VYRMSG_QGN_SET_GAME_VARIABLE_NAME[] = "E2012091303:Not exist game-variable 'Name:%s'";
inline constexpr char VYRMSG_QGN_GAME_VARIABLE_INFO_ID[] = "E2013062402:Not exist game-variable 'ID:%d'";
inline constexpr char VYRMSG_QGN_GAME_VARIABLE_INFO_NAME[] = "E2012092717:Not exist game-variable 'Name:%s'";
inline constexpr char VYRMSG_QGN_FIND_SELECTOR[] = "W2020120107:Specified selector '%s' is not found.";
inline constexpr char VYRMSG_QGN_SELECTOR_BY_NAME[] = "W2013081350:Specified selector '%s' is not found.";
inline constexpr char VYRMSG_QGN_SELECTOR_LABEL_SELECTOR[] = "W2013080942:Specified selector '%s' is not found.";
inline constexpr char VYRMSG_QGN_SELECTOR_LABEL_LABEL[] = "W2013080943:Specified selector label '%s' is not found.";
inline constexpr char VYRMSG_QGN_VOICE_LIMIT_GROUP[] = "W2013013002:Specified voice limit group name '%s' is not found.";
inline constexpr char VYRMSG_QGN_LABEL_INDEX[] = "E2017060223:Specified label index(=%d) was not found.";
inline constexpr char VYRMSG_QGN_SELECTOR_NAME[] = "E2017051700:Specified selector name(=%s) was not found.";
inline constexpr char VYRMSG_QGN_LABEL_NAME[] = "E2017051701:Specified label name(=%s) was not found.";
inline constexpr char VYRMSG_QGN_NOT_REGISTERED_STATE[] = "E2010091600:QGN is not registered.";
inline constexpr char VYRMSG_QGN_CHECK_TRISK_CONTROL[] = "W2013080813:Specified trisk control '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_BUS[] = "W2014080522:Specified bus '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_GLOBAL_TRISK[] = "W2013080812:Specified global trisk '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_OUTPUT_PORT[] = "W2021121500:Specified Output port '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_SELECTOR[] = "W2013080922:Specified selector '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_VOICE_LIMIT_GROUP[] =
    "W2013080822:Specified voice limit group name '%s' is not found.";
inline constexpr char VYRMSG_QGN_CHECK_CATEGORY_ID[] =
    "W2023112402:Specified category(ID:%d) informarion not found in QGN.";
inline constexpr char VYRMSG_QGN_CHECK_CATEGORY_NAME[] =
    "W2023112401:Specified category('%s') informarion not found in QGN.";
inline constexpr char VYRMSG_QGN_CHECK_CATEGORY_DIFFERENT[] =
    "W2013080811:Specified category('%s') informarion is different from QGN.";

// ---- wave banks of a cue sheet ---------------------------------------------------------------------------
inline constexpr char VYRMSG_QSK_NOT_LOADED[] = "E2010031902:[cuesheet:%s] An QSK file is not yet loaded.";
inline constexpr char VYRMSG_QSK_STREAM_NOT_LOADED[] =
    "E2010030401:[cuesheet:%s] An QSK file corresponding to the stream playback is not yet loaded.";
inline constexpr char VYRMSG_QSK_STREAM_HANDLE_SET[] = "E2011091600:[cuesheet:%s] The Stream Qdp handle is already set.";
inline constexpr char VYRMSG_QSK_WAIT_QDP_NULL[] = "E2018092004";
