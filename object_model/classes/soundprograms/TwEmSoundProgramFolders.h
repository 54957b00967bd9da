#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/folders/TwEmBaseFolder.h"

// Folders of the sound programs: bank folders group sound program banks in the project tree (they can
// not be dragged), sound program folders group the programs inside a bank. No members of their own.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmSoundProgramBankFolder : public TwEmBaseFolder {
public:
    TwEmSoundProgramBankFolder();
    TwEmSoundProgramBankFolder(const TwEmSoundProgramBankFolder& other);
    TwEmSoundProgramBankFolder& operator=(const TwEmSoundProgramBankFolder& other);
    ~TwEmSoundProgramBankFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundProgramBankFolder)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES
};

class TwEmSoundProgramFolder : public TwEmBaseFolder {
public:
    TwEmSoundProgramFolder();
    TwEmSoundProgramFolder(const TwEmSoundProgramFolder& other);
    TwEmSoundProgramFolder& operator=(const TwEmSoundProgramFolder& other);
    ~TwEmSoundProgramFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmSoundProgramFolder)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES
};
