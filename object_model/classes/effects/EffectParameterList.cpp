#include "object_model/classes/effects/EffectParameterList.h"

#include <cmath>

#include "object_model/classes/utilities/ChannelConfigurationUtility.h"

float ParameterToListValue(ParameterCurve curve, float min, float max, float fieldValue) {
    switch (curve) {
        case ParameterCurve::Linear:
            return TwChannelConfigurationUtility::NormalizeLinear(max, min, fieldValue);
        case ParameterCurve::Log:
            return TwChannelConfigurationUtility::NormalizeLog(max, min, fieldValue);
        case ParameterCurve::Step:
            return TwChannelConfigurationUtility::NormalizeLinear(1.0f, 0.0f, fieldValue);
        case ParameterCurve::Flag:
            return fieldValue != 0.0f ? 1.0f : 0.0f;
        case ParameterCurve::Raw:
        case ParameterCurve::Int:
        case ParameterCurve::Bypass:
            break;
    }
    return fieldValue;
}

float ParameterFromListValue(ParameterCurve curve, float min, float max, std::int32_t decimals,
                             float listValue) {
    switch (curve) {
        case ParameterCurve::Linear:
            return TwChannelConfigurationUtility::DenormalizeLinear(max, min, listValue, decimals);
        case ParameterCurve::Log:
            return TwChannelConfigurationUtility::DenormalizeLog(max, min, listValue, decimals);
        case ParameterCurve::Step:
            return listValue >= 1.0f ? 1.0f : 0.0f;
        case ParameterCurve::Int:
            return std::trunc(listValue);
        case ParameterCurve::Flag:
            return listValue > 0.5f ? 1.0f : 0.0f;
        case ParameterCurve::Raw:
            return listValue;
        case ParameterCurve::Bypass:
            break;
    }
    return 0.0f;
}
