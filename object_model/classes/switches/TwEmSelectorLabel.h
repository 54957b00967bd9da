#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/TwEmBase.h"

// A label of a selector (a direct child of it); identified by its object name.
// Threads: objects belong to the thread that edits the tree (no locks).
class TwEmSelectorLabel : public TwEmBase {
public:
    TwEmSelectorLabel();
    TwEmSelectorLabel(const TwEmSelectorLabel& other);
    TwEmSelectorLabel& operator=(const TwEmSelectorLabel& other);
    ~TwEmSelectorLabel() override;

    VYR_EM_CLASS_IDENTITY(TwEmSelectorLabel)
    VYR_EM_CLASS_PREDICATES
};
