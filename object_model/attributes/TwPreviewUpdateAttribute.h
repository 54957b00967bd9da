#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "object_framework/reflection/Attribute.h"
#include "object_model/attributes/TwAttributeMacros.h"

namespace Vyrco::Zqv2::VyrTonweave::TwAttributes {

// What a running preview rebuilds and resends when an object of the class is affected: a bit mask
// (see the bit constants). A class without the attribute for an event gets a full update.
// The four subclasses name the event: creation, deletion, move, field change. Immutable; any thread
// may read them.
class TwPreviewUpdateAttribute : public Attribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwPreviewUpdateAttribute)

public:
    enum Bits : int32_t {
        kFullUpdate = 1,
        kUpdateRequestA = 2,
        kUpdateRequestB = 4,
        kRebuildWaveform = 8,
        kUpdateProject = 16,
        kObjectSpecificUpdate = 32,
        kProjectLimits = 64,
        kUpdateCurrentCue = 128,
        kRebuildOwner = 256,
        kReapplyDspSetting = 512,
        kTriskPointUpdate = 1024,
        kRebuildAllWaveforms = 2048,
    };

    explicit TwPreviewUpdateAttribute(int32_t mode) : mode_(mode) {}
    int32_t GetMode() const noexcept { return mode_; }
    // True when bits is 0, the mode is 0, or every bit of bits is set in the mode.
    bool HasBits(int32_t bits) const noexcept { return bits == 0 || mode_ == 0 || (mode_ & bits) == bits; }

private:
    int32_t mode_;
};

class TwPreviewUpdateObjectCreateProcessingAttribute : public TwPreviewUpdateAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwPreviewUpdateObjectCreateProcessingAttribute)

public:
    using TwPreviewUpdateAttribute::TwPreviewUpdateAttribute;
};

class TwPreviewUpdateObjectDeleteProcessingAttribute : public TwPreviewUpdateAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwPreviewUpdateObjectDeleteProcessingAttribute)

public:
    using TwPreviewUpdateAttribute::TwPreviewUpdateAttribute;
};

class TwPreviewUpdateObjectMoveProcessingAttribute : public TwPreviewUpdateAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwPreviewUpdateObjectMoveProcessingAttribute)

public:
    using TwPreviewUpdateAttribute::TwPreviewUpdateAttribute;
};

class TwPreviewUpdateObjectParameChangeProcessingAttribute : public TwPreviewUpdateAttribute {
    VYR_ATTRIBUTE_TYPE_KEY(TwPreviewUpdateObjectParameChangeProcessingAttribute)

public:
    using TwPreviewUpdateAttribute::TwPreviewUpdateAttribute;
    TwPreviewUpdateObjectParameChangeProcessingAttribute(int32_t mode, std::vector<std::string> fieldKeys)
        : TwPreviewUpdateAttribute(mode), fieldKeys_(std::move(fieldKeys)) {}
    const std::vector<std::string>& GetFieldKeys() const noexcept { return fieldKeys_; }

private:
    std::vector<std::string> fieldKeys_;
};

}  // namespace Vyrco::Zqv2::VyrTonweave::TwAttributes
