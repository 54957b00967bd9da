#pragma once

#include <cstdint>

#include "object_framework/reflection/TypeKey.h"

// Interface part: how a cue-synth object is shown on the timeline. The accessors are deliberately
// non-virtual (the fields are reflected through member pointers, so no class can override them).
// Threads: as the carrying object (no locks).
class ITwEmTimelineParam {
public:
    // Sub-tracks collapsed and disabled; height -1 (no height stored yet).
    ITwEmTimelineParam() = default;
    ITwEmTimelineParam(const ITwEmTimelineParam&) = default;
    ITwEmTimelineParam& operator=(const ITwEmTimelineParam&) = default;
    virtual ~ITwEmTimelineParam();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    const bool& GetIsExpandSubTrack() const { return isExpandSubTrack_; }
    void SetIsExpandSubTrack(bool expand) { isExpandSubTrack_ = expand; }
    const bool& GetEnableSubTrack() const { return enableSubTrack_; }
    void SetEnableSubTrack(bool enable) { enableSubTrack_ = enable; }
    // Row height in pixels; -1 means "not stored yet" and is a valid stored value.
    const int32_t& GetHeight() const { return height_; }
    void SetHeight(int32_t height) { height_ = height; }

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmTimelineParam".
    static const char* StaticTypeName();

private:
    bool isExpandSubTrack_ = false;
    bool enableSubTrack_ = false;
    int32_t height_ = -1;
};
