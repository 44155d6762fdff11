/*
 * Builds world-space shapes with their axis-aligned bounds, and measures how far points, segments
 * and oriented boxes lie apart. A round shape is a segment with a radius, so it can be tested by
 * comparing a distance from its segment with that radius. Distances come back squared, which saves
 * a root but means they must be compared with squared lengths. The box code projects onto the
 * box's axes and relies on their being unit length and mutually perpendicular. Nothing here keeps
 * state between calls.
 */
#include "engine/physics/shape_geometry.h"

#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"

namespace vrpg {

// Equal ends make a sphere. A segment from (0,0,0) to (0,2,0) with radius 0.5 gets bounds
// (-0.5,-0.5,-0.5) to (0.5,2.5,0.5).
WorldShape WorldShape::Round(Vector3 a, Vector3 b, float radius) {
    WorldShape s;
    s.kind = ShapeKind::Round;
    s.p0 = a;
    s.p1 = b;
    s.radius = radius;
    s.center = (a + b) * 0.5f;
    s.min = {std::min(a.x, b.x) - radius, std::min(a.y, b.y) - radius, std::min(a.z, b.z) - radius};
    s.max = {std::max(a.x, b.x) + radius, std::max(a.y, b.y) + radius, std::max(a.z, b.z) + radius};
    return s;
}

WorldShape WorldShape::Box(Vector3 center, const Vector3 axes[3], Vector3 half) {
    WorldShape s;
    s.kind = ShapeKind::Box;
    s.center = center;
    for (int i = 0; i < 3; ++i) s.axes[i] = axes[i];
    s.half = half;
    Vector3 reach{};
    const float h[3] = {half.x, half.y, half.z};
    // Each world extent sums the absolute parts of the three scaled axes, so the bounds hold every
    // corner at any rotation. Half sizes of 1 turned 45 degrees about y reach about 1.414 in x and
    // z, and 1 in y.
    for (int i = 0; i < 3; ++i) {
        reach.x += std::fabs(axes[i].x) * h[i];
        reach.y += std::fabs(axes[i].y) * h[i];
        reach.z += std::fabs(axes[i].z) * h[i];
    }
    s.min = center - reach;
    s.max = center + reach;
    return s;
}

namespace geometry {
namespace {
// Compared mostly with squared lengths, so a segment shorter than about 1e-6 counts as a point and
// is never divided by.
constexpr float kTiny = 1e-12f;

float Half(const WorldShape& box, int i) { return i == 0 ? box.half.x : (i == 1 ? box.half.y : box.half.z); }
}  // namespace

Vector3 ClosestOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    Vector3 ab = b - a;
    float len2 = Vector3::Dot(ab, ab);
    if (len2 <= kTiny) return a;
    float t = Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
    return a + ab * t;
}

float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // Closest points of two segments, clamping each parameter in turn.
    Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
    float s = 0, t = 0;
    if (a <= kTiny && e <= kTiny) return r.sqrMagnitude();
    if (a <= kTiny) {
        t = Mathf::Clamp01(f / e);
    } else {
        float c = Vector3::Dot(d1, r);
        if (e <= kTiny) {
            s = Mathf::Clamp01(-c / a);
        } else {
            float b = Vector3::Dot(d1, d2);
            float denom = a * e - b * b;
            // Parallel segments make denom vanish; s then starts at 0 and the clamping of t below
            // corrects it. For (0,0,0)-(4,0,0) and (2,1,0)-(3,1,0), t comes out as -2, is set to
            // 0, and s becomes 8/16 = 0.5, giving squared distance 1.
            s = denom > kTiny ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            if (t < 0) {
                t = 0;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1) {
                t = 1;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).sqrMagnitude();
}

Vector3 ClosestOnBox(Vector3 p, const WorldShape& box) {
    Vector3 d = p - box.center;
    Vector3 out = box.center;
    for (int i = 0; i < 3; ++i) {
        float h = Half(box, i);
        // A point inside the box passes the clamps unchanged and is its own closest point, so its
        // distance is zero up to rounding.
        out += box.axes[i] * Mathf::Clamp(Vector3::Dot(d, box.axes[i]), -h, h);
    }
    return out;
}

float PointBoxSqrDistance(Vector3 p, const WorldShape& box) {
    return (p - ClosestOnBox(p, box)).sqrMagnitude();
}

float SegmentBoxSqrDistance(Vector3 a, Vector3 b, const WorldShape& box) {
    // In the box's own frame the distance of a point is a per-axis clamp. The distance from a
    // point moving along the segment to the convex box is convex in the segment parameter,
    // so a golden-section search finds its minimum.
    auto local = [&box](Vector3 p) {
        Vector3 d = p - box.center;
        return Vector3{Vector3::Dot(d, box.axes[0]), Vector3::Dot(d, box.axes[1]),
                       Vector3::Dot(d, box.axes[2])};
    };
    const Vector3 la = local(a), lb = local(b);
    const Vector3 h = box.half;
    auto dist = [h](Vector3 p) {
        float dx = std::fabs(p.x) - h.x, dy = std::fabs(p.y) - h.y, dz = std::fabs(p.z) - h.z;
        dx = dx > 0 ? dx : 0;
        dy = dy > 0 ? dy : 0;
        dz = dz > 0 ? dz : 0;
        return dx * dx + dy * dy + dz * dz;
    };
    float fa = dist(la);
    if (fa == 0 || (lb - la).sqrMagnitude() <= kTiny) return fa;
    float fb = dist(lb);
    if (fb == 0) return 0;
    constexpr float kInvPhi = 0.6180339887f;
    Vector3 ab = lb - la;
    float lo = 0, hi = 1;
    // With this ratio one of the two inner probes can be reused after each cut, so a step costs a
    // single new distance. The first cut to the left moves hi to 0.618, x2 to 0.382 and x1 to
    // 0.236.
    float x1 = hi - kInvPhi * (hi - lo), x2 = lo + kInvPhi * (hi - lo);
    float f1 = dist(la + ab * x1), f2 = dist(la + ab * x2);
    // 28 steps narrow the parameter to a millionth of the segment.
    for (int i = 0; i < 28 && f1 > 0 && f2 > 0; ++i) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - kInvPhi * (hi - lo);
            f1 = dist(la + ab * x1);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + kInvPhi * (hi - lo);
            f2 = dist(la + ab * x2);
        }
    }
    // The inner probes never land exactly on the ends, so the end distances must be compared too.
    return std::min({fa, fb, f1, f2});
}

bool BoxesOverlap(const WorldShape& a, const WorldShape& b) {
    // Separating axes: the three faces of each box and the nine edge cross products.
    float r[3][3], absR[3][3];
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            r[i][j] = Vector3::Dot(a.axes[i], b.axes[j]);
            absR[i][j] = std::fabs(r[i][j]) + 1e-6f;  // near-parallel edges give a zero cross product
        }
    Vector3 d = b.center - a.center;
    const float t[3] = {Vector3::Dot(d, a.axes[0]), Vector3::Dot(d, a.axes[1]), Vector3::Dot(d, a.axes[2])};
    const float ha[3] = {a.half.x, a.half.y, a.half.z};
    const float hb[3] = {b.half.x, b.half.y, b.half.z};
    for (int i = 0; i < 3; ++i) {
        float rb = hb[0] * absR[i][0] + hb[1] * absR[i][1] + hb[2] * absR[i][2];
        // The strict comparison makes touching boxes overlap. Aligned boxes with half sizes of 1
        // and centres 3 apart in x separate here, as 3 exceeds about 2.
        if (std::fabs(t[i]) > ha[i] + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        float ra = ha[0] * absR[0][j] + ha[1] * absR[1][j] + ha[2] * absR[2][j];
        float proj = t[0] * r[0][j] + t[1] * r[1][j] + t[2] * r[2][j];
        if (std::fabs(proj) > ra + hb[j]) return false;
    }
    for (int i = 0; i < 3; ++i) {
        int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // The axis is a's edge i crossed with b's edge j, left unnormalised because its length
            // scales both sides of the test alike. Edges i and j are perpendicular to it and add
            // nothing to the radii.
            float ra = ha[i1] * absR[i2][j] + ha[i2] * absR[i1][j];
            float rb = hb[j1] * absR[i][j2] + hb[j2] * absR[i][j1];
            float proj = t[i2] * r[i1][j] - t[i1] * r[i2][j];
            if (std::fabs(proj) > ra + rb) return false;
        }
    }
    return true;
}

}  // namespace geometry
}  // namespace vrpg
