#pragma once
// An axis-aligned rectangle: corner (x, y) at its minimum, y up.
#include "engine/math/vector.h"

namespace vrpg {

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 min() const { return {x, y}; }
    constexpr Vector2 max() const { return {x + width, y + height}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 center() const { return {x + width / 2, y + height / 2}; }
    constexpr bool hasArea() const { return width > 0 && height > 0; }
    // Half-open on the far edges, so two rectangles that touch never both hold a point.
    constexpr bool Contains(Vector2 p) const {
        return hasArea() && p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace vrpg
