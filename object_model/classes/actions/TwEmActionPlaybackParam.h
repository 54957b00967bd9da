#pragma once

#include <cstdint>
#include <string>

#include "object_model/classes/actions/TwEmActionBase.h"
#include "object_model/classes/base/ITwEmBusMapReferenceObject.h"

// The action that changes a playback parameter of its target over time: the parameter kind, the
// value to reach, the ratio and the curve of the change. For a send to a bus chosen by name
// ("BusSendArbitrary") it carries the bus name and keeps it in a bus map of its own, a child object,
// which it answers as its bus map.
class TwEmActionPlaybackParam : public TwEmActionBase, public ITwEmBusMapReferenceObject {
public:
    using TriskControlGraphType = Vyrco::Zqv2::VyrTonweave::TwObjects::TriskControlGraphType;
    enum class CurveType : std::int32_t {
        Linear = 0,
        SlowStartRapidEnd = 1,
        RapidStartSlowEnd = 2,
        SCurve = 3,
        InverseSCurve = 4,
    };
    // The parameter kind whose target is the bus named by "SendBusName".
    static constexpr TriskControlGraphType kBusSendArbitrary = static_cast<TriskControlGraphType>(29);

    // Volume, 0, ratio 1, linear with strength 1, send bus "MasterOut"; action type 6 and colour
    // (65, 105, 225, 255).
    TwEmActionPlaybackParam();
    TwEmActionPlaybackParam(const TwEmActionPlaybackParam& other);
    TwEmActionPlaybackParam& operator=(const TwEmActionPlaybackParam& other);
    ~TwEmActionPlaybackParam() override;

    VYR_EM_CLASS_IDENTITY(TwEmActionPlaybackParam)
    // May be deleted, copied and renamed; not moved.
    VYR_EM_CLASS_PREDICATES

    // "SendBusName" is editable and visible only for the kind BusSendArbitrary; other keys always.
    bool IsFieldEditable(const std::string& key) const override;
    bool IsFieldVisible(const std::string& key) const override;

    // The first child that is a bus map (subclasses count); null without one. The reference stored by
    // SetBusMap is not answered. Any thread over an unchanging tree.
    TwEmBusMap* const& GetBusMap() const override;
    // The project's TRISK-graph bus map: the first TwEmBusMapTriskGraph in the first
    // TwEmBusMapRootFolder directly under the tree's root (under the parent when it is the root).
    TwEmBusMap* GetInheritedBusMap() const override;

    const TriskControlGraphType& GetParameterType() const { return parameterType_; }
    void SetParameterType(TriskControlGraphType value) { parameterType_ = value; }
    const float& GetParameter() const { return parameter_; }
    void SetParameter(float value) { parameter_ = value; }
    const float& GetRatio() const { return ratio_; }
    void SetRatio(float value) { ratio_ = value; }
    const CurveType& GetCurveType() const { return curveType_; }
    void SetCurveType(CurveType value) { curveType_ = value; }
    const float& GetCurveStrength() const { return curveStrength_; }
    void SetCurveStrength(float value) { curveStrength_ = value; }
    // The send bus name. Reading it also puts it back into the child bus map's "DspBusName0" (when
    // there is a child bus map and the name there differs), so the child follows the action.
    const std::string& GetSendBusName() const;
    // Stores the name and writes it into the child bus map's "DspBusName0" when there is one.
    void SetSendBusName(std::string name);

private:
    TriskControlGraphType parameterType_ = static_cast<TriskControlGraphType>(1);
    float parameter_ = 0.0f;
    float ratio_ = 1.0f;
    CurveType curveType_ = CurveType::Linear;
    float curveStrength_ = 1.0f;
    mutable TwEmBusMap* childBusMap_ = nullptr;
    std::string sendBusName_ = "MasterOut";
};
