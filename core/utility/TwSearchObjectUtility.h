#pragma once

#include <string>
#include <vector>

#include "core/CoreNamespaces.h"
#include "object_framework/objects/Pelago2Object.h"
#include "object_framework/values/VyrUuid.h"
#include "object_model/classes/cues/TwEmCueSheet.h"
#include "object_model/classes/cues/TwEmCueSynthCue.h"
#include "object_model/classes/folders/GlobalSettingsFolders.h"
#include "object_model/classes/folders/MaterialFolders.h"
#include "object_model/classes/presets/TwEmBasePreset.h"
#include "object_model/classes/project/TwEmMaterialInfoFile.h"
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
#include "object_model/classes/waveforms/TwEmWaveformSubFolder.h"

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
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwCore
