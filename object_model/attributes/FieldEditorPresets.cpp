#include "object_model/attributes/FieldEditorPresets.h"

#include <QCoreApplication>

#include "object_framework/reflection/EnumTypeInfo.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

namespace {

using E = TwFieldEditorAttribute::EditType;

// Several presets were made with single-precision steps and limits; their editors keep those values
// widened to double, not the nearest doubles.
constexpr double kSingle001 = static_cast<double>(0.01f);
constexpr double kSingle01 = static_cast<double>(0.1f);
// The key-code editor's maximum; readers that need an integer limit clamp it (see
// TwFieldEditorAttribute::GetMaximumAsUInt64).
constexpr double kTwoPow64 = 18446744073709551616.0;

struct KindRow {
    int32_t value;
    const char* name;
    E type;
    bool multiEdit;
    bool readOnly;
};
struct ReadOnlyKindRow {
    int32_t value;
    const char* name;
    E type;
    bool readOnly;
};
struct TwoTextRow {
    int32_t value;
    const char* name;
    const char* trueText;
    const char* falseText;
    bool multiEdit;
    bool readOnly;
};
struct NumericRow {
    int32_t value;
    const char* name;
    bool multiEdit;
    double maximum, minimum, step;
    uint8_t decimals;
    bool readOnly;
};
struct SliderRow {
    int32_t value;
    const char* name;
    bool multiEdit;
    double maximum, minimum, step;
    uint8_t decimals;
    double sliderMaximum, sliderMinimum, further;
    bool readOnly;
};
struct VolumeRow {
    int32_t value;
    const char* name;
    double maximum, minimum, step;
    uint8_t decimals;
    double sliderMaximum, sliderMinimum;
};
struct PlainRow {
    int32_t value;
    const char* name;
};

// Presets whose members carry no editor.
constexpr PlainRow kNoEditorRows[] = {
    {0, "None"},        {5, "ToolPath"},          {49, "Float"}, {115, "FilePath_PopOnly"},
    {118, "LinkTRISK"}, {128, "LinkObjectState"},
};

// Value, name, edit type, multi edit, read-only.
constexpr KindRow kKindRows[] = {
    {1, "String", E::Text, true, false},
    {2, "String_C", E::String, true, false},
    {15, "Enum", E::Enumeration, true, false},
    {17, "EnumCodec", E::Enumeration, true, false},
    {18, "EnumStreamingType", E::Enumeration, true, false},
    {19, "EnumLoopLoopInterpretation", E::Enumeration, true, false},
    {21, "EnumParameterType", E::Enumeration, true, false},
    {66, "DspSetting", E::ObjectReference, true, false},
    {67, "Snapshot", E::ObjectReference, true, false},
    {68, "Category", E::Text, true, false},
    {70, "LanguageOfTrack", E::Text, true, false},
    {71, "VoiceLimitGroup", E::Text, true, false},
    {72, "TriskControl", E::Text, true, false},
    {102, "KlqQuality", E::Enumeration, true, false},
    {116, "FilePath", E::FilePath, true, false},
    {117, "DirPath", E::FolderPath, true, false},
    {119, "TwEmBaseObject", E::ObjectReference, true, false},
    {120, "TwEmDuckoChangeParameter", E::ObjectReference, true, false},
    {121, "TwEmGameVariable", E::ObjectReference, true, false},
    {123, "BusMap", E::ObjectReference, true, false},
    {125, "TwEmSelectorLabel", E::ObjectReference, true, false},
    {129, "StringSelector", E::Text, true, false},
    {130, "ObjectColor", E::Text, true, false},
    {131, "TargetConfig", E::ObjectReference, true, false},
    {138, "TwEmBlock", E::ObjectReference, true, false},
    {139, "MIDI Channel", E::Enumeration, true, false},
    {141, "TwEmOutputPort", E::ObjectReference, true, false},
    {142, "TwEmSelector", E::ObjectReference, true, false},
    {143, "ObjectIndexList", E::Text, true, false},
    {144, "NumWaitStartAction", E::TwoTextBool, true, false},
    {145, "TwEmBeatSyncLabel", E::ObjectReference, true, false},
};

// Value, name, edit type, read-only.
constexpr ReadOnlyKindRow kReadOnlyKindRows[] = {
    {3, "PopOnly", E::Text, true},
    {4, "PopThousandsSeparatorOnly", E::Text, true},
    {16, "EnumReadOnly", E::Enumeration, true},
    {22, "NumericPopOnly", E::Text, true},
    {69, "LanguageSetting", E::ObjectReference, false},
    {75, "DateTime", E::Text, true},
    {93, "WaveBit", E::Text, true},
    {98, "Rate_PopOnly", E::Text, true},
    {122, "BusNameOfBusMap", E::ObjectReference, false},
};

// Value, name, text for true, text for false, multi edit, read-only (edit type two-text bool).
constexpr TwoTextRow kTwoTextRows[] = {
    {6, "OnOff", "True", "False", true, false},
    {7, "DoOrDoNotDo", "Do", "Don't", true, false},
    {8, "YesNo", "Yes", "No", true, false},
    {9, "EnableDisable", "Enable", "Disable", true, false},
    {10, "ApplyDoNotApply", "Apply", "Do not apply", true, false},
    {11, "IncludeDoNotInclude", "Include", "Do not include", true, false},
    {12, "EmbeddedDoNotEmbed", "Embedded", "Do not embed", true, false},
    {13, "MonoPoly", "Monophonic", "Polyphonic", true, false},
    {14, "UseDoNotUse", "Use", "Do not use", true, false},
};

// Value, name, multi edit, maximum, minimum, step, decimals, read-only.
constexpr NumericRow kNumericRows[] = {
    {55, "Percent_0_100", true, 100, 0, kSingle01, 2, false},
    {63, "CueId", true, 2147483646, 0, 1, 0, false},
    {65, "KeyCode", true, kTwoPow64, 0, 1, 0, false},
    {73, "TimeSignature", true, 32, 1, 1, 0, false},
    {74, "BeatsPerMinute", true, 960, 20, kSingle001, 2, false},
    {86, "TimeMs3600000", true, 3600000, 0, 1, 0, false},
    {87, "TimeMicroMs3600000", true, 3600000, 0, 1, 4, false},
    {99, "Rate_PopOnlyF2", false, 0, 0, 1, 2, true},
    {112, "TRISKValue_Float", true, 1, 0, kSingle001, 2, false},
};

// Value, name, multi edit, maximum, minimum, step, decimals, slider maximum, slider minimum, further
// double, read-only.
constexpr SliderRow kSliderRows[] = {
    {23, "MaxCategories", true, 16, 4, 1, 0, 16, 4, 0, false},
    {25, "Int_0_100", true, 100, 0, 1, 0, 100, 0, 0, false},
    {26, "Int_0_100Percent", true, 100, 0, 1, 0, 100, 0, 0, false},
    {27, "Int_0_127", true, 127, 0, 1, 0, 127, 0, 0, false},
    {28, "Int_0_200", true, 200, 0, 1, 0, 200, 0, 0, false},
    {29, "Int_0_255", true, 255, 0, 1, 0, 255, 0, 0, false},
    {30, "Int_1_255", true, 255, 1, 1, 0, 255, 1, 0, false},
    {31, "Int_M255_255", true, 255, -255, 1, 0, 255, -255, 0, false},
    {32, "Int_0_1200Cent", true, 1200, 0, 1, 0, 1200, 0, 0, false},
    {33, "Int_M1200_1200Cent", true, 1200, -1200, 1, 0, 1200, -1200, 0, false},
    {34, "Int_M2400_2400", true, 2400, -2400, 1, 0, 2400, -2400, 0, false},
    {35, "Float_0_1", true, 1, 0, kSingle001, 2, 1, 0, 0, false},
    {36, "Float_0000_1000", true, 1, 0, kSingle001, 3, 1, 0, 0, false},
    {37, "Float_0_2", true, 2, 0, kSingle001, 2, 2, 0, 0, false},
    {38, "Float_0_2PlaybackRatio", true, 2, 0, kSingle001, 2, 2, 0, 1, false},
    {39, "Float_0_1000", true, 1000, 0, kSingle01, 2, 1000, 0, 0, false},
    {40, "Float_0_100", true, 100, 0, kSingle001, 2, 100, 0, 0, false},
    {41, "Float_0_10", true, 10, 0, kSingle001, 2, 10, 0, 0, false},
    {42, "Gain_0_5", true, 5, 0, kSingle001, 2, 5, 0, 1, false},
    {43, "Gain_0_M96", true, 0, -96, kSingle001, 2, 0, -96, 0, false},
    {44, "Gain_48_M48", true, 48, -48, kSingle001, 2, 48, -48, 0, false},
    {45, "Gain_48_M96", true, 48, -96, kSingle001, 2, 48, -96, 0, false},
    {46, "Gain_24_M24", true, 24, -24, kSingle001, 2, 24, -24, 0, false},
    {47, "CompRatio_1_10000", true, 10000, 1, kSingle001, 2, 10000, 1, 1, false},
    {48, "DistDrive_0_48", true, 48, 0, kSingle01, 2, 48, 0, 0, false},
    {50, "Float_001_10", true, 10, kSingle001, kSingle001, 2, 10, kSingle001, 0, false},
    {51, "FloatRoomSize", true, 100, 1, 1, 0, 100, 1, 0, false},
    {52, "ChorusRate", true, 100, 0, kSingle001, 2, 100, 0, 0, false},
    {53, "ChorusDelayTime", true, 100, kSingle01, kSingle01, 2, 100, kSingle01, 0, false},
    {54, "FlangerDelayTime", true, 10, kSingle01, kSingle01, 2, 10, kSingle01, 0, false},
    {56, "Int_1_8bit", true, 255, 1, 1, 0, 255, 1, 0, false},
    {57, "Int_16bit", true, 32767, -32768, 1, 0, 32767, -32768, 0, false},
    {58, "Int_1_16bit", true, 65535, 1, 1, 0, 65535, 1, 0, false},
    {59, "UInt_16bit", true, 65535, 0, 1, 0, 65535, 0, 0, false},
    {60, "Int_32bit", true, 2147483646, -2147483648, 1, 0, 2147483646, -2147483648, 0, false},
    {61, "UInt_32bit", true, 2147483646, 0, 1, 0, 2147483646, 0, 0, false},
    {62, "Int_32bitHex", true, 2147483646, 0, 1, 0, 2147483646, 0, 0, false},
    {64, "LoopNum", true, 32767, -1, 1, 0, 32767, -1, 0, false},
    {76, "ConstMaxTimeMsDelay", true, 1000, 1, 10, 2, 1000, 1, 0, false},
    {77, "TimeMsDelay", true, 1000, 0, 10, 2, 1000, 0, 0, false},
    {78, "TimeMsReverb", true, 20000, 0, 100, 2, 20000, 0, 0, false},
    {79, "TimeMsCompAR", true, 3000, 0, 1, 2, 3000, 0, 0, false},
    {80, "TimeMsCompRR", true, 50000, 0, 1, 2, 50000, 0, 0, false},
    {81, "TimeMsAmbiplexDelay", true, 500, 0, kSingle01, 1, 500, 0, 0, false},
    {82, "TimeMsDucko", true, 32767, 0, 1, 0, 32767, 0, 0, false},
    {83, "TimeMs100000", true, 100000, 0, 1, 0, 100000, 0, 0, false},
    {84, "TimeMs60000", true, 60000, 0, 1, 0, 60000, 0, 0, false},
    {85, "TimeMs600000", true, 600000, 0, 1, 0, 600000, 0, 0, false},
    {88, "TimeMsPm30000", true, 30000, -30000, 1, 0, 30000, -30000, 0, false},
    {94, "Rate_0_24000", true, 24000, 0, 100, 0, 24000, 0, 0, false},
    {95, "Rate_0_96000", true, 96000, 1000, 100, 0, 96000, 1000, 0, false},
    {96, "Rate_0_48000", true, 48000, 1000, 100, 0, 48000, 1000, 0, false},
    {97, "Rate_Osc_20_12000", true, 12000, 20, 10, 0, 0, 0, 0, false},
    {100, "BiquadQ", true, 10, 0.1, 0.01, 2, 10, 0.1, 1, false},
    {101, "CompressorQ", true, 10, 0.1, 0.1, 2, 10, 0.1, 1, false},
    {103, "KlqCutOffFreq", true, 96000, 0, 100, 0, 96000, 0, 0, false},
    {104, "Priority", true, 255, 0, 1, 0, 255, 0, 0, false},
    {105, "Angle_M180_180", true, 180, -180, 1, 2, 180, -180, 0, false},
    {106, "Angle_M90_90", true, 90, -90, 1, 2, 90, -90, 0, false},
    {107, "Angle_0_360", true, 360, 0, 1, 2, 360, 0, 0, false},
    {108, "Angle_0_180", true, 180, 0, 1, 2, 180, 0, 0, false},
    {109, "Distance_Float", true, 1, 0, kSingle001, 2, 1, 0, 0, false},
    {111, "Pos3dDistance", true, 10000000, 0, 1, 2, 10000000, 0, 0, false},
    {124, "BusSend", true, 1, 0, 0.01, 2, 1, 0, 0, false},
    {126, "ParameterPalletParam", true, 1, 0, kSingle001, 2, 1, 0, 0, false},
    {127, "PrefetchTime", true, 999999999, 1, 10, 0, 999999999, 1, 0, false},
    {132, "CueSheetLimitSize", true, 2147483646, 0, 2048, 0, 2147483646, 0, 0, false},
    {133, "CueSheetPaddingSize", true, 2147483646, 0, 32, 0, 2147483646, 0, 0, false},
    {134, "Divisor4RoundUpSetting", true, 2147483646, 0, 32, 0, 2147483646, 0, 0, false},
    {135, "MaxSize4ManualSetting", true, 2147483646, 0, 2048, 0, 2147483646, 0, 0, false},
    {136, "UInt_1_128", true, 128, 1, 1, 0, 128, 1, 1, false},
    {137, "UInt_0_15", true, 15, 0, 1, 0, 15, 0, 1, false},
    {140, "SoundProgramBankIndex", false, 16383, 0, 1, 0, 16383, 0, 0, false},
};

// Value, name, maximum, minimum, step, decimals, slider maximum, slider minimum.
constexpr VolumeRow kVolumeRows[] = {
    {89, "Volume_0_1", 1, 0, 0.01, 2, 1, 0},
    {90, "Volume_0_5", 5, 0, 0.01, 5, 1, 0},
    {91, "Volume_Float", 1, 0, 0.01, 5, 1, 0},
};

// The two texts follow the interface language chosen at start-up. "Do"/"Don't" share their source
// texts with other uses, so they carry a disambiguation.
std::string TranslateBoolText(const char* presetName, const char* text) {
    const bool doOrDoNotDo = std::string_view(presetName) == "DoOrDoNotDo";
    return QCoreApplication::translate("QObject", text, doOrDoNotDo ? "DoNotDo" : nullptr).toStdString();
}

void AddMember(EnumMemberMap& members, int32_t value, const char* name, Attribute* editor) {
    std::vector<Attribute*> attributes;
    if (editor != nullptr) {
        attributes.push_back(editor);
    }
    members.emplace(value, EnumMember(value, name, std::move(attributes)));
}

}  // namespace

void RegisterFieldEditorPresets() {
    EnumMemberMap members;
    for (const PlainRow& row : kNoEditorRows) {
        AddMember(members, row.value, row.name, nullptr);
    }
    for (const KindRow& row : kKindRows) {
        AddMember(members, row.value, row.name,
                  new TwFieldEditorAttribute(row.type, "", row.multiEdit, row.readOnly));
    }
    for (const ReadOnlyKindRow& row : kReadOnlyKindRows) {
        AddMember(members, row.value, row.name, new TwFieldEditorAttribute(row.type, "", row.readOnly));
    }
    for (const TwoTextRow& row : kTwoTextRows) {
        AddMember(
            members, row.value, row.name,
            new TwFieldEditorAttribute(E::TwoTextBool, TranslateBoolText(row.name, row.trueText),
                                       TranslateBoolText(row.name, row.falseText), row.multiEdit, row.readOnly));
    }
    for (const NumericRow& row : kNumericRows) {
        AddMember(members, row.value, row.name,
                  new TwFieldEditorAttribute("", row.multiEdit, row.maximum, row.minimum, row.step, row.decimals,
                                             row.readOnly));
    }
    for (const SliderRow& row : kSliderRows) {
        AddMember(
            members, row.value, row.name,
            new TwFieldEditorAttribute("", row.multiEdit, row.maximum, row.minimum, row.step, row.decimals,
                                       row.sliderMaximum, row.sliderMinimum, row.further, row.readOnly));
    }
    for (const VolumeRow& row : kVolumeRows) {
        AddMember(members, row.value, row.name,
                  TwFieldEditorAttribute::MakeVolume(row.maximum, row.minimum, row.step, row.decimals,
                                                     row.sliderMaximum, row.sliderMinimum));
    }
    RegisterEnumTypeInfo(TypeKeyOf<TwAttributeFieldType>(), std::move(members));
}

const TwFieldEditorAttribute* FindPresetEditor(int32_t preset) noexcept {
    const EnumTypeInfo* presets = EnumTypeInfo::FindEnumTypeInfo(TypeKeyOf<TwAttributeFieldType>());
    if (presets == nullptr) {
        return nullptr;
    }
    return static_cast<const TwFieldEditorAttribute*>(
        presets->GetValueAttribute(preset, TwFieldEditorAttribute::StaticTypeKey()));
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
