#include "object_model/registration/RegisterAllObjectMetas.h"

#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/beatsync/BeatSyncLabelMetas.h"
#include "object_model/fields/beatsync/BeatSyncMetas.h"
#include "object_model/fields/blocks/BlockMetas.h"
#include "object_model/fields/bookmarks/BookMarkMetas.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/busmaps/BusMapMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/parameters/ParameterActionMetas.h"
#include "object_model/fields/project/UserFileMetas.h"
#include "object_model/fields/settings/ToolConfigMeta.h"
#include "object_model/fields/targets/TargetConfigMetas.h"
#include "object_model/fields/targets/TargetPreviewSettingMetas.h"
#include "object_model/fields/tracks/ActionTrackBaseMeta.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/fields/trisk/TriskControlMetas.h"
#include "object_model/fields/trisk/TriskMetas.h"
#include "object_model/fields/voices/CategoryHolderMeta.h"
#include "object_model/fields/voices/VoiceParamMeta.h"

namespace Vyrco::Zqv2::VyrTonweave::TwObjects {

void RegisterAllObjectMetas() {
    // One call per entry of GetObjectMetaOrder, in that order. The classes whose field descriptions
    // are not built yet are left out; FindUnregisteredObjectMetas lists them.
    RegisterMetaTwEmActionApplyMixerSnapshot();
    RegisterMetaTwEmActionAutomationStart();
    RegisterMetaTwEmActionBase();
    RegisterMetaTwEmActionNextDestinationBlock();
    RegisterMetaTwEmActionHapticTsEffect();
    RegisterMetaTwEmActionQuarnBase();
    RegisterMetaTwEmActionQuarnEffect();
    RegisterMetaTwEmActionQuarnEffectBase();
    RegisterMetaTwEmActionQuarnStop();
    RegisterMetaTwEmActionMute();
    RegisterMetaTwEmActionPause();
    RegisterMetaTwEmActionPlaybackParam();
    RegisterMetaTwEmActionPlayerFader();
    RegisterMetaTwEmActionResume();
    RegisterMetaTwEmActionSetGlobalReferenceLabel();
    RegisterMetaTwEmActionSetSelectorLabel();
    RegisterMetaTwEmActionStart();
    RegisterMetaTwEmActionStop();
    RegisterMetaTwEmTrisk();
    RegisterMetaTwEmTriskControl();
    RegisterMetaTwEmTriskControlFolder();
    RegisterMetaTwEmTriskGraph();
    RegisterMetaTwEmTriskLink();
    RegisterMetaTwEmTriskPoint();
    RegisterMetaTwEmTnwvUserFile();
    RegisterMetaTwEmTnwvUserPelago();
    RegisterMetaTwEmTnwvUserPelagoGroup();
    RegisterMetaTwEmTonweaveV2Root();
    RegisterMetaTwEmBase();
    RegisterMetaTwEmBaseFolder();
    RegisterMetaTwEmBasePreset();
    RegisterMetaTwEmBasePresetFolder();
    RegisterMetaTwEmBeatSync();
    RegisterMetaTwEmBeatSyncParam();
    RegisterMetaTwEmBlock();
    RegisterMetaTwEmBlockDest();
    RegisterMetaTwEmBlockDestFolder();
    RegisterMetaTwEmBookMark();
    RegisterMetaTwEmBookMarkFolder();
    RegisterMetaTwEmBuildCueInfo();
    RegisterMetaTwEmBusMap();
    RegisterMetaTwEmBusMapTriskGraph();
    RegisterMetaTwEmBusMapCustom();
    RegisterMetaTwEmBusMapFolder();
    RegisterMetaTwEmBusMapOld();
    RegisterMetaTwEmBusMapRootFolder();
    RegisterMetaTwEmCategory();
    RegisterMetaTwEmCategoryFolder();
    RegisterMetaTwEmCategoryGroup();
    RegisterMetaTwEmCueFolder();
    RegisterMetaTwEmCueFolderPrivate();
    RegisterMetaTwEmCueSheet();
    RegisterMetaTwEmCueSheetFolder();
    RegisterMetaTwEmCueSheetSubFolder();
    RegisterMetaTwEmCueSynth();
    RegisterMetaTwEmCueSynthActionTrack();
    RegisterMetaTwEmCueSynthActionTrackBase();
    RegisterMetaTwEmPlayerActionBase();
    RegisterMetaTwEmActionSelectorBase();
    RegisterMetaTwEmActionMixerBase();
    RegisterMetaTwEmSyncParam();
    RegisterMetaTwEmTargetConfigAndroid();
    RegisterMetaTwEmTargetConfigBase();
    RegisterMetaTwEmTargetConfigFolder();
    RegisterMetaTwEmTargetConfigiPhone();
    RegisterMetaTwEmTargetConfigMacOSX();
    RegisterMetaTwEmTargetConfigPc();
    RegisterMetaTwEmTargetConfigPs4();
    RegisterMetaTwEmTargetConfigPublic();
    RegisterMetaTwEmTargetConfigSwitch();
    RegisterMetaTwEmTargetConfigWebGl();
    RegisterMetaTwEmTargetConfigXboxOne();
    RegisterMetaTwEmTargetPreviewSettingAndroid();
    RegisterMetaTwEmTargetPreviewSettingBase();
    RegisterMetaTwEmTargetPreviewSettingDefault();
    RegisterMetaTwEmTargetPreviewSettingFolder();
    RegisterMetaTwEmTargetPreviewSettingiPhone();
    RegisterMetaTwEmTargetPreviewSettingMap();
    RegisterMetaTwEmTargetPreviewSettingMapFolder();
    RegisterMetaTwEmTargetPreviewSettingPc();
    RegisterMetaTwEmTargetPreviewSettingPs4();
    RegisterMetaTwEmTargetPreviewSettingPublic();
    RegisterMetaTwEmTargetPreviewSettingSwitch();
    RegisterMetaTwEmTargetPreviewSettingWebGl();
    RegisterMetaTwEmTargetPreviewSettingXboxOne();
    RegisterMetaTwEmToolConfig();
    RegisterMetaTwEmVoiceParam();
    RegisterMetaITwEmBusMapReferenceObject();
    RegisterMetaITwEmColor();
    RegisterMetaITwEmDefaultDspSetting();
    RegisterMetaITwEmFileInfo();
    RegisterMetaITwEmFolder();
    RegisterMetaITwEmLinkObjectState();
    RegisterMetaITwEmOmitable();
    RegisterMetaITwEmOwnerBlock();
    RegisterMetaITwEmTimebaseParam();
    RegisterMetaITwEmTom();
    RegisterMetaITwEmVersionControl();
    RegisterMetaITwEmTimelineParam();
    RegisterMetaTwEmCategoryHolder();
    RegisterMetaTwEmParameterAction();
    RegisterMetaTwEmParameterActionCondition();
    RegisterMetaTwEmStopAction();
    RegisterMetaTwEmBeatSyncLabel();
    RegisterMetaTwEmBeatSyncLabelFolder();
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
