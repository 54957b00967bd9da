#include "object_model/classes/soundprograms/TwEmSoundProgramFolders.h"

TwEmSoundProgramBankFolder::TwEmSoundProgramBankFolder() = default;
TwEmSoundProgramBankFolder::TwEmSoundProgramBankFolder(const TwEmSoundProgramBankFolder& other) = default;
TwEmSoundProgramBankFolder& TwEmSoundProgramBankFolder::operator=(const TwEmSoundProgramBankFolder& other) =
    default;
TwEmSoundProgramBankFolder::~TwEmSoundProgramBankFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundProgramBankFolder, "SoundProgramBankFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundProgramBankFolder, true, false, true, true)

TwEmSoundProgramFolder::TwEmSoundProgramFolder() = default;
TwEmSoundProgramFolder::TwEmSoundProgramFolder(const TwEmSoundProgramFolder& other) = default;
TwEmSoundProgramFolder& TwEmSoundProgramFolder::operator=(const TwEmSoundProgramFolder& other) = default;
TwEmSoundProgramFolder::~TwEmSoundProgramFolder() = default;
VYR_EM_CLASS_IDENTITY_IMPL(TwEmSoundProgramFolder, "SoundProgramFolder")
VYR_EM_CLASS_PREDICATES_IMPL(TwEmSoundProgramFolder, true, true, true, true)
