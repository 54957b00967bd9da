#pragma once

#include <cstdint>

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

// The enumerations shared by several object classes. Their member keys (in the registry, see
// RegisterEnumMemberTexts) are what project files hold; the enumerator names below follow the keys
// where a key is a valid name (a key beginning with a digit gets the prefix "Ch", a point becomes "_").

enum class Actions : int32_t {
    Non = 0,
    Start = 1,
    Stop = 2,
    Pause = 3,
    Resume = 4,
    Mute = 5,
    PlaybackParam = 6,
    SetSelectorLabel = 7,
    AutomationStart = 8,
    PlayerFader = 9,
    PlayerPause = 10,
    PlayerResume = 11,
    HapticUhlEffect = 12,
    QuarnEffect = 13,
    QuarnTsEffect = 14,
    QuarnStop = 15,
    MIDIProgramChange = 16,
    MIDIPitchBend = 17,
    MIDIControlChange = 18,
    BlockTransition = 19,
    SetGlobalReferenceLabel = 20,
    ApplyDspBusSnapshot = 21,
};

enum class ActionTypeEnum : int32_t {
    Playback = 0,
    Stop = 1,
    TrackMute = 2,
    ChangeParameter = 3,
    AcceptSelectorLabel = 4,
    Pause = 5,
    Resume = 6,
    BlockTransition = 7,
    ChangeGlobalReferencelabel = 8,
};

enum class ConditionType : int32_t {
    Matches = 0,
    StartsWith = 1,
    EndsWith = 2,
};

enum class CurveType : int32_t {
    Linear = 0,
    SlowStartRapidEnd = 1,
    RapidStartSlowEnd = 2,
    SCurve = 3,
    InverseSCurve = 4,
    Square = 5,
    SquareReverse = 6,
    FlatAtHalf = 7,
};

enum class TriskType : int32_t {
    Trisk = 1,
    Automation = 2,
    InstrumentPluginAutomation = 4,
};

enum class TrackTransitionType : int32_t {
    Legato = 0,
    Dacapo = 1,
    None = 2,
};

enum class TimeBaseType : int32_t {
    Frame30 = 0,
    Frame2997 = 1,
    Frame5994 = 2,
    Frame6000 = 3,
    Bars = 4,
    TimeMS = 5,
};

enum class ScopeType : int32_t {
    SoundObject = 0,
    All = 1,
};

enum class SwitchTypes : int32_t {
    None = 0,
    SwitchNone = 1,
    Range = 2,
    Label = 3,
    TrackSelector = 4,
    SingleTrackSelector = 5,
};

enum class LinkObjectTypes : int32_t {
    None = 0,
    Category = 1,
    VoiceLimitGroup = 2,
    Trisk = 4,
    GlobalTrisk = 8,
    Block = 16,
    ParameterPallet = 32,
};

enum class SortType : int32_t {
    PelagoIndex = 0,
    Name = 1,
    Create = 2,
    Edit = 3,
    CueId = 4,
};

enum class ListPaneTypes : int32_t {
    None = 0,
    Cue = 1,
    Material = 2,
    Category = 3,
};

enum class ObjectFilters : int32_t {
    None = 0,
    Cue = 1,
    Track = 2,
    ActionTrack = 4,
    PlayerActionTrack = 8,
    QuarnActionTrack = 16,
    WaveformLink = 32,
    SoundGeneratorRegion = 64,
    SubSynth = 128,
    CueLink = 256,
    ExternalSynthLink = 512,
    CueFolder = 1024,
    CueFolderPrivate = 2048,
    WorkUnit = 4096,
    WorkUnitFile = 8192,
    CueSheet = 16384,
    ReferenceFolder = 32768,
    CueSheetFolder = 65536,
    Category = 131072,
    CategoryGroup = 262144,
    MaterialFolder = 524288,
    Material = 1048576,
};

enum class TwObjectLocation : int32_t {
    ProjectRoot = 0,
    Project = 1,
    UserSettings = 2,
    Globals = 3,
    TargetConfigs = 4,
    Languages = 5,
    DspBusSettings = 6,
    BusMap = 7,
    Categories = 8,
    Duckos = 9,
    VoiceLimitGroup = 10,
    TriskControls = 11,
    GlobalTrisks = 12,
    GameVariables = 13,
    Selectors = 14,
    MaterialInfo = 15,
    WorkUnits = 16,
    MaterialRootFolder = 17,
    CueSheetRootFolder = 18,
};

enum class TreeSortType : int32_t {
    NoSort = 0,
    Name = 1,
};

enum class TreeSortOrder : int32_t {
    Ascending = 0,
    Descending = 1,
};

enum class ConnectionMode : int32_t {
    connectionMode_Preview = 0,
    connectionMode_InGamePreview = 1,
    connectionMode_Profiler = 2,
    connectionMode_LogPlayback = 3,
};

enum class OscillatorWaveType : int32_t {
    Sine = 0,
    Square = 1,
    Triangle = 2,
    Sawtooth = 3,
    ReverseSawtooth = 4,
    Pulse = 5,
    Noise = 6,
    None = 7,
};

enum class TriskControlGraphType : int32_t {
    non = 0,
    Volume = 1,
    Pitch = 2,
    Priority = 3,
    PreDelayTime = 4,
    PlaybackRatio = 5,
    BandPassHi = 6,
    BandPassLow = 7,
    BiquadFreq = 8,
    BiquadQ = 9,
    BiquadGain = 10,
    Pan3DAngle = 11,
    PanElevationAngle = 12,
    Pan3DVolume = 13,
    Pan3DInteriorDistance = 14,
    PanWideness = 15,
    PanSpread = 16,
    Pan3DCenter = 17,
    Pan3DLFE = 18,
    EgAttackTimeMs = 19,
    EgReleaseTimeMs = 20,
    BusSend0 = 21,
    BusSend1 = 22,
    BusSend2 = 23,
    BusSend3 = 24,
    BusSend4 = 25,
    BusSend5 = 26,
    BusSend6 = 27,
    BusSend7 = 28,
    BusSendArbitrary = 29,
    TRISK0 = 30,
    TRISK1 = 31,
    TRISK2 = 32,
    TRISK3 = 33,
    TRISK4 = 34,
    TRISK5 = 35,
    TRISK6 = 36,
    TRISK7 = 37,
    TRISK8 = 38,
    TRISK9 = 39,
    TRISK10 = 40,
    TRISK11 = 41,
    TRISK12 = 42,
    TRISK13 = 43,
    TRISK14 = 44,
    TriskControlArbitrary = 45,
    TRISK15 = 46,
    DrySendL = 47,
    DrySendR = 48,
    DrySendsL = 49,
    DrySendsR = 50,
    DrySendCenter = 51,
    DrySendLFE = 52,
    DrySendEx1 = 53,
    DrySendEx2 = 54,
    InstrumentPluginParameter = 55,
    Pan3DSpread = 56,
};

enum class EncodeType : int32_t {
    Default = 0,
    ZQV = 1,
    KLQ = 2,
    KLQ_MX = 3,
    WAV16 = 4,
    WAV24 = 5,
    WAV32f = 6,
    WAVE_16PCM = 7,
    WAVE_24PCM = 8,
    LPCM16 = 9,
    LPCM32 = 10,
    RAW32_LITTLE = 11,
    RAW32_BIG = 12,
    RAW16_LITTLE = 13,
    SwLPCM = 14,
    DsADPCM = 15,
    WiiADPCM = 16,
    WiiUADPCM = 17,
    PspVAG = 18,
    PspAtrac = 19,
    PspAtrac3 = 20,
    _3DSADPCM = 21,
    SwitchOpus = 22,
    Psp2HEVAG = 23,
    Psp2Atrac9 = 24,
    Ps4Atrac9 = 25,
    XBox360Xma = 26,
    AAC_M4A = 27,
    TargetUniqueEncodeType1 = 28,
    TargetUniqueEncodeType2 = 29,
    TargetUniqueEncodeType3 = 30,
    TargetUniqueEncodeType4 = 31,
    TargetUniqueEncodeType5 = 32,
    TargetUniqueEncodeType6 = 33,
    TargetUniqueEncodeType7 = 34,
    TargetUniqueEncodeType8 = 35,
};

enum class KlqQuality : int32_t {
    Default = 0,
    LowQuality = 1,
    MidiumLowQuality = 2,
    MidiumQuality = 3,
    MidiumHiQuality = 4,
    HiQuality = 5,
    TargetUniqueEncodeQuality1 = 6,
    TargetUniqueEncodeQuality2 = 7,
    TargetUniqueEncodeQuality3 = 8,
    TargetUniqueEncodeQuality4 = 9,
    TargetUniqueEncodeQuality5 = 10,
    TargetUniqueEncodeQuality6 = 11,
    TargetUniqueEncodeQuality7 = 12,
    TargetUniqueEncodeQuality8 = 13,
};

enum class StreamType : int32_t {
    Default = 0,
    Memory = 1,
    Stream = 2,
    ZeroLatencyStream = 3,
};

enum class EncryptionKeyType : int32_t {
    Default = 0,
    StandardKey = 1,
    CompositeKey = 2,
    Project = 3,
    CueSheet = 4,
};

enum class InputChannelType : int32_t {
    Default = 0,
    AllChannels = 1,
    Channel0 = 2,
};

enum class LoopInterpretation : int32_t {
    Default = 0,
    UseAllMarkers = 1,
    UseLoopMarkers = 2,
    IgnoreAllMarkers = 3,
};

enum class HrtfType : int32_t {
    Default = 0,
    None = 1,
    PCN = 2,
    TC4 = 3,
    TC4A = 4,
};

enum class SpatializerType : int32_t {
    None = 0,
    VyrBinauralizer = 1,
    Raziv_uV = 3,
};

enum class ChannelConfiguration : int32_t {
    None = 0,
    Stereo = 3,
    Mono = 4,
    Ch3_LRC = 7,
    Ch3_LRS = 259,
    Quadro = 3075,
    Ch5ch = 3079,
    Ch4_1ch = 3083,
    Ch5_1ch = 3087,
    Ch7_1ch = 3135,
    Ch6_1ch = 3343,
    Ch7_1_4ch = 212031,
    Ch5_1_2ch = 789519,
    Ch7_1_2ch = 789567,
    Ch7_1ch_LRCLfeLbRbLsRs = 16780351,
    Ch7_1_4ch_LRCLfeLbRbLsRsLtfRtfLtbRtb = 16989247,
    Ch7_1_2ch_LRCLfeLbRbLsRsLtRt = 17566783,
    Ambisonics1P = 2130706433,
    Ambisonics2P = 2130706434,
    Ambisonics3P = 2130706435,
    Ambisonics1P_ACN_SN3D = 2130706449,
    Ambisonics2P_ACN_SN3D = 2130706450,
    Ambisonics3P_ACN_SN3D = 2130706451,
    Ambisonics4P_ACN_SN3D = 2130706452,
    Ambisonics5P_ACN_SN3D = 2130706453,
    Ambisonics6P_ACN_SN3D = 2130706454,
    Ambisonics7P_ACN_SN3D = 2130706455,
    Default = 2147483647,
};

enum class TwOutputDeviceCategory : int32_t {
    outputDeviceCategory_Default = -1,
    outputDeviceCategory_Omni = 0,
    outputDeviceCategory_ChannelBase = 1,
    outputDeviceCategory_Ambisonics = 2,
    outputDeviceCategory_OBA = 3,
};

enum class BusOutputExclusiveType : int32_t {
    BusOutputType_MainSpeaker = 1,
    BusOutputType_MainPassthrough = 2,
    BusOutputType_PadVibration = 3,
    BusOutputType_PadSpeaker = 4,
    BusOutputType_Personal = 5,
    BusOutputType_PersonalPass = 6,
};

enum class BusConfigurationType : int32_t {
    busConfig_BackwardCompatibility = 0,
    busConfig_MONO = 1,
    busConfig_STEREO = 2,
    busConfig_5_1 = 3,
    busConfig_7_1 = 4,
    busConfig_5_1_2 = 5,
    busConfig_7_1_2 = 6,
    busConfig_7_1_4 = 7,
    busConfig_7_1_4_4 = 8,
    busConfig_Ambisonics1st = 9,
    busConfig_Ambisonics2nd = 10,
    busConfig_Ambisonics3rd = 11,
    busConfig_Ambisonics4th = 12,
    busConfig_Ambisonics5th = 13,
    busConfig_Ambisonics6th = 14,
    busConfig_Ambisonics7th = 15,
    busConfig_OBA = 16,
    busConfig_OBA_32 = 17,
    busConfig_OBA_64 = 18,
    busConfig_OBA_128 = 19,
};

enum class SideChainInput : int32_t {
    None = 0,
    Bus1 = 1,
    Bus2 = 2,
    Bus3 = 3,
    Bus4 = 4,
    Bus5 = 5,
    Bus6 = 6,
    Bus7 = 7,
    Bus8 = 8,
    Bus9 = 9,
    Bus10 = 10,
    Bus11 = 11,
    Bus12 = 12,
    Bus13 = 13,
    Bus14 = 14,
    Bus15 = 15,
    Bus16 = 16,
    Bus17 = 17,
    Bus18 = 18,
    Bus19 = 19,
    Bus20 = 20,
    Bus21 = 21,
    Bus22 = 22,
    Bus23 = 23,
    Bus24 = 24,
    Bus25 = 25,
    Bus26 = 26,
    Bus27 = 27,
    Bus28 = 28,
    Bus29 = 29,
    Bus30 = 30,
    Bus31 = 31,
    Bus32 = 32,
    Bus33 = 33,
    Bus34 = 34,
    Bus35 = 35,
    Bus36 = 36,
    Bus37 = 37,
    Bus38 = 38,
    Bus39 = 39,
    Bus40 = 40,
    Bus41 = 41,
    Bus42 = 42,
    Bus43 = 43,
    Bus44 = 44,
    Bus45 = 45,
    Bus46 = 46,
    Bus47 = 47,
    Bus48 = 48,
    Bus49 = 49,
    Bus50 = 50,
    Bus51 = 51,
    Bus52 = 52,
    Bus53 = 53,
    Bus54 = 54,
    Bus55 = 55,
    Bus56 = 56,
    Bus57 = 57,
    Bus58 = 58,
    Bus59 = 59,
    Bus60 = 60,
    Bus61 = 61,
    Bus62 = 62,
    Bus63 = 63,
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
