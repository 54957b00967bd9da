#include "object_model/classes/folders/GlobalSettingsFolders.h"

#define VYR_EM_FIXED_FOLDER_IMPL(ClassName, BaseName, d, m, c, r)      \
    ClassName::ClassName(const ClassName& other) = default;            \
    ClassName& ClassName::operator=(const ClassName& other) = default; \
    ClassName::~ClassName() = default;                                 \
    VYR_EM_CLASS_IDENTITY_IMPL(ClassName, BaseName)                    \
    VYR_EM_CLASS_PREDICATES_IMPL(ClassName, d, m, c, r)

TwEmBusMapFolder::TwEmBusMapFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmBusMapFolder, "BusMapforCue", false, false, false, false)
TwEmBusMapRootFolder::TwEmBusMapRootFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmBusMapRootFolder, "BusMap", false, false, false, false)
TwEmGlobalTriskFolder::TwEmGlobalTriskFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmGlobalTriskFolder, "GlobalTRISKs", false, false, false, false)
TwEmReferenceTriskFolder::TwEmReferenceTriskFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmReferenceTriskFolder, "ReferenceTRISKs", false, false, false, false)
TwEmDuckoFolder::TwEmDuckoFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmDuckoFolder, "DUCKO", false, false, false, false)
TwEmSelectorFolder::TwEmSelectorFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmSelectorFolder, "SelectorFolder", false, false, false, false)
TwEmDspSettingFolder::TwEmDspSettingFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmDspSettingFolder, "MixerFolder", false, false, false, false)
TwEmSpeakerSettingFolder::TwEmSpeakerSettingFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmSpeakerSettingFolder, "SpeakerSettings", false, false, false, false)
TwEmGameVariableFolder::TwEmGameVariableFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmGameVariableFolder, "GameVariableFolder", false, false, false, false)
TwEmBeatSyncLabelFolder::TwEmBeatSyncLabelFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmBeatSyncLabelFolder, "BeatSyncLabelFolder", false, false, false, false)
TwEmBasePresetFolder::TwEmBasePresetFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmBasePresetFolder, "PresetFolder", false, false, false, false)
TwEmVoiceLimitGroupFolder::TwEmVoiceLimitGroupFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmVoiceLimitGroupFolder, "VoiceLimitGroups", false, false, false, false)
TwEmVoicePoolFolder::TwEmVoicePoolFolder() = default;
VYR_EM_FIXED_FOLDER_IMPL(TwEmVoicePoolFolder, "VoicePoolFolder", false, false, false, false)

// The interface starts edited; a new tag folder has nothing to save yet.
TwEmTagFolder::TwEmTagFolder() {
    SetVersionInfo(std::string());
    SetOldVersionInfo(std::string());
    SetVersionInfoV3(std::string());
    SetFormatVersion(std::string());
    SetIsEdited(false);
    SetExpand(false);
}
VYR_EM_FIXED_FOLDER_IMPL(TwEmTagFolder, "TagFolder", true, false, true, false)
