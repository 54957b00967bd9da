#pragma once

#include <cstdint>

// Curve shapes of fades, envelopes, TRISK points and parameter changes. The values are stored in
// project files as the member keys ("Linear", "SlowStartRapidEnd", ...); the numbers are fixed.
enum class CurveType : std::int32_t {
    Linear = 0,
    SlowStartRapidEnd = 1,
    RapidStartSlowEnd = 2,
    SCurve = 3,
    InverseSCurve = 4,
    Square = 5,
    SquareReverse = 6,
    FlatAtHalf = 7,
};
