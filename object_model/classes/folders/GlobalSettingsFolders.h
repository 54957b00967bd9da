#pragma once

#include <string>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"

// The fixed folders of the project's global settings. None may be deleted, moved, copied or renamed
// (the tag folder excepted) and none adds behaviour beyond the common form of object classes. Most keep
// a display name apart from their fixed object name, so the name shown in the tree can differ from the
// name by which code finds the folder; a class whose base already keeps one overrides the display-name
// operations once more with a member of its own (the base's member is copied but no longer read).
// Every folder starts collapsed.

// Declares a fixed folder class: the identity, the four predicates, copy construction and assignment.
#define VYR_EM_FIXED_FOLDER_BODY(ClassName)       \
public:                                           \
    ClassName();                                  \
    ClassName(const ClassName& other);            \
    ClassName& operator=(const ClassName& other); \
    ~ClassName() override;                        \
    VYR_EM_CLASS_IDENTITY(ClassName)              \
    VYR_EM_CLASS_PREDICATES

// Holds the bus maps that cues refer to. Own display name.
class TwEmBusMapFolder : public TwEmBase {
    VYR_EM_FIXED_FOLDER_BODY(TwEmBusMapFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// The root of the bus maps. A second display name of its own.
class TwEmBusMapRootFolder : public TwEmBusMapFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmBusMapRootFolder)
    VYR_EM_OWN_DISPLAY_NAME(rootDisplayName_)

private:
    std::string rootDisplayName_;
};

// Holds the global TRISKs. Own display name.
class TwEmGlobalTriskFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmGlobalTriskFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the reference TRISKs. A second display name of its own.
class TwEmReferenceTriskFolder : public TwEmGlobalTriskFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmReferenceTriskFolder)
    VYR_EM_OWN_DISPLAY_NAME(referenceDisplayName_)

private:
    std::string referenceDisplayName_;
};

// Holds the DUCKO objects. The display name is the object's name.
class TwEmDuckoFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmDuckoFolder)
};

// Holds the selectors. Own display name.
class TwEmSelectorFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmSelectorFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the DSP settings (mixers). Own display name.
class TwEmDspSettingFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmDspSettingFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the speaker settings. The display name is the object's name.
class TwEmSpeakerSettingFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmSpeakerSettingFolder)
};

// Holds the game variables. Own display name.
class TwEmGameVariableFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmGameVariableFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the beat-sync labels. Own display name.
class TwEmBeatSyncLabelFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmBeatSyncLabelFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the presets. The display name is the object's name.
class TwEmBasePresetFolder : public TwEmBase {
    VYR_EM_FIXED_FOLDER_BODY(TwEmBasePresetFolder)
};

// Holds the tags; stored as a file of its own, hence the file information. Deletable and copyable.
// Registered with neither the factory nor the reflection registry: only code that constructs it
// directly creates it. Starts with "IsEdited" false.
class TwEmTagFolder : public TwEmBase, public ITwEmFileInfo {
    VYR_EM_FIXED_FOLDER_BODY(TwEmTagFolder)
};

// Holds the voice-limit groups. Own display name.
class TwEmVoiceLimitGroupFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmVoiceLimitGroupFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// Holds the voice pools. Own display name.
class TwEmVoicePoolFolder : public TwEmBaseFolder {
    VYR_EM_FIXED_FOLDER_BODY(TwEmVoicePoolFolder)
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};
