#pragma once

#include <cstdint>

#include "object_framework/reflection/TypeKey.h"
#include "object_model/enumerations/SharedEnumerations.h"

// Interface part: musical time base (cues, sub-synths, the tool configuration).
// Threads: as the carrying object (no locks).
class ITwEmTimebaseParam {
public:
    using TimeBaseType = Vyrco::Zqv2::VyrTonweave::TwObjects::TimeBaseType;

    // Milliseconds, 120 beats per minute, 4/4.
    ITwEmTimebaseParam() = default;
    ITwEmTimebaseParam(const ITwEmTimebaseParam&) = default;
    ITwEmTimebaseParam& operator=(const ITwEmTimebaseParam&) = default;
    virtual ~ITwEmTimebaseParam();

    virtual const Vyrco::Reflection::TypeKey& GetTypeKey() const = 0;
    virtual const char* GetTypeName() const = 0;

    virtual const TimeBaseType& GetTimebase() const;
    virtual void SetTimebase(TimeBaseType timebase);
    virtual const double& GetBpm() const;
    virtual void SetBpm(double bpm);
    virtual const int32_t& GetBeatNumerator() const;
    virtual void SetBeatNumerator(int32_t numerator);
    virtual const int32_t& GetBeatDenominator() const;
    virtual void SetBeatDenominator(int32_t denominator);

    static Vyrco::Reflection::TypeKey StaticType();
    // "Vyrco.VyrTonweave.TwCore.ITwEmTimebaseParam".
    static const char* StaticTypeName();

private:
    TimeBaseType timebase_ = TimeBaseType::TimeMS;
    double bpm_ = 120.0;
    int32_t beatNumerator_ = 4;
    int32_t beatDenominator_ = 4;
};
