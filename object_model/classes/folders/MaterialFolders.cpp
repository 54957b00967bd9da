#include "object_model/classes/folders/MaterialFolders.h"

TwEmMaterialInfoFolder::TwEmMaterialInfoFolder() {
    SetExpand(true);
}
TwEmMaterialInfoFolder::TwEmMaterialInfoFolder(const TwEmMaterialInfoFolder& other) = default;
TwEmMaterialInfoFolder& TwEmMaterialInfoFolder::operator=(const TwEmMaterialInfoFolder& other) = default;
TwEmMaterialInfoFolder::~TwEmMaterialInfoFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMaterialInfoFolder, "MaterialInfoFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMaterialInfoFolder, false, false, false, false)

const bool& TwEmMaterialInfoFolder::GetToolPathRoot() const {
    return toolPathRoot_;
}

TwEmSoundInstrumentFolder::TwEmSoundInstrumentFolder() = default;
TwEmSoundInstrumentFolder::TwEmSoundInstrumentFolder(const TwEmSoundInstrumentFolder& other) = default;
TwEmSoundInstrumentFolder& TwEmSoundInstrumentFolder::operator=(const TwEmSoundInstrumentFolder& other) =
    default;
TwEmSoundInstrumentFolder::~TwEmSoundInstrumentFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundInstrumentFolder, "SoundInstrumentFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundInstrumentFolder, false, false, false, false)

TwEmMaterial::TwEmMaterial() = default;
TwEmMaterial::TwEmMaterial(const TwEmMaterial& other) = default;
TwEmMaterial& TwEmMaterial::operator=(const TwEmMaterial& other) = default;
TwEmMaterial::~TwEmMaterial() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmMaterial, "Material")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmMaterial, false, false, false, false)
