// Folders, project files, settings, encode, target and effect classes: factory, stored type name,
// base name, exact type key, class predicates of a fresh object, and clones and value copies that keep
// the source's id and values while refusing objects of another class.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "object_model/classes/busmaps/TwEmBusMapVariants.h"
#include "object_model/classes/dsp/TwEmDspSettingSnapshot.h"
#include "object_model/classes/effects/BandListEqualizers.h"
#include "object_model/classes/effects/DelayAndModulationEffects.h"
#include "object_model/classes/effects/DynamicsEffects.h"
#include "object_model/classes/effects/FilterEffects.h"
#include "object_model/classes/effects/MatrixEffects.h"
#include "object_model/classes/effects/ReverbEffects.h"
#include "object_model/classes/effects/TwEmDspFxAmbiplex.h"
#include "object_model/classes/folders/CueFolders.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/project/TwEmTnwvUserFile.h"
#include "object_model/classes/project/TwEmTonweaveV2Root.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitSubFolder.h"
#include "object_model/classes/settings/TwEmEncodeJob.h"
#include "object_model/classes/settings/TwEmPreviewConfig.h"
#include "object_model/classes/settings/TwEmWaveMarkerTagSetting.h"
#include "object_model/classes/targets/TargetPreviewSettingPlatforms.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingBase.h"
#include "object_model/classes/tests/ClassIdentityCheck.h"
#include "object_model/classes/voices/TwEmVoiceLimitGroup.h"
#include "object_model/classes/voices/TwEmVoicePool.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

namespace {

template <class T>
ClassIdentityRow Row(const char* className, const char* baseName, bool d, bool m, bool c, bool r) {
    return MakeClassIdentityRow<T>(className, baseName, d, m, c, r);
}

class ClassIdentityTableTest : public ::testing::TestWithParam<ClassIdentityRow> {};

TEST_P(ClassIdentityTableTest, FactoryIdentityPredicatesCloneAndValueCopy) {
    CheckClassIdentity(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    ProjectTree, ClassIdentityTableTest,
    ::testing::Values(
        Row<TwEmBaseFolder>("TwEmBaseFolder", nullptr, false, false, false, false),
        Row<TwEmTonweaveV2Root>("TwEmTonweaveV2Root", "VyrTonweaveV2Root", false, false, false, false),
        Row<TwEmWorkUnitFile>("TwEmWorkUnitFile", nullptr, true, false, false, true),
        Row<TwEmTnwvUserFile>("TwEmTnwvUserFile", nullptr, false, false, false, false),
        Row<TwEmBusMapFolder>("TwEmBusMapFolder", "BusMapforCue", false, false, false, false),
        Row<TwEmBusMapRootFolder>("TwEmBusMapRootFolder", "BusMap", false, false, false, false),
        Row<TwEmGlobalTriskFolder>("TwEmGlobalTriskFolder", "GlobalTRISKs", false, false, false, false),
        Row<TwEmReferenceTriskFolder>("TwEmReferenceTriskFolder", nullptr, false, false, false, false),
        Row<TwEmDuckoFolder>("TwEmDuckoFolder", "DUCKO", false, false, false, false),
        Row<TwEmSelectorFolder>("TwEmSelectorFolder", "SelectorFolder", false, false, false, false),
        Row<TwEmDspSettingFolder>("TwEmDspSettingFolder", "MixerFolder", false, false, false, false),
        Row<TwEmSpeakerSettingFolder>("TwEmSpeakerSettingFolder", "SpeakerSettings", false, false, false,
                                      false),
        Row<TwEmGameVariableFolder>("TwEmGameVariableFolder", nullptr, false, false, false, false),
        Row<TwEmBeatSyncLabelFolder>("TwEmBeatSyncLabelFolder", "BeatSyncLabelFolder", false, false, false,
                                     false),
        Row<TwEmBasePresetFolder>("TwEmBasePresetFolder", nullptr, false, false, false, false),
        Row<TwEmTagFolder>("TwEmTagFolder", nullptr, true, false, true, false),
        Row<TwEmVoiceLimitGroupFolder>("TwEmVoiceLimitGroupFolder", "VoiceLimitGroups", false, false, false,
                                       false),
        Row<TwEmVoicePoolFolder>("TwEmVoicePoolFolder", "VoicePoolFolder", false, false, false, false),
        Row<TwEmBusMapCustom>("TwEmBusMapCustom", "BusMapCustom", true, false, true, true),
        Row<TwEmBusMapOld>("TwEmBusMapOld", "BusMap", true, false, true, true),
        Row<TwEmDspSettingSnapshot>("TwEmDspSettingSnapshot", nullptr, true, false, true, true),
        Row<TwEmVoiceLimitGroup>("TwEmVoiceLimitGroup", nullptr, true, true, true, true),
        Row<TwEmVoicePool>("TwEmVoicePool", "VoicePool", true, true, true, true),
        Row<TwEmPreviewConfig>("TwEmPreviewConfig", nullptr, false, false, false, false),
        Row<TwEmBuildCueInfo>("TwEmBuildCueInfo", nullptr, false, false, false, false),
        Row<TwEmEncodeJob>("TwEmEncodeJob", nullptr, true, false, false, true),
        Row<TwEmEncodeJobParamBase>("TwEmEncodeJobParamBase", nullptr, true, false, false, true),
        Row<TwEmEncodeJobParamInsertSilenceIntro>("TwEmEncodeJobParamInsertSilenceIntro", nullptr, true,
                                                  false, false, true),
        Row<TwEmEncodeJobParamInsertSilenceOutro>("TwEmEncodeJobParamInsertSilenceOutro", nullptr, true,
                                                  false, false, true),
        Row<TwEmEncodeJobParamTrim>("TwEmEncodeJobParamTrim", nullptr, true, false, false, true),
        Row<TwEmBasePreset>("TwEmBasePreset", nullptr, false, false, false, false),
        Row<TwEmDefaultValuePreset>("TwEmDefaultValuePreset", nullptr, false, false, false, false),
        Row<TwEmWaveMarkerTagSetting>("TwEmWaveMarkerTagSetting", nullptr, false, false, false, false),
        Row<TwEmTag>("TwEmTag", nullptr, true, false, true, true),
        Row<TwEmWaveformEncodeParamCommon>("TwEmWaveformEncodeParamCommon", nullptr, false, false, false,
                                           false),
        Row<TwEmWaveformEncodeParam>("TwEmWaveformEncodeParam", nullptr, false, false, false, false),
        Row<TwEmTargetConfigBase>("TwEmTargetConfigBase", nullptr, true, true, true, true),
        Row<TwEmTargetPreviewSettingBase>("TwEmTargetPreviewSettingBase", nullptr, true, false, false, true),
        Row<TwEmTargetPreviewSettingFolder>("TwEmTargetPreviewSettingFolder", nullptr, false, false, false,
                                            false)),
    ClassIdentityRowName);

INSTANTIATE_TEST_SUITE_P(
    FoldersAndTargets, ClassIdentityTableTest,
    ::testing::Values(
        Row<TwEmWorkUnitSubFolder>("TwEmWorkUnitSubFolder", nullptr, true, false, false, true),
        Row<TwEmCueFolder>("TwEmCueFolder", nullptr, true, true, true, true),
        Row<TwEmCueFolderPrivate>("TwEmCueFolderPrivate", nullptr, true, true, true, true),
        Row<TwEmCueSheetFolder>("TwEmCueSheetFolder", nullptr, false, false, false, false),
        Row<TwEmCueSheetSubFolder>("TwEmCueSheetSubFolder", "CueSheetSubFolder", true, true, false, true),
        Row<TwEmReferenceFolder>("TwEmReferenceFolder", nullptr, false, false, false, false),
        Row<TwEmBlockDestFolder>("TwEmBlockDestFolder", nullptr, true, false, true, true),
        Row<TwEmMaterialInfoFolder>("TwEmMaterialInfoFolder", nullptr, false, false, false, false),
        Row<TwEmSoundInstrumentFolder>("TwEmSoundInstrumentFolder", nullptr, false, false, false, false),
        Row<TwEmMaterial>("TwEmMaterial", nullptr, false, false, false, false),
        Row<TwEmWaveformSubFolder>("TwEmWaveformSubFolder", "MaterialFolder", true, true, false, true),
        Row<TwEmTargetPreviewSettingSwitch>("TwEmTargetPreviewSettingSwitch", nullptr, true, false, false,
                                            true),
        Row<TwEmTargetPreviewSettingWebGl>("TwEmTargetPreviewSettingWebGl", nullptr, true, false, false,
                                           true),
        Row<TwEmTargetPreviewSettingXboxOne>("TwEmTargetPreviewSettingXboxOne", nullptr, true, false, false,
                                             true),
        Row<TwEmTargetPreviewSettingiPhone>("TwEmTargetPreviewSettingiPhone", nullptr, true, false, false,
                                            true),
        Row<TwEmTargetPreviewSettingPs4>("TwEmTargetPreviewSettingPs4", nullptr, true, false, false, true),
        Row<TwEmTargetPreviewSettingAndroid>("TwEmTargetPreviewSettingAndroid", nullptr, true, false, false,
                                             true)),
    ClassIdentityRowName);

INSTANTIATE_TEST_SUITE_P(
    Effects, ClassIdentityTableTest,
    ::testing::Values(
        Row<TwEmDspFxComp>("TwEmDspFxComp", nullptr, true, false, true, false),
        Row<TwEmDspFxLimiter>("TwEmDspFxLimiter", nullptr, true, false, true, false),
        Row<TwEmDspFxAmplitudeAnalyzer>("TwEmDspFxAmplitudeAnalyzer", nullptr, true, false, true, false),
        Row<TwEmDspFxBitCrusher>("TwEmDspFxBitCrusher", nullptr, true, false, true, false),
        Row<TwEmDspFxDistortion>("TwEmDspFxDistortion", nullptr, true, false, true, false),
        Row<TwEmDspFxDelay>("TwEmDspFxDelay", nullptr, true, false, true, false),
        Row<TwEmDspFxEcho>("TwEmDspFxEcho", nullptr, true, false, true, false),
        Row<TwEmDspFxMultiTapDelay>("TwEmDspFxMultiTapDelay", nullptr, true, false, true, false),
        Row<TwEmDspFxChorus>("TwEmDspFxChorus", nullptr, true, false, true, false),
        Row<TwEmDspFxFlanger>("TwEmDspFxFlanger", nullptr, true, false, true, false),
        Row<TwEmDspFxPhaser>("TwEmDspFxPhaser", nullptr, true, false, true, false),
        Row<TwEmDspFxPitchShifter>("TwEmDspFxPitchShifter", nullptr, true, false, true, false),
        Row<TwEmDspFxHeadphoneVirtualSurround>("TwEmDspFxHeadphoneVirtualSurround", nullptr, true, false,
                                               true, false),
        Row<TwEmDspFxMidSide>("TwEmDspFxMidSide", nullptr, true, false, true, false),
        Row<TwEmDspFxBusBufferPool>("TwEmDspFxBusBufferPool", nullptr, true, false, true, false),
        Row<TwEmDspFxTgtBase>("TwEmDspFxTgtBase", nullptr, true, false, true, false),
        Row<TwEmDspFx32BandEQ>("TwEmDspFx32BandEQ", nullptr, true, false, true, false),
        Row<TwEmDspFxChannelSplitEQ>("TwEmDspFxChannelSplitEQ", nullptr, true, false, true, false),
        Row<TwEmDspFxMatrix>("TwEmDspFxMatrix", nullptr, true, false, true, false),
        Row<TwEmDspFxMatrix16>("TwEmDspFxMatrix16", nullptr, true, false, true, false),
        Row<TwEmDspFxAmbiplex>("TwEmDspFxAmbiplex", nullptr, true, false, true, false),
        Row<TwEmDspFxBandpass>("TwEmDspFxBandpass", nullptr, true, false, true, false),
        Row<TwEmDspFxBiquad>("TwEmDspFxBiquad", nullptr, true, false, true, false),
        Row<TwEmDspFxEQ>("TwEmDspFxEQ", nullptr, true, false, true, false),
        Row<TwEmDspFxReverb>("TwEmDspFxReverb", nullptr, true, false, true, false),
        Row<TwEmDspFxI3DL2Reverb>("TwEmDspFxI3DL2Reverb", nullptr, true, false, true, false),
        Row<TwEmDspFxIRReverb>("TwEmDspFxIRReverb", nullptr, true, false, true, false),
        Row<TwEmIRReverbItem>("TwEmIRReverbItem", nullptr, true, false, true, false),
        Row<TwEmDspFxParamBase>("TwEmDspFxParamBase", nullptr, false, false, false, false),
        Row<TwEmDspFx32BandEQFilter>("TwEmDspFx32BandEQFilter", nullptr, false, false, false, false),
        Row<TwEmDspFxChannelSplitEQFilter>("TwEmDspFxChannelSplitEQFilter", nullptr, false, false, false,
                                           false),
        Row<TwEmIRReverbItemFolder>("TwEmIRReverbItemFolder", nullptr, false, false, false, false)),
    ClassIdentityRowName);

}  // namespace
