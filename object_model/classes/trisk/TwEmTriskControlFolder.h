#pragma once

#include <string>

#include "object_model/classes/folders/TwEmBaseFolder.h"

// The folder of the project's TRISK controls. Shows a display name of its own, independent of the
// tree name. Registers no fields.
class TwEmTriskControlFolder : public TwEmBaseFolder {
public:
    TwEmTriskControlFolder();
    TwEmTriskControlFolder(const TwEmTriskControlFolder& other);
    TwEmTriskControlFolder& operator=(const TwEmTriskControlFolder& other);
    ~TwEmTriskControlFolder() override;

    VYR_EM_CLASS_IDENTITY(TwEmTriskControlFolder)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};
