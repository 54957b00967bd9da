#include "object_model/fields/targets/TargetConfigMetas.h"

#include <string>
#include <utility>
#include <vector>

#include "object_model/attributes/TwEnumDisplayAttribute.h"
#include "object_model/attributes/TwFieldEditorAttribute.h"
#include "object_model/classes/dsp/ITwEmDefaultDspSetting.h"
#include "object_model/classes/dsp/TwEmDspSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/fields/common/ClassMetaRows.h"
#include "object_model/fields/common/EmClassMeta.h"
#include "object_model/fields/common/FieldRows.h"
#include "object_model/fields/targets/TargetConfigSlots.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

using namespace FieldRows;

namespace {

using C = TwEmTargetConfigBase;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

constexpr const char* kCodecTip =
    "\nZqv offers a low CPU load and compress with a ratio of about 1/4. High frequency components may "
    "become noisy. \nKlq is high quality at high compression (ratio goes from 1/6 to 1/24). \nKlq-MX is "
    "similar to Klq and allows to keep a low CPU load during multiple playback. However, there is a limit "
    "to the pitch and sampling rate.";
constexpr const char* kUniqueTypeTip =
    "Use this when selecting a platform-specific codec or when specifying different settings for "
    "different platforms.";
constexpr const char* kQualityTip =
    "Sets the quality of the encoding. Only for Klq,Klq-MX,ATRAC9 codecs. \nThere is a balance to obtain "
    "between the encoding quality and the sampling rate.";

// A target configuration never offers "Default" nor the members that refer back to its own slots.
const std::vector<int32_t> kCodecsNotOffered = {0, 28, 29, 30, 31, 32, 33, 34, 35};
const std::vector<int32_t> kQualitiesNotOffered = {0, 6, 7, 8, 9, 10, 11, 12, 13};

Attribute* EnumChoiceEditor() {
    return new TwFieldEditorAttribute(TwFieldEditorAttribute::EditType::Enumeration, "", false);
}

// An enumeration row (with or without category): display, the plain enumeration-choice editor and the
// filter that hides `hidden`.
FieldAttributes FilteredChoice(FieldAttributes row, const std::vector<int32_t>& hidden) {
    row.With(EnumChoiceEditor()).With(new TwEnumDisplayAttribute(0, hidden));
    return row;
}

void RegisterTargetConfigBaseEnums(const ClassMetaBuilder& meta) {
    RegisterEnumType<C::DspSettingTypes>({MakeEnumMember(C::DspSettingTypes::OSKEL, "Oskel")});
    // The first text ends with two closing parentheses, as shown to users.
    RegisterClassEnum<C::KlqQualityLimitType>(
        meta, {
                  {static_cast<int32_t>(C::KlqQualityLimitType::On), "On", "Limit (avoid very low bps))"},
                  {static_cast<int32_t>(C::KlqQualityLimitType::Off), "Off", "No Limit (allow very low bps)"},
              });
    using Conditions = C::ForceResamplingRateApplicableConditionsType;
    RegisterClassEnum<Conditions>(meta,
                                  {
                                      {static_cast<int32_t>(Conditions::All), "All", "All materials"},
                                      {static_cast<int32_t>(Conditions::HigherThanForceResamplingRate),
                                       "HigherThanForceResamplingRate", "Higher than Forced Resampling Rate"},
                                  });
}

void AddCodecFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Row<&C::GetStreamType, &C::SetStreamType>(
        "StreamType", kStored,
        FilteredChoice(
            ShownAttributes(m, {InspectorCategory::Encode, 101, 100, Preset::EnumStreamingType,
                                "Streaming Type", "Type of Streaming, On Memory or Streaming from Media"}),
            {0})));
    const std::string memoryTip = std::string("Encoding format for in-memory sounds. ") + kCodecTip;
    meta.AddField(Row<&C::GetEncodeType, &C::SetEncodeType>(
        "EncodeType", kStored,
        FilteredChoice(ShownAttributes(m, {InspectorCategory::Encode, 112, 180, Preset::EnumCodec,
                                           "Encoding Type (Memory)", memoryTip.c_str()}),
                       kCodecsNotOffered)));
    const std::string streamTip = std::string("Encoding format for streams. ") + kCodecTip;
    meta.AddField(Row<&C::GetEncodeTypeStm, &C::SetEncodeTypeStm>(
        "EncodeTypeStm", kStored,
        FilteredChoice(ShownAttributes(m, {InspectorCategory::Encode, 113, 180, Preset::EnumCodec,
                                           "Encoding Type (Stream)", streamTip.c_str()}),
                       kCodecsNotOffered)));
    for (std::size_t i = 0; i < TargetConfigSlots::kEncodeTypes.size(); ++i) {
        const auto& slot = TargetConfigSlots::kEncodeTypes[i];
        const std::string name = "Platform-specific Encoding Type " + std::to_string(i + 1);
        meta.AddField(
            Row(TargetConfigSlots::EncodeTypeKey(i).c_str(), slot.getter, slot.setter, kStored,
                FilteredChoice(ShownAttributes(m, {InspectorCategory::Encode, 114 + static_cast<int32_t>(i),
                                                   84, Preset::EnumCodec, name.c_str(), kUniqueTypeTip}),
                               kCodecsNotOffered)));
    }
    // Its category comes from the encode-parameter base's field of the same key.
    meta.AddField(Row<&C::GetKlqQuality, &C::SetKlqQuality>(
        "KlqQuality", kStored,
        FilteredChoice(DisplayAttributes(m, {130, 100, Preset::KlqQuality, "Encoding Quality", kQualityTip}),
                       kQualitiesNotOffered)));
    for (std::size_t i = 0; i < TargetConfigSlots::kQualities.size(); ++i) {
        const auto& slot = TargetConfigSlots::kQualities[i];
        const std::string key = "TargetUniqueEncodeQuality" + std::to_string(i + 1);
        // No blank before the number, unlike the codec slots.
        const std::string name = "Platform-specific Encoding Quality" + std::to_string(i + 1);
        meta.AddField(
            Row(key.c_str(), slot.getter, slot.setter, kStored,
                FilteredChoice(ShownAttributes(m, {InspectorCategory::Encode, 131 + static_cast<int32_t>(i),
                                                   100, Preset::KlqQuality, name.c_str(), kQualityTip}),
                               kQualitiesNotOffered)));
    }
}

void AddResamplingAndEncryptionFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(Stored<&C::GetKlqQualityLimit, &C::SetKlqQualityLimit>(
        m, "KlqQualityLimit",
        {InspectorCategory::Encode, 140, 100, Preset::Enum, "Klq quality BPS limit",
         "Here you can select whether or not to perform the bit rate lower limit of Klq when using the "
         "CODEC. \nIf you limit, quality is maintained, the compression ratio will not be below a "
         "certain level on the quality setting of low quality or less."}));
    meta.AddField(Stored<&C::GetKlqmxPlaybackRate, &C::SetKlqmxPlaybackRate>(
        m, "KlqmxPlaybackRate",
        {InspectorCategory::Encode, 200, 170, Preset::Rate_0_48000, "Klq-MX Resampling Rate",
         "Resampling Rate for Klq-MX codec\nThis setting is not affected by the [Forced Resampling "
         "Rate]. (1000 - 48000 [Hz])"}));
    meta.AddField(
        Row<&C::GetKlqmxLoopAdjustFlag, &C::SetKlqmxLoopAdjustFlag>("KlqmxLoopAdjustFlag", kStored));
    meta.AddField(Stored<&C::GetLoopInterpretation, &C::SetLoopInterpretation>(
        m, "LoopInterpretation", {310, 112, Preset::None, "", ""}, kUnstoredOmitAtDefault));
    meta.AddField(Stored<&C::GetForceResamplingRateEnableFlag, &C::SetForceResamplingRateEnableFlag>(
        m, "ForceResamplingRateEnableFlag",
        {InspectorCategory::Encode, 202, 170, Preset::EnableDisable, "Force Resampling Rate Enable Flag",
         "Force Resampling Rate Enable Flag.If True, resampling of all waveforms to build on this target "
         "is done (except for the platform-specific codecs and the Klq-MX codec)."}));
    meta.AddField(Stored<&C::GetForceResamplingRate, &C::SetForceResamplingRate>(
        m, "ForceResamplingRate",
        {InspectorCategory::Encode, 203, 150, Preset::Rate_0_96000, "Forced Resampling Rate",
         "When the [Force Resampling Rate Flag] is set, it is possible to set the sampling rate to all "
         "the files, ignoring the material settings.\nThe Klq-MX codec is not affected and uses the "
         "[Klq-MX Resampling Rate].\nIt does not affect the platform-specific codecs].\nIt is used to "
         "resample if the load can not be ignored, such as for low-spec CPU (e.g. Android at 32000 Hz). "
         "(1000 - 96000 [Hz])"}));
    meta.AddField(Stored<&C::GetForceResamplingRateApplicableConditions,
                         &C::SetForceResamplingRateApplicableConditions>(
        m, "ForceResamplingRateApplicableConditions",
        {InspectorCategory::Encode, 204, 260, Preset::Enum, "Applicable conditions for Force Resampling Rate",
         "Conditions of Waveform-Material  applying \"Force Resampling Rate\". If set to \"Higher than "
         "Forced Resampling Rate\", only waveform-materials with a sampling rate Higher than the force "
         "resampling rate are resampled."}));
    // The key keeps its stored spelling "Forece".
    meta.AddField(Stored<&C::GetForeceResamplingRateTargetComfortableEnableFlag,
                         &C::SetForeceResamplingRateTargetComfortableEnableFlag>(
        m, "ForeceResamplingRateTargetComfortableEnableFlag",
        {InspectorCategory::Encode, 205, 220, Preset::EnableDisable, "Force Optimal Resampling Enable Flag",
         "Force Optimal Resampling Enable Flag\nThis flag determines if we change the sample rate to "
         "optimize for the target platform or not.\nIf the current resampling rate exceeds the maximum "
         "sampling rate of the target, it is set to the target's maximum sampling rate (e.g. "
         "48000->44100). \nIf the value is halfway (not a usual rate) and the target's sampling rate "
         "would lead to better quality, then the sample rate will be corrected to the closest target "
         "rate (e.g. 32000->32767).\n"}));
    meta.AddField(Stored<&C::GetEncryptionKeyType, &C::SetEncryptionKeyType>(
        m, "EncryptionKeyType",
        {InspectorCategory::Encryption, 10, 223, Preset::Enum, "Combine data hash values",
         "Set to \"On\", encryption is performed using both encryption key and data hash value."}));
    meta.AddField(Stored<&C::GetKeyCode, &C::SetKeyCode>(
        m, "KeyCode",
        {InspectorCategory::Encryption, 11, 224, Preset::KeyCode, "Encryption Key",
         "Key Code. Range (1 - 18446744073709551615, 0 : Key of the higher setting (folder or project) is "
         "referenced.)"}));
    meta.AddField(Stored<&C::GetDownMixMode, &C::SetDownMixMode>(
        m, "DownMixMode",
        {InspectorCategory::Encode, 150, 80, Preset::Enum, "Down Mix",
         "Down Mix Settings(The original waveform (LR then distributed to the rear and center-3dB) to the "
         "waveform at 2ch 4ch,  6ch, 8ch. Codec dependent If \"None\"). Ambisonics data is not "
         "applicable."}));
    meta.AddField(Stored<&C::GetInputChannelType, &C::SetInputChannelType>(
        meta, "InputChannelType",
        {InspectorCategory::Encode, 280, 130, Preset::None, "Encode input channel", ""}, kUnstored));
}

void AddBuildFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(
        Row<&C::GetPrefetchTimeEnableFlag, &C::SetPrefetchTimeEnableFlag>("PrefetchTimeEnableFlag", kStored));
    meta.AddField(
        Row<&C::GetBuildOptionFilePath, &C::SetBuildOptionFilePath>("BuildOptionFilePath", kStored));
    meta.AddField(Stored<&C::GetLastBuildTime, &C::SetLastBuildTime>(
        m, "LastBuildTime",
        {InspectorCategory::Build, 1001, 200, Preset::PopOnly, "Latest Build DateTime of QGN",
         "Latest build date and time of QGN"},
        kUnstored));
    meta.AddField(Row<&C::GetDefaultBuildFlag, &C::SetDefaultBuildFlag>("DefaultBuildFlag", kUnstored));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetDspSettingType>("DspSettingType"));
    meta.AddField(Stored<&ITwEmDefaultDspSetting::GetDefaultMixer, &ITwEmDefaultDspSetting::SetDefaultMixer>(
        m, "DefaultMixer",
        {InspectorCategory::Build, 800, 100, Preset::DspSetting, "Default Mixer",
         "Default Mixer that are set by the library immediately after loading the QGN."}));
    meta.AddField(Stored<&C::GetEnableQuarn, &C::SetEnableQuarn>(
        m, "EnableQuarn",
        {InspectorCategory::Build, 801, 100, Preset::IncludeDoNotInclude, "Enable QUARN",
         "When select \"Enable\", cue sheet binary (QSK) contains haptic information."}));
    meta.AddField(Row<&C::GetSpeakerSetting, &C::SetSpeakerSetting>("SpeakerSetting", kStored));
    // Inherited and kept out of every view of a target configuration.
    meta.AddField(Row("HrtfType", &TwEmWaveformEncodeParamCommon::GetHrtfType,
                      &TwEmWaveformEncodeParamCommon::SetHrtfType, kUnstored,
                      DisplayAttributes(m, {0, 0, Preset::None, "", ""})));
    meta.AddField(Row("OutputPort", &TwEmWaveformEncodeParamCommon::GetOutputPort,
                      &TwEmWaveformEncodeParamCommon::SetOutputPort, kUnstored,
                      DisplayAttributes(m, {0, 0, Preset::None, "", ""})));
}

}  // namespace

void RegisterMetaTwEmTargetConfigBase() {
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigBase");
    RegisterTargetConfigBaseEnums(meta);

    meta.AddField(Row<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", kStoredAlways));
    meta.AddField(Reflection::make_accessor_field_getter<&C::GetCanDisplay>("CanDisplay"));
    meta.AddField(
        Row<&C::GetMaximumCpuUsageTarget, &C::SetMaximumCpuUsageTarget>("MaximumCpuUsageTarget", kStored));
    AddCodecFields(meta);
    AddResamplingAndEncryptionFields(meta);
    AddBuildFields(meta);

    AddBases(meta, {TwEmWaveformEncodeParamCommon::StaticType(), TwEmBase::StaticType(),
                    ITwEmDefaultDspSetting::StaticType()});
    meta.AddClassAttribute(ClassAttr::ObjectDisplay(meta, 9, 100, "TargetConfigBase"));
    meta.AddClassAttribute(ClassAttr::LinkedField(4, TwEmUserSettings::StaticType(), false,
                                                  {"CurrentTargetConfig", "CurrentPreviewTargetConfig"}, 4,
                                                  0));
    meta.AddClassAttribute(
        ClassAttr::LinkedField(4, TwEmTargetPreviewSettingMap::StaticType(), false, {"TargetConfig"}, 2, 0));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Build));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Encryption));
    meta.AddClassAttribute(ClassAttr::Category(InspectorCategory::Encode));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(9));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
