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
#include "object_model/fields/targets/TargetConfigSlots.h"

using namespace Vyrco;
using namespace Vyrco::Reflection;

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

namespace {

using C = TwEmTargetConfigBase;
using TwAttributes::TwEnumDisplayAttribute;
using TwAttributes::TwFieldEditorAttribute;

constexpr int32_t kEncryption = 48;
constexpr int32_t kEncode = 49;
constexpr int32_t kBuild = 19;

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

// An enumeration row: category (none when negative), display, the plain enumeration-choice editor and
// the filter that hides `hidden`.
std::vector<Attribute*> FilteredChoice(const ClassMetaBuilder& meta, int32_t category, int32_t order,
                                       int32_t width, int32_t preset, const char* name, const char* tip,
                                       const std::vector<int32_t>& hidden) {
    FieldAttributes row = meta.Attrs();
    if (category >= 0) {
        row.Category(category);
    }
    return row.Display(order, width, preset, name, tip)
        .With(EnumChoiceEditor())
        .With(new TwEnumDisplayAttribute(0, hidden));
}

std::vector<Attribute*> Shown(const ClassMetaBuilder& meta, int32_t category, int32_t order, int32_t width,
                              int32_t preset, const char* name, const char* tip) {
    return meta.Attrs().Category(category).Display(order, width, preset, name, tip);
}

// Inherited fields this class keeps out of every view: a display attribute of field type 0 with the
// plain empty texts.
std::vector<Attribute*> Hidden(const ClassMetaBuilder& meta, int32_t order, int32_t width) {
    return meta.Attrs().Display(order, width, 0, "", "");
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
    meta.AddField(make_accessor_field<&C::GetStreamType, &C::SetStreamType>(
        "StreamType", true, true,
        FilteredChoice(m, kEncode, 101, 100, 18, "Streaming Type",
                       "Type of Streaming, On Memory or Streaming from Media", {0})));
    const std::string memoryTip = std::string("Encoding format for in-memory sounds. ") + kCodecTip;
    meta.AddField(make_accessor_field<&C::GetEncodeType, &C::SetEncodeType>(
        "EncodeType", true, true,
        FilteredChoice(m, kEncode, 112, 180, 17, "Encoding Type (Memory)", memoryTip.c_str(),
                       kCodecsNotOffered)));
    const std::string streamTip = std::string("Encoding format for streams. ") + kCodecTip;
    meta.AddField(make_accessor_field<&C::GetEncodeTypeStm, &C::SetEncodeTypeStm>(
        "EncodeTypeStm", true, true,
        FilteredChoice(m, kEncode, 113, 180, 17, "Encoding Type (Stream)", streamTip.c_str(),
                       kCodecsNotOffered)));
    for (std::size_t i = 0; i < TargetConfigSlots::kEncodeTypes.size(); ++i) {
        const auto& slot = TargetConfigSlots::kEncodeTypes[i];
        const std::string name = "Platform-specific Encoding Type " + std::to_string(i + 1);
        meta.AddField(make_accessor_field(TargetConfigSlots::EncodeTypeKey(i).c_str(), slot.getter,
                                          slot.setter, true, true,
                                          FilteredChoice(m, kEncode, 114 + static_cast<int32_t>(i), 84, 17,
                                                         name.c_str(), kUniqueTypeTip, kCodecsNotOffered)));
    }
    // Its category comes from the encode-parameter base's field of the same key.
    meta.AddField(make_accessor_field<&C::GetKlqQuality, &C::SetKlqQuality>(
        "KlqQuality", true, true,
        FilteredChoice(m, -1, 130, 100, 102, "Encoding Quality", kQualityTip, kQualitiesNotOffered)));
    for (std::size_t i = 0; i < TargetConfigSlots::kQualities.size(); ++i) {
        const auto& slot = TargetConfigSlots::kQualities[i];
        const std::string key = "TargetUniqueEncodeQuality" + std::to_string(i + 1);
        // No blank before the number, unlike the codec slots.
        const std::string name = "Platform-specific Encoding Quality" + std::to_string(i + 1);
        meta.AddField(make_accessor_field(key.c_str(), slot.getter, slot.setter, true, true,
                                          FilteredChoice(m, kEncode, 131 + static_cast<int32_t>(i), 100, 102,
                                                         name.c_str(), kQualityTip, kQualitiesNotOffered)));
    }
}

void AddResamplingAndEncryptionFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field<&C::GetKlqQualityLimit, &C::SetKlqQualityLimit>(
        "KlqQualityLimit", true, true,
        Shown(m, kEncode, 140, 100, 15, "Klq quality BPS limit",
              "Here you can select whether or not to perform the bit rate lower limit of Klq when using the "
              "CODEC. \nIf you limit, quality is maintained, the compression ratio will not be below a "
              "certain level on the quality setting of low quality or less.")));
    meta.AddField(make_accessor_field<&C::GetKlqmxPlaybackRate, &C::SetKlqmxPlaybackRate>(
        "KlqmxPlaybackRate", true, true,
        Shown(m, kEncode, 200, 170, 96, "Klq-MX Resampling Rate",
              "Resampling Rate for Klq-MX codec\nThis setting is not affected by the [Forced Resampling "
              "Rate]. (1000 - 48000 [Hz])")));
    meta.AddField(make_accessor_field<&C::GetKlqmxLoopAdjustFlag, &C::SetKlqmxLoopAdjustFlag>(
        "KlqmxLoopAdjustFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLoopInterpretation, &C::SetLoopInterpretation>(
        "LoopInterpretation", false, true, Hidden(m, 310, 112)));
    meta.AddField(make_accessor_field<&C::GetForceResamplingRateEnableFlag,
                                      &C::SetForceResamplingRateEnableFlag>(
        "ForceResamplingRateEnableFlag", true, true,
        Shown(
            m, kEncode, 202, 170, 9, "Force Resampling Rate Enable Flag",
            "Force Resampling Rate Enable Flag.If True, resampling of all waveforms to build on this target "
            "is done (except for the platform-specific codecs and the Klq-MX codec).")));
    meta.AddField(make_accessor_field<&C::GetForceResamplingRate, &C::SetForceResamplingRate>(
        "ForceResamplingRate", true, true,
        Shown(m, kEncode, 203, 150, 95, "Forced Resampling Rate",
              "When the [Force Resampling Rate Flag] is set, it is possible to set the sampling rate to all "
              "the files, ignoring the material settings.\nThe Klq-MX codec is not affected and uses the "
              "[Klq-MX Resampling Rate].\nIt does not affect the platform-specific codecs].\nIt is used to "
              "resample if the load can not be ignored, such as for low-spec CPU (e.g. Android at 32000 Hz). "
              "(1000 - 96000 [Hz])")));
    meta.AddField(make_accessor_field<&C::GetForceResamplingRateApplicableConditions,
                                      &C::SetForceResamplingRateApplicableConditions>(
        "ForceResamplingRateApplicableConditions", true, true,
        Shown(m, kEncode, 204, 260, 15, "Applicable conditions for Force Resampling Rate",
              "Conditions of Waveform-Material  applying \"Force Resampling Rate\". If set to \"Higher than "
              "Forced Resampling Rate\", only waveform-materials with a sampling rate Higher than the force "
              "resampling rate are resampled.")));
    // The key keeps its stored spelling "Forece".
    meta.AddField(make_accessor_field<&C::GetForeceResamplingRateTargetComfortableEnableFlag,
                                      &C::SetForeceResamplingRateTargetComfortableEnableFlag>(
        "ForeceResamplingRateTargetComfortableEnableFlag", true, true,
        Shown(m, kEncode, 205, 220, 9, "Force Optimal Resampling Enable Flag",
              "Force Optimal Resampling Enable Flag\nThis flag determines if we change the sample rate to "
              "optimize for the target platform or not.\nIf the current resampling rate exceeds the maximum "
              "sampling rate of the target, it is set to the target's maximum sampling rate (e.g. "
              "48000->44100). \nIf the value is halfway (not a usual rate) and the target's sampling rate "
              "would lead to better quality, then the sample rate will be corrected to the closest target "
              "rate (e.g. 32000->32767).\n")));
    meta.AddField(make_accessor_field<&C::GetEncryptionKeyType, &C::SetEncryptionKeyType>(
        "EncryptionKeyType", true, true,
        Shown(m, kEncryption, 10, 223, 15, "Combine data hash values",
              "Set to \"On\", encryption is performed using both encryption key and data hash value.")));
    meta.AddField(make_accessor_field<&C::GetKeyCode, &C::SetKeyCode>(
        "KeyCode", true, true,
        Shown(
            m, kEncryption, 11, 224, 65, "Encryption Key",
            "Key Code. Range (1 - 18446744073709551615, 0 : Key of the higher setting (folder or project) is "
            "referenced.)")));
    meta.AddField(make_accessor_field<&C::GetDownMixMode, &C::SetDownMixMode>(
        "DownMixMode", true, true,
        Shown(
            m, kEncode, 150, 80, 15, "Down Mix",
            "Down Mix Settings(The original waveform (LR then distributed to the rear and center-3dB) to the "
            "waveform at 2ch 4ch,  6ch, 8ch. Codec dependent If \"None\"). Ambisonics data is not "
            "applicable.")));
    meta.AddField(make_accessor_field<&C::GetInputChannelType, &C::SetInputChannelType>(
        "InputChannelType", false,
        meta.Attrs().Category(kEncode).Display(280, 130, 0, "Encode input channel", "")));
}

void AddBuildFields(ClassMetaBuilder& meta) {
    const ClassMetaBuilder& m = meta;
    meta.AddField(make_accessor_field<&C::GetPrefetchTimeEnableFlag, &C::SetPrefetchTimeEnableFlag>(
        "PrefetchTimeEnableFlag", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetBuildOptionFilePath, &C::SetBuildOptionFilePath>(
        "BuildOptionFilePath", true, true, {}));
    meta.AddField(make_accessor_field<&C::GetLastBuildTime, &C::SetLastBuildTime>(
        "LastBuildTime", false,
        Shown(m, kBuild, 1001, 200, 3, "Latest Build DateTime of QGN", "Latest build date and time of QGN")));
    meta.AddField(
        make_accessor_field<&C::GetDefaultBuildFlag, &C::SetDefaultBuildFlag>("DefaultBuildFlag", false, {}));
    meta.AddField(make_accessor_field_getter<&C::GetDspSettingType>("DspSettingType"));
    meta.AddField(make_accessor_field<&ITwEmDefaultDspSetting::GetDefaultMixer,
                                      &ITwEmDefaultDspSetting::SetDefaultMixer>(
        "DefaultMixer", true, true,
        Shown(m, kBuild, 800, 100, 66, "Default Mixer",
              "Default Mixer that are set by the library immediately after loading the QGN.")));
    meta.AddField(make_accessor_field<&C::GetEnableQuarn, &C::SetEnableQuarn>(
        "EnableQuarn", true, true,
        Shown(m, kBuild, 801, 100, 11, "Enable QUARN",
              "When select \"Enable\", cue sheet binary (QSK) contains haptic information.")));
    meta.AddField(
        make_accessor_field<&C::GetSpeakerSetting, &C::SetSpeakerSetting>("SpeakerSetting", true, true, {}));
    // Inherited and kept out of every view of a target configuration.
    meta.AddField(make_accessor_field("HrtfType", &TwEmWaveformEncodeParamCommon::GetHrtfType,
                                      &TwEmWaveformEncodeParamCommon::SetHrtfType, false, false,
                                      Hidden(m, 0, 0)));
    meta.AddField(make_accessor_field("OutputPort", &TwEmWaveformEncodeParamCommon::GetOutputPort,
                                      &TwEmWaveformEncodeParamCommon::SetOutputPort, false, false,
                                      Hidden(m, 0, 0)));
}

}  // namespace

void RegisterMetaTwEmTargetConfigBase() {
    auto meta = BeginEmClassMeta<C>("TwEmTargetConfigBase");
    RegisterTargetConfigBaseEnums(meta);

    meta.AddField(make_accessor_field<&TwEmBase::GetEmUniqId, &TwEmBase::SetEmUniqId>("EmUniqId", true, {}));
    meta.AddField(make_accessor_field_getter<&C::GetCanDisplay>("CanDisplay"));
    meta.AddField(make_accessor_field<&C::GetMaximumCpuUsageTarget, &C::SetMaximumCpuUsageTarget>(
        "MaximumCpuUsageTarget", true, true, {}));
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
    meta.AddClassAttribute(ClassAttr::Category(kBuild));
    meta.AddClassAttribute(ClassAttr::Category(kEncryption));
    meta.AddClassAttribute(ClassAttr::Category(kEncode));
    meta.AddClassAttribute(ClassAttr::PreviewOnCreate(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnDelete(9));
    meta.AddClassAttribute(ClassAttr::PreviewOnMove(9));
    meta.Register();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
