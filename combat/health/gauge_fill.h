#pragma once
// Battle gauges show value / maximum. A maximum of 0 (a record not set up yet, an empty
// table row) would give NaN or infinity; such a gauge reads empty instead.
namespace vrpg {

inline float GaugeFill(float value, float maximum) {
    if (!(maximum > 0)) return 0;
    float fill = value / maximum;
    return fill > 0 ? fill : 0;
}

}  // namespace vrpg
