#pragma once

#include "object_framework/reflection/TypeKey.h"

class TwEmBlock;

// Interface part: the block that owns an object (events, TRISK points). A reference, never
// ownership: copies name the same block until the caller sets another.
// Threads: as the carrying object (no locks).
class ITwEmOwnerBlock {
public:
    // No owner block.
    ITwEmOwnerBlock() = default;
    ITwEmOwnerBlock(const ITwEmOwnerBlock&) = default;
    ITwEmOwnerBlock& operator=(const ITwEmOwnerBlock&) = default;
    virtual ~ITwEmOwnerBlock();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    // "OwnerBlock"; null when unset.
    virtual TwEmBlock* const& GetOwnerBlock() const;
    virtual void SetOwnerBlock(TwEmBlock* block);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmOwnerBlock".
    static const char* StaticTypeName();

private:
    TwEmBlock* ownerBlock_ = nullptr;
};
