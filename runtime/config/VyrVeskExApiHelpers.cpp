#include "runtime/config/VyrVeskExApiHelpers.h"

#include "runtime/base/VyrCurve.h"

float vyrVeskEx_CalculateCurveValue(int32_t curve_type, float x) { return vyrCurve_Calculate(curve_type, x); }

float vyrVeskEx_CalculateCurveValueWithStrength(int32_t curve_type, float x, float strength) {
    return vyrCurve_CalculateWithStrength(curve_type, x, strength);
}

int32_t vyrVeskExOskel_ValidateBusFormat(int32_t channel_config) {
    return channel_config >= 1 && channel_config <= 19 ? channel_config : 0;
}

uint32_t vyrVeskExOskel_GetBusOutputCode(int32_t output_type, int32_t channel_config, int32_t flag, int32_t global_flag) {
    uint32_t base = flag != 0 ? 4 : 1;
    if (channel_config == 1) {
        base = 1;
    } else if (channel_config >= 9 && channel_config <= 15) {
        base = 0x00010004;
    } else if (channel_config >= 16 && channel_config <= 19) {
        base = 0x00030004;
    }
    const bool global = global_flag != 0;
    switch (output_type) {
        case 1:
            return base;
        case 2:
            return 0x00020004;
        case 3:
            return 3;
        case 4:
            return global ? 1 : 0;
        case 5:
            return global ? base : 0;
        case 6:
            return global ? 0x00020004 : 0;
        default:
            return 0;
    }
}

int32_t vyrVeskEx_DefaultCallbackZero(void*) { return 0; }
int32_t vyrVeskEx_DefaultCallbackZeroWithValue(void*, int32_t) { return 0; }
int32_t vyrVeskEx_DefaultCallbackOne(void*) { return 1; }
int32_t vyrVeskEx_DefaultCallbackOneWithValue(void*, int32_t) { return 1; }
