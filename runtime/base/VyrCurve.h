// Curve functions: map a normalised position x in [0, 1] through a curve of a given type, optionally with a
// strength that blends from the straight line (0) through the basic curve (1) to a stronger one (2).
// Fades, tweens and effect parameter ramps use them.
#pragma once

#include <cstdint>

/// Curve types.
enum : int32_t {
    VYRCURVE_TYPE_LINEAR = 0,
    VYRCURVE_TYPE_ACCELERATE = 1,  // square
    VYRCURVE_TYPE_DECELERATE = 2,
    VYRCURVE_TYPE_S_SHAPED = 3,
    VYRCURVE_TYPE_INVERSE_S_SHAPED = 4,
};

// Bare codes reported (error level, no text) for arguments out of range; the value is then clamped.
inline constexpr char VYRMSG_CURVE_UNKNOWN_TYPE[] = "E2015122166";
inline constexpr char VYRMSG_CURVE_X_BELOW_0[] = "E2015122167";
inline constexpr char VYRMSG_CURVE_X_ABOVE_1[] = "E2015122168";
inline constexpr char VYRMSG_CURVE_STRENGTH_UNKNOWN_TYPE[] = "E2014010966";
inline constexpr char VYRMSG_CURVE_STRENGTH_X_BELOW_0[] = "E2014010967";
inline constexpr char VYRMSG_CURVE_STRENGTH_X_ABOVE_1[] = "E2014010968";
inline constexpr char VYRMSG_CURVE_STRENGTH_BELOW_0[] = "E2014010977";
inline constexpr char VYRMSG_CURVE_STRENGTH_ABOVE_2[] = "E2014010978";

/// The value of curve `type` at x. x outside [0, 1] is reported and clamped; an unknown type is reported
/// and gives x. Any thread.
float vyrCurve_Calculate(int32_t type, float x);

/// The value of curve `type` at x with strength s: s = 0 is the straight line, s = 1 the curve of
/// vyrCurve_Calculate, s = 2 a stronger one; every curve passes through (0, 0) and (1, 1). x outside
/// [0, 1] and s outside [0, 2] are reported and clamped; an unknown type is reported and gives x.
/// Any thread.
float vyrCurve_CalculateWithStrength(int32_t type, float x, float s);
