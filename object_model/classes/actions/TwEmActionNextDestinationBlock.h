#pragma once

#include <cstdint>

#include "object_model/classes/actions/TwEmActionBase.h"

class TwEmBlock;

// Sets the block to which playback continues next. Action type 19. Stored as
// "Vyrco.VyrTonweave.TwCore.TwEmNextDestinationBlock".
class TwEmActionNextDestinationBlock : public TwEmActionBase {
public:
    static constexpr std::uint32_t kNoBlockIndex = 0xFFFFFFFFu;

    TwEmActionNextDestinationBlock();
    TwEmActionNextDestinationBlock(const TwEmActionNextDestinationBlock& other);
    TwEmActionNextDestinationBlock& operator=(const TwEmActionNextDestinationBlock& other);
    ~TwEmActionNextDestinationBlock() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionNextDestinationBlock)
    // May be deleted and copied; not moved or renamed.
    VYR_EM_CLASS_PREDICATES

    TwEmBlock* const& GetTargetBlock() const { return targetBlock_; }
    void SetTargetBlock(TwEmBlock* block) { targetBlock_ = block; }
    // The target block's position among its sibling blocks; 0xFFFFFFFF without one. Recomputed on
    // every read, so SetBlockIndex only lasts until then. Main thread.
    const std::uint32_t& GetBlockIndex() const;
    void SetBlockIndex(std::uint32_t index) { blockIndex_ = index; }

private:
    TwEmBlock* targetBlock_ = nullptr;
    mutable std::uint32_t blockIndex_ = kNoBlockIndex;
};
