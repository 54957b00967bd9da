#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/actions/TwEmActionQuarnBase.h"

// Common base of the actions that play a haptic effect on a controller through the haptics plug-in:
// the effect by name, the kind of device it is for, its duration and the voice priority with which
// the runtime plays it.
class TwEmActionQuarnEffectBase : public TwEmActionQuarnBase {
public:
    enum class PriorityType : std::int32_t { LastPriority = 0, FirstPriority = 1 };

    // Display effect name "None" (no effect chosen), duration 0, priority 0, LastPriority.
    TwEmActionQuarnEffectBase();
    TwEmActionQuarnEffectBase(const TwEmActionQuarnEffectBase& other);
    TwEmActionQuarnEffectBase& operator=(const TwEmActionQuarnEffectBase& other);
    ~TwEmActionQuarnEffectBase() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionQuarnEffectBase)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    // Milliseconds.
    virtual const double& GetDuration() const;
    virtual void SetDuration(double duration);
    virtual const float& GetVoicePriority() const;
    virtual void SetVoicePriority(float priority);
    virtual const PriorityType& GetVoicePriorityType() const;
    virtual void SetVoicePriorityType(PriorityType type);

    // The display effect name, or empty while it is empty or exactly "None" (no effect chosen).
    // Recomputed per call; any thread over an unchanging object.
    const std::string& GetEffectName() const;
    const std::string& GetDisplayEffectName() const { return displayEffectName_; }
    void SetDisplayEffectName(std::string name) { displayEffectName_ = std::move(name); }
    const std::string& GetQuarnTypeName() const { return quarnTypeName_; }
    void SetQuarnTypeName(std::string name) { quarnTypeName_ = std::move(name); }

private:
    mutable std::string effectName_;
    std::string displayEffectName_ = "None";
    std::string quarnTypeName_;
    double duration_ = 0.0;
    float voicePriority_ = 0.0f;
    PriorityType voicePriorityType_ = PriorityType::LastPriority;
};
