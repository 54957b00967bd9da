#pragma once

#include <string>

#include "object_model/classes/folders/TwEmBaseFolder.h"

// Root object under which an open project is loaded. Code finds it by an exact type test against
// StaticType(). Its display name is kept apart from its object name ("VyrTonweaveV2Root"), so the name
// shown in the tree can change while code still finds the root by name. Shown expanded.
class TwEmTonweaveV2Root : public TwEmBaseFolder {
public:
    // Empty display name, expanded.
    TwEmTonweaveV2Root();
    TwEmTonweaveV2Root(const TwEmTonweaveV2Root& other);
    TwEmTonweaveV2Root& operator=(const TwEmTonweaveV2Root& other);
    ~TwEmTonweaveV2Root() override;

    VYR_EM_CLASS_IDENTITY(TwEmTonweaveV2Root)
    // May not be deleted, moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES
    VYR_EM_OWN_DISPLAY_NAME(displayName_)

private:
    std::string displayName_;
};
