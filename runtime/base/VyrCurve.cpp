#include "runtime/base/VyrCurve.h"

#include "runtime/base/VyrErr.h"

namespace {

float clamp(float v, float lo, float hi, const char* below, const char* above) {
    if (v < lo) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, below);
        return lo;
    }
    if (v > hi) {
        vyrErr_Notify0(VYRERR_LEVEL_ERROR, above);
        return hi;
    }
    return v;
}

}  // namespace

float vyrCurve_Calculate(int32_t type, float x) {
    x = clamp(x, 0.0f, 1.0f, VYRMSG_CURVE_X_BELOW_0, VYRMSG_CURVE_X_ABOVE_1);
    switch (type) {
        case VYRCURVE_TYPE_LINEAR:
            return x;
        case VYRCURVE_TYPE_ACCELERATE:
            return x * x;
        case VYRCURVE_TYPE_DECELERATE:
            return (2.0f - x) * x;
        case VYRCURVE_TYPE_S_SHAPED:
            return (3.0f - 2.0f * x) * x * x;
        case VYRCURVE_TYPE_INVERSE_S_SHAPED: {
            const float c = x - 0.5f;
            return c > 0.0f ? 0.5f + 2.0f * c * c : 0.5f - 2.0f * c * c;
        }
        default:
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CURVE_UNKNOWN_TYPE);
            return x;
    }
}

float vyrCurve_CalculateWithStrength(int32_t type, float x, float s) {
    x = clamp(x, 0.0f, 1.0f, VYRMSG_CURVE_STRENGTH_X_BELOW_0, VYRMSG_CURVE_STRENGTH_X_ABOVE_1);
    s = clamp(s, 0.0f, 2.0f, VYRMSG_CURVE_STRENGTH_BELOW_0, VYRMSG_CURVE_STRENGTH_ABOVE_2);
    const float q = 1.0f - x;
    switch (type) {
        case VYRCURVE_TYPE_LINEAR:
            return x;
        case VYRCURVE_TYPE_ACCELERATE:
            if (s <= 1.0f) {
                return x * (1.0f - s + s * x);
            }
            return x * x * ((s - 1.0f) * x * x + 2.0f - s);
        case VYRCURVE_TYPE_DECELERATE:
            if (s <= 1.0f) {
                return x * (1.0f + s * q);
            } else {
                const float d = x * (2.0f - x);
                return d * (d + s * (1.0f - d));
            }
        case VYRCURVE_TYPE_S_SHAPED:
            if (s <= 1.0f) {
                return x * ((1.0f - s) + s * x * (3.0f - 2.0f * x));
            } else {
                const float k = 8.0f - 6.0f * s;
                if (x <= 0.5f) {
                    return x * x * ((0.5f - x) * k + 2.0f);
                }
                return 1.0f - q * q * ((0.5f - q) * k + 2.0f);
            }
        case VYRCURVE_TYPE_INVERSE_S_SHAPED:
            if (s <= 1.0f) {
                if (x <= 0.5f) {
                    return x * (1.0f + s - 2.0f * s * x);
                }
                return x + s + s * x * (2.0f * x - 3.0f);
            } else {
                const float d = 4.0f * x * (x - 1.0f);
                if (x <= 0.5f) {
                    return (d / 2.0f) * (d - d * s - s);
                }
                return 1.0f - (d / 2.0f) * (d - s - d * s);
            }
        default:
            vyrErr_Notify0(VYRERR_LEVEL_ERROR, VYRMSG_CURVE_STRENGTH_UNKNOWN_TYPE);
            return x;
    }
}
