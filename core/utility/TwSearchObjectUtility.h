#pragma once

#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "core/utility/LinkedFieldSearch.h"
#include "core/utility/TwLanguageSettingInfo.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/busmaps/TwEmBusMap.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynth.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/cues/TwEmCueSynthExternalSynthLink.h"
#include "object_model/classes/dsp/TwEmDspBus.h"
#include "object_model/classes/effects/TwEmDspFxCustomPlugin.h"
#include "object_model/classes/events/TwEmEventBase.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/outputs/TwEmOutputPort.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
#include "object_model/classes/project/TwEmProjectV2.h"
#include "object_model/classes/project/TwEmWorkUnit.h"
#include "object_model/classes/project/TwEmWorkUnitFile.h"
#include "object_model/classes/project/TwEmWorkUnitFolder.h"
#include "object_model/classes/settings/TwEmLanguageSetting.h"
#include "object_model/classes/settings/TwEmUserSettings.h"
#include "object_model/classes/soundprograms/TwEmSoundProgramBank.h"
#include "object_model/classes/targets/TwEmSpeakerSetting.h"
#include "object_model/classes/targets/TwEmTargetConfigBase.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettingMap.h"
#include "object_model/classes/targets/TwEmTargetPreviewSettings.h"
#include "object_model/classes/trisk/TwEmTriskControl.h"
#include "object_model/classes/voices/TwEmVoicePool.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"
#include "object_model/enumerations/SharedEnumerations.h"

namespace Vyrco::Zqv2::VyrTonweave::TwCore {

// Read-only look-ups of the project tree: its fixed places (root, global folder and sub-folders, work
// units and their files, material-info files, user settings and what they select), the owners of an
// object, and the searches by name, id, kind and reference built on them.
//
// Rules every operation keeps: it only reads (nothing is created, changed, cached or locked); results
// are non-owning pointers into the tree or vectors of them; a null argument or a missing part of the
// tree gives null or an empty vector. "Exact type" means the object's class is the class itself;
// "dynamic type" that it is the class or derives from it. Walks are depth-first pre-order, the start
// object excluded. Texts compare byte for byte.
// Threads: any thread, while no thread changes the tree.
class TwSearchObjectUtility {
public:
    TwSearchObjectUtility() = delete;

    // --- root and folders ---

    // The topmost ancestor of object, or object itself when it has no parent.
    static Pelago2Object* GetTreeRoot(Pelago2Object* object);
    // The project root (object or its nearest ancestor of exact type TwEmTonweaveV2Root), its global
    // folder, that folder's TwEmBusMapRootFolder and, when withSubFolder, the root folder's first
    // TwEmBusMapFolder child (all exact type).
    static TwEmBusMapFolder* GetBusMapFolder(Pelago2Object* object, bool withSubFolder);
    // The first direct child of exact type TwEmWorkUnitFolder.
    static TwEmWorkUnitFolder* GetWorkUnitRootFolder(Pelago2Object* root);
    // For a work-unit folder (dynamic type): the folder itself first. For it or a project root: every
    // TwEmWorkUnitFolder or TwEmWorkUnitSubFolder (exact type) below, not looking inside work units,
    // work-unit files and material-info files. Empty for any other object.
    static std::vector<TwEmWorkUnitFolder*> GetWorkUnitFolderList(Pelago2Object* object);
    // The direct children of exact type TwEmWorkUnit of each folder of GetWorkUnitFolderList.
    static std::vector<TwEmWorkUnit*> GetAllWorkUnit(Pelago2Object* object);
    // The same for TwEmWorkUnitFile.
    static std::vector<TwEmWorkUnitFile*> GetWorkUnitFiles(Pelago2Object* object);
    // root's first direct child of exact type TwEmUserSettings; null unless root is exactly a
    // TwEmTonweaveV2Root.
    static TwEmUserSettings* GetUserSettings(Pelago2Object* root);
    // The cue sheets of every work unit, unit by unit; cue sheets inside reference folders or inside
    // other cue sheets are not taken.
    static std::vector<TwEmCueSheet*> GetAllCueSheet(Pelago2Object* root);

    // --- material-info files ---

    // The first material-info file (dynamic type) of object's first material-info folder.
    static TwEmMaterialInfoFile* GetMaterialInfoFile(Pelago2Object* object);
    // The file beside a work unit that describes its own materials: first by its info path's folder,
    // then by the name "<unit>_MaterialInfo".
    static TwEmMaterialInfoFile* GetWorkUnitMaterialInfoFile(TwEmWorkUnit* workUnit);
    // The unit's own file when it manages its materials, else the project's (of root). workUnit must
    // not be null.
    static TwEmMaterialInfoFile* GetMaterialInfoFileFor(TwEmWorkUnit* workUnit, Pelago2Object* root);
    // The same with the project root found above the unit.
    static TwEmMaterialInfoFile* GetMaterialInfoFileFor(TwEmWorkUnit* workUnit);
    // Every material-info file (exact type) directly in a work-unit folder of the project of object.
    static std::vector<TwEmMaterialInfoFile*> GetWorkUnitMaterialInfoFileList(Pelago2Object* object);
    // The same, root taken as it is.
    static std::vector<TwEmMaterialInfoFile*> GetWorkUnitMaterialInfoFileListFromRoot(Pelago2Object* root);
    // GetMaterialInfoFile (when there is one), then GetWorkUnitMaterialInfoFileList.
    static std::vector<TwEmMaterialInfoFile*> GetAllMaterialInfoFiles(Pelago2Object* object);
    // The work units whose materials the file describes.
    static std::vector<TwEmWorkUnit*> GetWorkUnitListUsingMaterialInfoFile(TwEmMaterialInfoFile* materialInfoFile);
    // The file named "<bank>_MaterialInfo" below the bank's sound-instrument folder.
    static TwEmMaterialInfoFile* GetSoundProgramBankMaterialInfoFile(TwEmSoundProgramBank* bank);
    // The bank of the file's sound-instrument folder named as the file up to "_MaterialInfo" (the whole
    // name when it lacks that part).
    static TwEmSoundProgramBank* GetSoundProgramBankOfMaterialInfoFile(TwEmMaterialInfoFile* materialInfoFile);

    // --- current selections of the user settings ---

    static TwEmDefaultValuePreset* GetCurrentDefaultValuePreset(Pelago2Object* root);
    static TwEmLanguageSetting* GetCurrentLanguageSetting(Pelago2Object* root);
    // The preview target configuration's speaker setting, else the global folder's first one.
    static TwEmSpeakerSetting* GetCurrentSpeakerSetting(Pelago2Object* root);
    // Among the direct children of the first map folder below object, the map whose target id matches
    // targetConfig's id in either byte order.
    static TwEmTargetPreviewSettingMap* GetTargetPreviewSettingMap(Pelago2Object* object,
                                                                   TwEmTargetConfigBase* targetConfig);
    // Among every map below the user settings' map folder, the first whose target id equals
    // targetConfig's id exactly; its preview settings when they are a TwEmTargetPreviewSettingDefault.
    static TwEmTargetPreviewSettingDefault* GetPreviewSettingOfTargetConfig(Pelago2Object* root,
                                                                            TwEmTargetConfigBase* targetConfig);

    // --- owners ---

    // object or its nearest ancestor that is a TwEmCueSheet (dynamic type).
    static TwEmCueSheet* GetOwnerCueSheet(Pelago2Object* object);
    // object or its nearest ancestor that is a TwEmCueSynthCue (dynamic type).
    static TwEmCueSynthCue* GetOwnerCue(Pelago2Object* object);
    // The first flagged stream root among the unbroken chain of TwEmWaveformSubFolder parents.
    static TwEmWaveformSubFolder* GetStreamQdpRootFolder(Pelago2Object* object);
    // The languages of the project holding object: its root (object or the nearest ancestor that is a
    // TwEmTonweaveV2Root), the root's language settings and the user settings' current language.
    static TwLanguageSettingInfo GetLanguageSettings(Pelago2Object* object);

    // --- searches by name, id and kind ---

    // Every bus map (dynamic type) one of whose eight bus names is name: below the global bus-map root
    // folder, below the global TRISK folder, then below each work unit.
    static std::vector<TwEmBusMap*> FetchBusMapListWithMatchName(Pelago2Object* root, const std::string& name);
    // The first bus map directly in GetBusMapFolder(object, true) whose bus name i is names[i] for every
    // given i (at most eight names; an empty list takes the first map).
    static TwEmBusMap* FindBusMapWithBusNames(Pelago2Object* object, const std::vector<std::string>& names);
    // For an object with bus-map references: its own bus-map child, else the map it inherits.
    static TwEmBusMap* GetReferencedBusMap(Pelago2Object* object);
    // The first port directly in the global output-port folder whose name has the same reserved index
    // as reservedName ("_ambisonics" also finds "_reserverd_outputport_ambisonics"); null for a name
    // that is not reserved.
    static TwEmOutputPort* FetchOutputPortFromReservedName(Pelago2Object* object, const std::string& reservedName);
    // The reserved port of a material output-port kind (Ambisonics, 7.1.4, OBA, pass-through, Vizovo).
    static TwEmOutputPort* FetchReservedOutputPort(Pelago2Object* object,
                                                   TwEmWaveformEncodeParamCommon::MaterialOutputPortType kind);
    // "_ambisonics" for an ambisonics configuration, "_7_1_4" for a 7.1.4 one, else null.
    static TwEmOutputPort* FetchOutputPortForChannelConfiguration(Pelago2Object* object, std::int32_t configuration);
    // The custom plug-in effects below the current DSP setting, then those below the pass-through
    // port's default mixer. root is not used.
    static std::vector<TwEmDspFxCustomPlugin*> GetCustomPluginFxList(Pelago2Object* root,
                                                                      TwEmUserSettings* userSettings);
    // The first pool of the global voice-pool folder whose channel range covers the configuration's
    // channel count (for ambisonics only KLQ pools).
    static TwEmVoicePool* FetchVoicePoolFromChannelConfiguration(Pelago2Object* object, std::int32_t configuration);
    // Every bus (dynamic type) of object's DSP setting that bears object's name, in walk order.
    static std::vector<TwEmDspBus*> GetDspBusListWithSameName(Pelago2Object* object);
    // The effect's counterpart in otherTree: same bus name, effect index, effect and vendor names.
    static TwEmDspFxCustomPlugin* SearchCustomPluginFx(TwEmDspFxCustomPlugin* effect, TwEmBase* otherTree);
    // The first cue below cueSheet whose CueID is cueId; a cue is never searched inside another cue.
    static TwEmCueSynthCue* GetCueWithSameCueIdFromCueSheet(Pelago2Object* cueSheet, std::uint32_t cueId);
    // The same, matching the cue name under condition (case-sensitive).
    static TwEmCueSynthCue* GetCueWithSameCueNameFromCueSheet(Pelago2Object* cueSheet, const std::string& text,
                                                             TwObjects::ConditionType condition);
    // The project's cue sheets that hold a cue with the id.
    static std::vector<TwEmCueSheet*> GetCueSheetListWithSameCueId(Pelago2Object* object, std::uint32_t cueId);
    // The project's cue sheets that hold a cue whose name matches.
    static std::vector<TwEmCueSheet*> GetCueSheetListWithSameCueName(Pelago2Object* object, const std::string& text,
                                                                     TwObjects::ConditionType condition);
    // Among cueSheet's direct cues (exact type): mode 0 by id, mode 1 by name; other modes null.
    static TwEmCueSynthCue* FindCueInCueSheet(Pelago2Object* cueSheet, int mode, const std::string& name,
                                              std::uint32_t cueId);
    // The cue an external link names, by name or by id as the link's project says.
    static TwEmCueSynthCue* GetExternalLinkCue(TwEmCueSynthExternalSynthLink* link);
    static TwEmCueSynthCue* GetExternalLinkCue(TwEmCueSynthExternalSynthLink* link, TwEmProjectV2* project);
    // The first cue sheet of the project whose unique id matches id in either byte order.
    static TwEmCueSheet* FindCueSheetByUniqId(Pelago2Object* object, const vyr_uuid& id);
    // The direct event children of synth whose start lies in the block [start, start + length).
    static std::vector<TwEmEventBase*> GetContainBlockEventList(double start, double length, TwEmCueSynth* synth);
    // The synths of parent (direct, dynamic type) or, without parent, below scope (exact TwEmCueSynth)
    // whose delay lies in the block, tracks left out. A null scope throws "未実装".
    static std::vector<TwEmCueSynth*> GetContainBlockSynthList(double start, double length, Pelago2Object* scope,
                                                               Pelago2Object* parent);
    // start, start + length and time rounded to multiples of 0.2; true when start <= time < end.
    static bool IsInBlockRange(double start, double length, double time);
    // The TRISK controls named by the TRISKs below object, each once, in first-use order.
    static std::vector<TwEmTriskControl*> GetTriskControlList(Pelago2Object* object);

    // --- reference search through linked fields ---

    // Appends to result the objects of scope that refer to one of targets through attribute.
    static void GetObjectListReffered(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                                      const std::vector<Pelago2Object*>& targets,
                                      const TwAttributes::TwLinkedFieldAttribute& attribute);
    // Appends to result the objects of scope that refer to target through any linked-field attribute of
    // target's class or its bases.
    static void GetObjectListReffered(Pelago2Object* scope, std::vector<Pelago2Object*>& result,
                                      Pelago2Object* target);
    // The index for IsReferring, built once for many tests against the same attributes.
    static TwLinkedFieldIndex MakeLinkedFieldIndex(const TwLinkedFieldAttributes& attributes);
    // True when object refers to target through one of attributes; fields and derivedTypes come from
    // MakeLinkedFieldIndex(attributes). An include-derived attribute applies only to the classes its
    // derived list names. Throws "ERROR! Filed getter is undefined" for a field without getter.
    static bool IsReferring(Pelago2Object* object, Pelago2Object* target, const TwLinkedFieldAttributes& attributes,
                            const TwLinkedFieldMap& fields, const TwDerivedTypeMap& derivedTypes);

    // --- cues reached from a cue ---

    // Levels of relations GetReferencedCueList follows at most; each cue is explored once, so only a
    // chain longer than this is cut.
    static constexpr int kReferencedCueDepthLimit = 64;

    // Collects the cues that the cue of start (start or its nearest cue ancestor) can start or act on,
    // and those that they reach in turn: sequence-link targets into linkedCues; cues named by external
    // links and action-track targets (the holding cue for a track target; category targets ignored)
    // into otherCues. Both lists keep what they held and end free of nulls, sorted by identity, each
    // object once; they stay untouched when the start cue has no such relations. Nothing happens for
    // a null start or project. Returns an empty vector (callers build on it). Main thread.
    static std::vector<TwEmCueSynth*> GetReferencedCueList(Pelago2Object* start, TwEmProjectV2* project,
                                                           std::vector<TwEmCueSynth*>& linkedCues,
                                                           std::vector<TwEmCueSynth*>& otherCues);
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
