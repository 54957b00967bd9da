#pragma once

#include <string>

#include "object_model/classes/folders/TwEmBaseFolder.h"

// The folder of the project's target configurations. Shows a display name of its own, independent of
// the tree name. Declares no fields of its own.
class TwEmTargetConfigFolder : public TwEmBaseFolder {
public:
    TwEmTargetConfigFolder();
    TwEmTargetConfigFolder(const TwEmTargetConfigFolder& other);
    TwEmTargetConfigFolder& operator=(const TwEmTargetConfigFolder& other);
    ~TwEmTargetConfigFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmTargetConfigFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};
