#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "object_model/classes/base/ITwEmColor.h"
#include "object_model/classes/base/TwEmBase.h"

namespace Vyrco::Pelago {
class Pelago2Variant;
}

// A time section of a cue. The blocks of a cue are its children in timeline order; a block starts
// where the blocks before it end. The no-transition list holds the indices (among the cue's blocks) of
// the blocks this block may not move to.
class TwEmBlock : public TwEmBase, public ITwEmColor {
public:
    enum class BlockTransitionDestinationType : std::int32_t {
        None = 0,
        NextBlock = 1,
        BlockDestination = 2
    };
    enum class BlockTransitionMode : std::int32_t { Normal = 0, Relative = 1 };
    enum class BlockTransitionTiming : std::int32_t { BlockEnd = 0, Division = 1, Immediate = 2 };
    enum class BlockTransitionBehavior : std::int32_t { Stop = 0, None = 1 };
    // Registered with the block's fields; no field uses it.
    enum class BlockSynchronizedType : std::int32_t { BlockStart = 0 };

    // Duration 10000 ms, division count 2, colour (173, 216, 230) with alpha 255.
    TwEmBlock();
    // Copies every value (the unique id included); a copy starts detached.
    TwEmBlock(const TwEmBlock& other);
    TwEmBlock& operator=(const TwEmBlock& other);
    ~TwEmBlock() override;

    // "Vyrco.VyrTonweave.TwCore.TwEmBlock".
    const char* GetTypeName() const override;
    // A new TwEmBlock made with the copy constructor; the caller owns it.
    Vyrco::Pelago::Pelago2Object* CreateCopy() const override;
    // False (nothing changes) for null or another exact class; otherwise the copy assignment, true.
    bool CopyValuesFrom(const Vyrco::Pelago::Pelago2Object* other) override;
    const Vyrco::Reflection::TypeKey& GetTypeKey() const override;
    // May be deleted, copied and renamed; not moved.
    bool CanDelete() const override;
    bool CanMove() const override;
    bool CanCopy() const override;
    bool CanRename() const override;
    // The block's own flag (true).
    const bool& GetCanEditColor() const override;
    // "EndTime": 1 when the division count exceeds the value. "BlockDivisionNum": 1 when the value
    // exceeds the block duration. 1 as well for a value that is not a number. Otherwise 0.
    int ValidateFieldValue(const std::string& key, const Vyrco::Pelago::Pelago2Variant& value) const override;

    const std::vector<int>& GetNoTransitionAllowedBlock() const { return noTransitionAllowedBlock_; }
    void SetNoTransitionAllowedBlock(std::vector<int> value) { noTransitionAllowedBlock_ = std::move(value); }
    const double& GetBlockDuration() const { return blockDuration_; }
    void SetBlockDuration(double value) { blockDuration_ = value; }
    const BlockTransitionDestinationType& GetBlockTransitionDestinationType() const {
        return blockTransitionDestinationType_;
    }
    void SetBlockTransitionDestinationType(BlockTransitionDestinationType value) {
        blockTransitionDestinationType_ = value;
    }
    const std::int32_t& GetBlockPlaybackLoopNum() const { return blockPlaybackLoopNum_; }
    void SetBlockPlaybackLoopNum(std::int32_t value) { blockPlaybackLoopNum_ = value; }
    const std::int32_t& GetBlockDivisionNum() const { return blockDivisionNum_; }
    void SetBlockDivisionNum(std::int32_t value) { blockDivisionNum_ = value; }
    const BlockTransitionMode& GetBlockTransitionMode() const { return blockTransitionMode_; }
    void SetBlockTransitionMode(BlockTransitionMode value) { blockTransitionMode_ = value; }
    const BlockTransitionTiming& GetBlockTransitionTiming() const { return blockTransitionTiming_; }
    void SetBlockTransitionTiming(BlockTransitionTiming value) { blockTransitionTiming_ = value; }
    const BlockTransitionBehavior& GetBlockTransitionBehavior() const { return blockTransitionBehavior_; }
    void SetBlockTransitionBehavior(BlockTransitionBehavior value) { blockTransitionBehavior_ = value; }
    // A further value that the cue-sheet build reads; not a field.
    const std::int32_t& GetFurtherValue() const { return furtherValue_; }
    void SetFurtherValue(std::int32_t value) { furtherValue_ = value; }
    // The summed durations of the earlier TwEmBlock siblings (0 without a parent).
    const double& GetStartTime() const;
    // The start time plus the own duration.
    const double& GetEndTime() const;

    static Vyrco::Reflection::TypeKey StaticType();
    static const char* StaticTypeName();
    // "Block".
    static const char* StaticBaseName();
    // new TwEmBlock; the caller owns it.
    static Vyrco::Pelago::Pelago2Object* Create();

private:
    std::vector<int> noTransitionAllowedBlock_;
    mutable double startTime_ = 0.0;
    mutable double endTime_ = 0.0;
    double blockDuration_ = 10000.0;
    BlockTransitionDestinationType blockTransitionDestinationType_ = BlockTransitionDestinationType::None;
    std::int32_t blockPlaybackLoopNum_ = 0;
    std::int32_t blockDivisionNum_ = 2;
    BlockTransitionMode blockTransitionMode_ = BlockTransitionMode::Normal;
    BlockTransitionTiming blockTransitionTiming_ = BlockTransitionTiming::BlockEnd;
    BlockTransitionBehavior blockTransitionBehavior_ = BlockTransitionBehavior::Stop;
    std::int32_t furtherValue_ = 0;
    bool canEditColor_ = true;
};
