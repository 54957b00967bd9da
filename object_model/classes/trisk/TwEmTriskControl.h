#pragma once

#include <cstdint>

#include "object_model/classes/base/EmClassIdentity.h"

class TwEmDspBus;
class TwEmDspBusLink;
class TwEmDspFxBase;

// A named input value that the game sets at run time and that parameter curves follow. Controls 0
// to 15 are built in and cannot be deleted.
class TwEmTriskControl : public TwEmBase {
public:
    // The lowest id of a control the user may delete.
    static constexpr std::uint32_t kFirstDeletableControlId = 16;

    // Id 0, value 0.
    TwEmTriskControl();
    TwEmTriskControl(const TwEmTriskControl& other);
    TwEmTriskControl& operator=(const TwEmTriskControl& other);
    ~TwEmTriskControl() override;

    VYR_EM_CLASS_IDENTITY(TwEmTriskControl)
    // ControlId >= 16, true, false, true.
    VYR_EM_CLASS_PREDICATES

    const std::uint32_t& GetControlId() const { return controlId_; }
    void SetControlId(std::uint32_t value) { controlId_ = value; }
    const float& GetControlValue() const { return controlValue_; }
    void SetControlValue(float value) { controlValue_ = value; }

private:
    std::uint32_t controlId_ = 0;
    float controlValue_ = 0.0f;
};

// Binds one TRISK control to a mixer with a default control value. The control is referenced, not
// owned.
class TwEmMixerTrisk : public TwEmBase {
public:
    TwEmMixerTrisk();
    TwEmMixerTrisk(const TwEmMixerTrisk& other);
    TwEmMixerTrisk& operator=(const TwEmMixerTrisk& other);
    ~TwEmMixerTrisk() override;

    VYR_EM_CLASS_IDENTITY(TwEmMixerTrisk)
    // May be deleted and renamed; not moved or copied.
    VYR_EM_CLASS_PREDICATES

    TwEmTriskControl* const& GetTriskControl() const { return triskControl_; }
    void SetTriskControl(TwEmTriskControl* value) { triskControl_ = value; }
    const double& GetDefaultControlValue() const { return defaultControlValue_; }
    void SetDefaultControlValue(double value) { defaultControlValue_ = value; }

private:
    TwEmTriskControl* triskControl_ = nullptr;
    double defaultControlValue_ = 0.0;
};

// One curve of a mixer TRISK binding: which mixer quantity it drives and on which bus, bus send or
// effect (all referenced, not owned).
class TwEmMixerTriskGraph : public TwEmBase {
public:
    enum class MixerTriskGraphType : std::int32_t {
        None = 0,
        Volume = 1,
        PanAngle = 2,
        SendLevel = 3,
        PanWideness = 4,
        PanSpread = 5,
        EffectParameter = 6,
    };

    // Volume; no bus, bus send, destination bus or effect.
    TwEmMixerTriskGraph();
    TwEmMixerTriskGraph(const TwEmMixerTriskGraph& other);
    TwEmMixerTriskGraph& operator=(const TwEmMixerTriskGraph& other);
    ~TwEmMixerTriskGraph() override;

    VYR_EM_CLASS_IDENTITY(TwEmMixerTriskGraph)
    // May be deleted; not moved, copied or renamed.
    VYR_EM_CLASS_PREDICATES

    TwEmDspBus* const& GetBus() const { return bus_; }
    void SetBus(TwEmDspBus* value) { bus_ = value; }
    const MixerTriskGraphType& GetMixerTriskGraphType() const { return graphType_; }
    void SetMixerTriskGraphType(MixerTriskGraphType value) { graphType_ = value; }
    TwEmDspBusLink* const& GetBusLink() const { return busLink_; }
    // Stores the link and takes its send bus ("BusSend") as the destination bus, or null for no link.
    // A later change of the link's own send bus is not followed until the link is set again.
    void SetBusLink(TwEmDspBusLink* value);
    // Read-only field: the destination bus SetBusLink took from the link.
    TwEmDspBus* const& GetDstBus() const { return dstBus_; }
    TwEmDspFxBase* const& GetEffect() const { return effect_; }
    void SetEffect(TwEmDspFxBase* value) { effect_ = value; }

private:
    TwEmDspBus* bus_ = nullptr;
    MixerTriskGraphType graphType_ = MixerTriskGraphType::Volume;
    TwEmDspBusLink* busLink_ = nullptr;
    TwEmDspBus* dstBus_ = nullptr;
    TwEmDspFxBase* effect_ = nullptr;
};
