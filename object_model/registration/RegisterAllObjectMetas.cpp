#include "object_model/registration/RegisterAllObjectMetas.h"

#include "object_model/fields/actions/ActionMetas.h"
#include "object_model/fields/base/BaseMetas.h"
#include "object_model/fields/beatsync/BeatSyncMetas.h"
#include "object_model/fields/blocks/BlockMetas.h"
#include "object_model/fields/bookmarks/BookMarkMetas.h"
#include "object_model/fields/busmaps/BusMapContainerMetas.h"
#include "object_model/fields/busmaps/BusMapMetas.h"
#include "object_model/fields/categories/CategoryMetas.h"
#include "object_model/fields/cues/CueFolderMetas.h"
#include "object_model/fields/cues/CueSheetMetas.h"
#include "object_model/fields/cues/CueSynthMeta.h"
#include "object_model/fields/encoding/EncodeJobMetas.h"
#include "object_model/fields/events/EventMarkerMetas.h"
#include "object_model/fields/globals/GlobalFolderMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas.h"
#include "object_model/fields/interfaces/InterfaceMetas2.h"
#include "object_model/fields/materials/MaterialMetas.h"
#include "object_model/fields/midi/InstrumentNoteEventMeta.h"
#include "object_model/fields/midi/MidiAssignMetas.h"
#include "object_model/fields/project/UserFileMetas.h"
#include "object_model/fields/settings/LanguageSettingMetas.h"
#include "object_model/fields/settings/ListPaneSettingMetas.h"
#include "object_model/fields/tracks/ActionTrackBaseMeta.h"
#include "object_model/fields/tracks/ActionTrackMeta.h"
#include "object_model/fields/trisk/MixerTriskMetas.h"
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
    RegisterMetaTwEmEncodeJob();
    RegisterMetaTwEmEncodeJobParamBase();
    RegisterMetaTwEmEncodeJobParamInsertSilenceIntro();
    RegisterMetaTwEmEncodeJobParamInsertSilenceOutro();
    RegisterMetaTwEmEncodeJobParamTrim();
    RegisterMetaTwEmEventBase();
    RegisterMetaTwEmEventCallback();
    RegisterMetaTwEmEventLoop();
    RegisterMetaTwEmEventOff();
    RegisterMetaTwEmEventOn();
    RegisterMetaTwEmEventSequenceEndForDucko();
    RegisterMetaTwEmGameVariableFolder();
    RegisterMetaTwEmGlobalTriskFolder();
    RegisterMetaTwEmGlobalFolder();
    RegisterMetaTwEmInstrumentNoteEvent();
    RegisterMetaTwEmLanguageSetting();
    RegisterMetaTwEmLanguageSettingFolder();
    RegisterMetaTwEmListPaneDisplayItemSettings();
    RegisterMetaTwEmListPaneDisplayItemSettingsFolder();
    RegisterMetaTwEmListPaneSettings();
    RegisterMetaTwEmMaterialInfoFile();
    RegisterMetaTwEmMaterialInfoFolder();
    RegisterMetaTwEmMidiAssignSettings();
    RegisterMetaTwEmMidiObject();
    RegisterMetaTwEmMidiSettings();
    RegisterMetaTwEmMixerTrisk();
    RegisterMetaTwEmMixerTriskGraph();
    RegisterMetaTwEmPlayerActionBase();
    RegisterMetaTwEmActionSelectorBase();
    RegisterMetaTwEmActionMixerBase();
    RegisterMetaTwEmSyncParam();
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
}

}  // namespace Vyrco::Zqv2::VyrTonweave::TwObjects
