#pragma once

#include <string>

#include "object_model/classes/base/ITwEmFileInfo.h"
#include "object_model/classes/base/ITwEmFolder.h"
#include "object_model/classes/base/ITwEmTom.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"
#include "object_model/classes/waveforms/TwEmWaveformEncodeParamCommon.h"

// Holds the project's material-info files. Tool object paths of the objects below begin with it. Fixed;
// own display name; expanded.
class TwEmMaterialInfoFolder : public TwEmBaseFolder, public ITwEmFolder {
public:
    TwEmMaterialInfoFolder();
    TwEmMaterialInfoFolder(const TwEmMaterialInfoFolder& other);
    TwEmMaterialInfoFolder& operator=(const TwEmMaterialInfoFolder& other);
    ~TwEmMaterialInfoFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmMaterialInfoFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

    // True: tool object paths below start at this folder.
    const bool& GetToolPathRoot() const override;

private:
    std::string displayName_;
    bool toolPathRoot_ = true;
};

// The folder of sound-program banks, stored as a file of its own. Fixed; own display name.
class TwEmSoundInstrumentFolder : public TwEmBaseFolder, public ITwEmFileInfo {
public:
    TwEmSoundInstrumentFolder();
    TwEmSoundInstrumentFolder(const TwEmSoundInstrumentFolder& other);
    TwEmSoundInstrumentFolder& operator=(const TwEmSoundInstrumentFolder& other);
    ~TwEmSoundInstrumentFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundInstrumentFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};

// A plain material record made of encode parameters and the build-object marker.
class TwEmMaterial : public TwEmWaveformEncodeParam, public ITwEmTom {
public:
    TwEmMaterial();
    TwEmMaterial(const TwEmMaterial& other);
    TwEmMaterial& operator=(const TwEmMaterial& other);
    ~TwEmMaterial() override;

    VYR_EM_CLASS_IDENTITY(TwEmMaterial)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
};
