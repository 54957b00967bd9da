#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/base/EmClassIdentity.h"

class TwEmDspBus;

// A bus send inside a DSP bus: the bus it sends to (referenced, not owned; copies share it), where it
// taps the signal and at which level.
class TwEmDspBusLink : public TwEmBase {
public:
    enum class enumBusSendType : std::int32_t { PreVolume = 0, PostVolume = 1, PostPan = 2 };

    // Empty texts, no bus, PostPan, level 1.0.
    TwEmDspBusLink();
    // Copies every value (the same bus, the unique id included); a copy starts detached.
    TwEmDspBusLink(const TwEmDspBusLink& other);
    TwEmDspBusLink& operator=(const TwEmDspBusLink& other);
    ~TwEmDspBusLink() override;

    VYR_EM_CLASS_IDENTITY(TwEmDspBusLink)
    // May be deleted and copied; not moved or renamed.
    VYR_EM_CLASS_PREDICATES

    const std::string& GetBusSendName() const { return busSendName_; }
    void SetBusSendName(std::string name) { busSendName_ = std::move(name); }
    TwEmDspBus* const& GetBusSend() const { return busSend_; }
    void SetBusSend(TwEmDspBus* bus) { busSend_ = bus; }
    const enumBusSendType& GetBusSendType() const { return busSendType_; }
    void SetBusSendType(enumBusSendType type) { busSendType_ = type; }
    const float& GetBusSendLevel() const { return busSendLevel_; }
    void SetBusSendLevel(float level) { busSendLevel_ = level; }

    // The tree name of the referenced bus, empty without one; recomputed on every call (so it follows
    // a rename of the bus). The reference stays valid until the next call that changes the text. Any
    // thread over an unchanging tree.
    const std::string& GetLinkedBusName() const;

private:
    std::string busSendName_;
    TwEmDspBus* busSend_ = nullptr;
    mutable std::string linkedBusName_;
    enumBusSendType busSendType_ = enumBusSendType::PostPan;
    float busSendLevel_ = 1.0f;
};
