#pragma once

#include "object_model/classes/base/EmClassIdentity.h"

class TwEmTrisk;

// A child object that links its parent to a TRISK reference defined elsewhere in the project, so that
// the parent is controlled by it without holding a copy. The TRISK reference is not owned: clones
// and value copies link to the same object.
class TwEmTriskLink : public TwEmBase {
public:
    // No target.
    TwEmTriskLink();
    TwEmTriskLink(const TwEmTriskLink& other);
    TwEmTriskLink& operator=(const TwEmTriskLink& other);
    ~TwEmTriskLink() override;

    VYR_EM_CLASS_IDENTITY(TwEmTriskLink)
    // May be deleted, moved, copied and renamed.
    VYR_EM_CLASS_PREDICATES

    TwEmTrisk* const& GetLinkTrisk() const { return linkTrisk_; }
    // Stores the reference (null allowed) and nothing else.
    void SetLinkTrisk(TwEmTrisk* trisk) { linkTrisk_ = trisk; }

private:
    TwEmTrisk* linkTrisk_ = nullptr;
};
