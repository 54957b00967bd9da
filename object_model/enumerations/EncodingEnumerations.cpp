#include <iterator>
#include <string>
#include <vector>

#include "object_model/enumerations/EnumRows.h"
#include "object_model/enumerations/SharedEnumerations.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

constexpr EnumRow kEncodeTypeRows[] = {
    {0, "Default", "Default"},
    {1, "ZQV", "ZQV"},
    {2, "KLQ", "KLQ"},
    {3, "KLQ_MX", "KLQ-MX"},
    {4, "WAV16", "Wave (16bit PCM)"},
    {5, "WAV24", "Wave (24bit PCM)"},
    {6, "WAV32f", "Wave (32bit Float)"},
    {7, "WAVE_16PCM"},
    {8, "WAVE_24PCM"},
    {9, "LPCM16"},
    {10, "LPCM32"},
    {11, "RAW32_LITTLE"},
    {12, "RAW32_BIG"},
    {13, "RAW16_LITTLE"},
    {14, "SwLPCM"},
    {15, "DsADPCM"},
    {16, "WiiADPCM"},
    {17, "WiiUADPCM"},
    {18, "PspVAG"},
    {19, "PspAtrac"},
    {20, "PspAtrac3"},
    {21, "_3DSADPCM", nullptr, kHidden},
    {22, "SwitchOpus", "Opus", kHidden},
    {23, "Psp2HEVAG"},
    {24, "Psp2Atrac9"},
    {25, "Ps4Atrac9", "ATRAC9", kHidden},
    {26, "XBox360Xma", "XMA", kHidden},
    {27, "AAC_M4A", "AAC(m4a)", kHidden},
    {28, "TargetUniqueEncodeType1", "Target Unique 1"},
    {29, "TargetUniqueEncodeType2", "Target Unique 2"},
    {30, "TargetUniqueEncodeType3", "Target Unique 3"},
    {31, "TargetUniqueEncodeType4", "Target Unique 4"},
    {32, "TargetUniqueEncodeType5", "Target Unique 5"},
    {33, "TargetUniqueEncodeType6", "Target Unique 6"},
    {34, "TargetUniqueEncodeType7", "Target Unique 7"},
    {35, "TargetUniqueEncodeType8", "Target Unique 8"},
};

constexpr EnumRow kKlqQualityRows[] = {
    {0, "Default", "Default"},
    {1, "LowQuality", "Lowest Quality (Maximum Compression)"},
    {2, "MidiumLowQuality", "Low Quality (High Compression)"},
    {3, "MidiumQuality", "Medium Quality"},
    {4, "MidiumHiQuality", "High Quality"},
    {5, "HiQuality", "Highest Quality"},
    {6, "TargetUniqueEncodeQuality1", "Target Unique 1"},
    {7, "TargetUniqueEncodeQuality2", "Target Unique 2"},
    {8, "TargetUniqueEncodeQuality3", "Target Unique 3"},
    {9, "TargetUniqueEncodeQuality4", "Target Unique 4"},
    {10, "TargetUniqueEncodeQuality5", "Target Unique 5"},
    {11, "TargetUniqueEncodeQuality6", "Target Unique 6"},
    {12, "TargetUniqueEncodeQuality7", "Target Unique 7"},
    {13, "TargetUniqueEncodeQuality8", "Target Unique 8"},
};

constexpr EnumRow kStreamTypeRows[] = {
    {0, "Default", "Default"},
    {1, "Memory", "Memory"},
    {2, "Stream", "Stream"},
    {3, "ZeroLatencyStream", "Zero-Latency Stream"},
};

constexpr EnumRow kEncryptionKeyTypeRows[] = {
    {0, "Default", "Default"}, {1, "StandardKey", "Off"}, {2, "CompositeKey", "On"}, {3, "Project"},
    {4, "CueSheet"},
};

constexpr EnumRow kInputChannelTypeRows[] = {
    {0, "Default", "Default"},
    {1, "AllChannels", "AllChannels"},
    {2, "Channel0", "Channel 1(L)"},
};

constexpr EnumRow kLoopInterpretationRows[] = {
    {0, "Default", "Default"},
    {1, "UseAllMarkers", "Use All Markers"},
    {2, "UseLoopMarkers", "Use Loop Markers"},
    {3, "IgnoreAllMarkers", "Ignore All Markers"},
};

constexpr EnumRow kHrtfTypeRows[] = {
    {0, "Default", "Default"},          {1, "None"},
    {2, "PCN", "PCN", kUntranslated},   {3, "TC4", "TC4", kUntranslated},
    {4, "TC4A", "TC4A", kUntranslated},
};

constexpr EnumRow kSpatializerTypeRows[] = {
    {0, "None", "Not use"},
    {1, "VyrBinauralizer", "VYR Binauralizer", kUntranslated},
    {3, "Raziv_uV", "Raziv uV", kUntranslated},
};

constexpr EnumRow kChannelConfigurationRows[] = {
    {0, "None", "None", kHidden},
    {3, "Stereo", "Stereo", kHidden},
    {4, "Mono", "Mono", kHidden},
    {7, "3_LRC", "3ch (L, R, C)", kHidden | kUntranslated},
    {259, "3_LRS", "3ch (L, R, Cs)", kHidden | kUntranslated},
    {3075, "Quadro", "4ch (L, R, Ls, Rs)", kHidden | kUntranslated},
    {3079, "5ch", "5ch", kHidden | kUntranslated},
    {3083, "4.1ch", "4.1ch", kHidden | kUntranslated},
    {3087, "5.1ch", "5.1ch", kHidden | kUntranslated},
    {3135, "7.1ch", "7.1ch (L, R, C, LFE, Ls, Rs, Lb, Rb)", kHidden | kUntranslated},
    {3343, "6.1ch", "6.1ch", kHidden | kUntranslated},
    {212031, "7.1.4ch", "7.1.4ch (L, R, C, LFE, Ls, Rs, Lb, Rb, Ltf, Rtf, Ltb, Rtb)",
     kHidden | kUntranslated},
    {789519, "5.1.2ch", "5.1.2ch", kHidden | kUntranslated},
    {789567, "7.1.2ch", "7.1.2ch (L, R, C, LFE, Ls, Rs, Lb, Rb, Lt, Rt)", kHidden | kUntranslated},
    {16780351, "7.1ch_LRCLfeLbRbLsRs", "7.1ch (L, R, C, LFE, Lb, Rb, Ls, Rs)", kHidden | kUntranslated},
    {16989247, "7.1.4ch_LRCLfeLbRbLsRsLtfRtfLtbRtb",
     "7.1.4ch (L, R, C, LFE, Lb, Rb, Ls, Rs, Ltf, Rtf, Ltb, Rtb)", kHidden | kUntranslated},
    {17566783, "7.1.2ch_LRCLfeLbRbLsRsLtRt", "7.1.2ch (L, R, C, LFE, Lb, Rb, Ls, Rs, Lt, Rt)",
     kHidden | kUntranslated},
    {2130706433, "Ambisonics1P", "Ambisonics 1st(FuMa maxN)", kHidden | kUntranslated},
    {2130706434, "Ambisonics2P", "Ambisonics 2nd(FuMa maxN)", kHidden | kUntranslated},
    {2130706435, "Ambisonics3P", "Ambisonics 3rd(FuMa maxN)", kHidden | kUntranslated},
    {2130706449, "Ambisonics1P_ACN_SN3D", "Ambisonics 1st(ACN SN3D)", kHidden | kUntranslated},
    {2130706450, "Ambisonics2P_ACN_SN3D", "Ambisonics 2nd(ACN SN3D)", kHidden | kUntranslated},
    {2130706451, "Ambisonics3P_ACN_SN3D", "Ambisonics 3rd(ACN SN3D)", kHidden | kUntranslated},
    {2130706452, "Ambisonics4P_ACN_SN3D", "Ambisonics 4th(ACN SN3D)", kHidden | kUntranslated},
    {2130706453, "Ambisonics5P_ACN_SN3D", "Ambisonics 5th(ACN SN3D)", kHidden | kUntranslated},
    {2130706454, "Ambisonics6P_ACN_SN3D", "Ambisonics 6th(ACN SN3D)", kHidden | kUntranslated},
    {2130706455, "Ambisonics7P_ACN_SN3D", "Ambisonics 7th(ACN SN3D)", kHidden | kUntranslated},
    {2147483647, "Default"},
};

constexpr EnumRow kTwOutputDeviceCategoryRows[] = {
    {-1, "outputDeviceCategory_Default", "Default"},
    {0, "outputDeviceCategory_Omni", "Universal"},
    {1, "outputDeviceCategory_ChannelBase", "Channel Base"},
    {2, "outputDeviceCategory_Ambisonics", "Ambisonics"},
    {3, "outputDeviceCategory_OBA", "Object-Based Audio"},
};

constexpr EnumRow kBusOutputExclusiveTypeRows[] = {
    {1, "BusOutputType_MainSpeaker", "Main Speaker"},
    {2, "BusOutputType_MainPassthrough", "Main Passthrough"},
    {3, "BusOutputType_PadVibration", "Pad Vibration"},
    {4, "BusOutputType_PadSpeaker", "Pad Speaker"},
    {5, "BusOutputType_Personal", "Personal"},
    {6, "BusOutputType_PersonalPass", "Personal Passthrough"},
};

constexpr EnumRow kBusConfigurationTypeRows[] = {
    {0, "busConfig_BackwardCompatibility"},
    {1, "busConfig_MONO", "Mono"},
    {2, "busConfig_STEREO", "Stereo"},
    {3, "busConfig_5_1", "5.1ch"},
    {4, "busConfig_7_1", "7.1ch"},
    {5, "busConfig_5_1_2", "5.1.2ch"},
    {6, "busConfig_7_1_2", "7.1.2ch"},
    {7, "busConfig_7_1_4", "7.1.4ch"},
    {8, "busConfig_7_1_4_4", "7.1.4.4ch"},
    {9, "busConfig_Ambisonics1st", "Ambisonics 1st"},
    {10, "busConfig_Ambisonics2nd", "Ambisonics 2nd"},
    {11, "busConfig_Ambisonics3rd", "Ambisonics 3rd"},
    {12, "busConfig_Ambisonics4th", "Ambisonics 4th"},
    {13, "busConfig_Ambisonics5th", "Ambisonics 5th"},
    {14, "busConfig_Ambisonics6th", "Ambisonics 6th"},
    {15, "busConfig_Ambisonics7th", "Ambisonics 7th"},
    {16, "busConfig_OBA", "Object-Based Audio(16)"},
    {17, "busConfig_OBA_32", "Object-Based Audio(32)"},
    {18, "busConfig_OBA_64", "Object-Based Audio(64)"},
    {19, "busConfig_OBA_128", "Object-Based Audio(128)"},
};

constexpr EnumRow kSideChainInputRows[] = {
    {0, "None", "None"}, {1, "Bus1", "BUS1"}, {2, "Bus2", "BUS2"}, {3, "Bus3", "BUS3"},
    {4, "Bus4", "BUS4"}, {5, "Bus5", "BUS5"}, {6, "Bus6", "BUS6"}, {7, "Bus7", "BUS7"},
};

}  // namespace

void RegisterEncodeTypeEnum() {
    RegisterEnumRows<EncodeType>(kEncodeTypeRows);
}

void RegisterKlqQualityEnum() {
    RegisterEnumRows<KlqQuality>(kKlqQualityRows);
}

void RegisterStreamTypeEnum() {
    RegisterEnumRows<StreamType>(kStreamTypeRows);
}

void RegisterEncryptionKeyTypeEnum() {
    RegisterEnumRows<EncryptionKeyType>(kEncryptionKeyTypeRows);
}

void RegisterInputChannelTypeEnum() {
    RegisterEnumRows<InputChannelType>(kInputChannelTypeRows);
}

void RegisterLoopInterpretationEnum() {
    RegisterEnumRows<LoopInterpretation>(kLoopInterpretationRows);
}

void RegisterHrtfTypeEnum() {
    RegisterEnumRows<HrtfType>(kHrtfTypeRows);
}

void RegisterSpatializerTypeEnum() {
    RegisterEnumRows<SpatializerType>(kSpatializerTypeRows);
}

void RegisterChannelConfigurationEnum() {
    RegisterEnumRows<ChannelConfiguration>(kChannelConfigurationRows);
}

void RegisterTwOutputDeviceCategoryEnum() {
    RegisterEnumRows<TwOutputDeviceCategory>(kTwOutputDeviceCategoryRows);
}

void RegisterBusOutputExclusiveTypeEnum() {
    RegisterEnumRows<BusOutputExclusiveType>(kBusOutputExclusiveTypeRows);
}

void RegisterBusConfigurationTypeEnum() {
    RegisterEnumRows<BusConfigurationType>(kBusConfigurationTypeRows);
}

void RegisterSideChainInputEnum() {
    // Buses 8 to 63 follow one rule: key "Bus" and the number, no display text. The keys are complete
    // before the rows point at them.
    std::vector<std::string> keys;
    for (int32_t bus = 8; bus < 64; ++bus) {
        keys.push_back("Bus" + std::to_string(bus));
    }
    std::vector<EnumRow> rows(std::begin(kSideChainInputRows), std::end(kSideChainInputRows));
    for (int32_t bus = 8; bus < 64; ++bus) {
        rows.push_back(EnumRow{bus, keys[bus - 8].c_str()});
    }
    RegisterEnumRows<SideChainInput>(rows);
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
