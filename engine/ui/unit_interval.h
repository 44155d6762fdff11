#pragma once
// Clamping of UI fractions (fills, scroll positions) to 0..1; anything not a number is 0.
#include <cmath>

namespace vrpg {

inline float ClampUnit(float v) {
    if (std::isnan(v)) return 0;
    return v < 0 ? 0 : (v > 1 ? 1 : v);
}

}  // namespace vrpg
