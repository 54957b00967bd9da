#pragma once

#include <cstdint>

#include "object_model/classes/actions/TwEmActionBase.h"

class TwEmBlock;

// The start action of an action track: besides starting its target it can name the block at which a
// target cue starts, and a fade time. Action type 1, colour (65, 105, 225, 255).
class TwEmActionStart : public TwEmActionBase {
public:
    static constexpr std::uint32_t kNoBlockIndex = 0xFFFFFFFFu;

    TwEmActionStart();
    TwEmActionStart(const TwEmActionStart& other);
    TwEmActionStart& operator=(const TwEmActionStart& other);
    ~TwEmActionStart() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionStart)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    TwEmBlock* const& GetStartBlock() const { return startBlock_; }
    void SetStartBlock(TwEmBlock* block) { startBlock_ = block; }
    // The start block's position among its sibling blocks, when the action lies on an action track
    // whose target is a cue; 0xFFFFFFFF otherwise. Recomputed per call; main thread.
    const std::uint32_t& GetStartBlockIndex() const;
    const std::int32_t& GetFadeTime() const { return fadeTime_; }
    void SetFadeTime(std::int32_t time) { fadeTime_ = time; }

private:
    // True when the parent is an action track (or a subclass) whose target object type is Cue.
    bool ParentTrackTargetsACue() const;

    TwEmBlock* startBlock_ = nullptr;
    mutable std::uint32_t startBlockIndex_ = kNoBlockIndex;
    std::int32_t fadeTime_ = 0;
};
