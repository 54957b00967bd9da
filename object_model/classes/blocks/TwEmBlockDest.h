#pragma once

#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

class TwEmBlock;

// One destination of a block: a block that may follow it, with a weight for the random choice among
// several destinations. The block is referenced, not owned.
class TwEmBlockDest : public TwEmBase {
public:
    // No block, weight 100.
    TwEmBlockDest();
    TwEmBlockDest(const TwEmBlockDest& other);
    TwEmBlockDest& operator=(const TwEmBlockDest& other);
    ~TwEmBlockDest() override;

    VYR_EM_CLASS_IDENTITY(TwEmBlockDest)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    TwEmBlock* const& GetDestinationBlock() const { return destinationBlock_; }
    void SetDestinationBlock(TwEmBlock* block) { destinationBlock_ = block; }
    // The block's tree name, "NULL" without a block. Recomputed per call; any thread over an
    // unchanging tree.
    const std::string& GetDestinationBlockName() const;
    const float& GetRandomWeight() const { return randomWeight_; }
    void SetRandomWeight(float weight) { randomWeight_ = weight; }

private:
    TwEmBlock* destinationBlock_ = nullptr;
    mutable std::string destinationBlockName_;
    float randomWeight_ = 100.0f;
};
