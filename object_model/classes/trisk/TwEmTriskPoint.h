#pragma once

#include "object_model/classes/base/EmClassIdentity.h"
#include "object_model/classes/base/ITwEmOwnerBlock.h"
#include "object_model/classes/base/TwEmBase.h"
#include "object_model/enumerations/SharedEnumerations.h"

// One point of a TRISK graph's curve: a control value, the destination value there, and the shape of
// the segment that starts at it.
// Threads: GetTriskType writes its cache only when the value changes (under the shared cache lock),
// so build workers may read an unchanging tree concurrently.
class TwEmTriskPoint : public TwEmBase, public ITwEmOwnerBlock {
public:
    using CurveType = Vyrco::Zqv2::VyrTonweave::TwObjects::CurveType;
    using TriskType = Vyrco::Zqv2::VyrTonweave::TwObjects::TriskType;

    // Values 0.0, linear segment of strength 1.0, no owner block.
    TwEmTriskPoint();
    TwEmTriskPoint(const TwEmTriskPoint& other);
    TwEmTriskPoint& operator=(const TwEmTriskPoint& other);
    ~TwEmTriskPoint() override;

    VYR_EM_CLASS_IDENTITY(TwEmTriskPoint)
    VYR_EM_CLASS_PREDICATES

    const float& GetControlValue() const { return controlValue_; }
    void SetControlValue(float value) { controlValue_ = value; }
    const float& GetDestinationValue() const { return destinationValue_; }
    void SetDestinationValue(float value) { destinationValue_ = value; }
    const CurveType& GetCurveType() const { return curveType_; }
    void SetCurveType(CurveType type) { curveType_ = type; }
    const float& GetCurveStrength() const { return curveStrength_; }
    void SetCurveStrength(float strength) { curveStrength_ = strength; }

    // "TriskType" (read-only field): the type of the TRISK when the point sits directly in a graph of
    // exactly TwEmTriskGraph that sits directly under a TwEmTrisk; Trisk anywhere else. Recomputed
    // into a cache on every call; the reference stays valid until the next call.
    const TriskType& GetTriskType() const;

private:
    float controlValue_ = 0.0f;
    float destinationValue_ = 0.0f;
    mutable TriskType triskType_ = TriskType::Trisk;
    CurveType curveType_ = CurveType::Linear;
    float curveStrength_ = 1.0f;
};
