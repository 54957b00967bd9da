#include "runtime/playback/VyrVeskEx3d.h"

#include <bit>

// Use counts: no 3D object exists in this build yet.
void vyrVeskEx3d_AddUse(void*) {}

void vyrVeskEx3d_ReleaseUse(void*) {}

int32_t vyrVeskEx3d_IsListenerless() {
    return 0;
}

int32_t vyrVeskEx3d_IsPan3dActive(const void* source, const void* listener) {
    if (source == nullptr) {
        return 0;
    }
    return (vyrVeskEx3d_IsListenerless() != 0 || listener != nullptr) ? 1 : 0;
}

int32_t vyrVeskEx3d_GetPanType(const void* source, const void* listener) {
    return vyrVeskEx3d_IsPan3dActive(source, listener);
}

uint32_t vyrVeskEx3d_GetDefaultSourceValue(int32_t parameter_id) {
    constexpr float kPi = 3.14159265f;
    switch (parameter_id) {
    case 278:  // cone inside angle (half-angle, radians): no cone
    case 279:  // cone outside angle
        return std::bit_cast<uint32_t>(kPi);
    case 280:  // cone outside volume
    case 281:  // minimum attenuation distance
    case 282:  // maximum attenuation distance
    case 283:  // source radius
    case 284:  // interior distance
    case 285:  // Doppler factor
        return std::bit_cast<uint32_t>(0.0f);
    case 291:  // source volume
        return std::bit_cast<uint32_t>(1.0f);
    case 292:  // distance attenuation mode
        return std::bit_cast<uint32_t>(2.0f);
    default:
        return 0;
    }
}
