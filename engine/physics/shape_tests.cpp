/*
 * Answers overlap and ray queries by reducing them to distance or interval problems. ShapesOverlap
 * rejects on world bounds first, then compares segment distance with the summed radii for round
 * pairs, calls BoxesOverlap for box pairs and measures segment to box for mixed ones. RayHitsShape
 * picks a slab test for boxes or a sphere-and-cylinder test for round shapes.
 */
#include "engine/physics/shape_tests.h"

#include <cmath>
#include <initializer_list>

#include "engine/physics/shape_geometry.h"

namespace vrpg {
namespace {

bool RoundBoxOverlap(const WorldShape& round, const WorldShape& box) {
    return geometry::SegmentBoxSqrDistance(round.p0, round.p1, box) <= round.radius * round.radius;
}

// Entry distance of a ray into a sphere; false when it misses or starts inside.
bool RaySphere(Vector3 c, float r, Vector3 o, Vector3 d, float& t) {
    // With d of unit length the surface is where t*t + 2*b*t + cc = 0, and the smaller root is the
    // entry. For oc = (-5, 0, 0), d = (1, 0, 0) and r = 1: b = -5, cc = 24, disc = 1, so t = 4.
    Vector3 oc = o - c;
    float b = Vector3::Dot(oc, d);
    float cc = oc.sqrMagnitude() - r * r;
    if (cc > 0 && b > 0) return false;
    float disc = b * b - cc;
    if (disc < 0) return false;
    t = -b - std::sqrt(disc);
    return t >= 0;
}

bool RayRound(const WorldShape& s, Vector3 o, Vector3 d, RayShapeHit& hit) {
    float r2 = s.radius * s.radius;
    // Without this check a ray starting in a capsule's middle could report an end sphere's surface
    // that lies inside the body.
    if ((o - geometry::ClosestOnSegment(o, s.p0, s.p1)).sqrMagnitude() < r2) return false;
    // Origin outside: the nearest of the body and the two end spheres is the surface point.
    float best = -1;
    Vector3 normal;
    float t;
    for (Vector3 end : {s.p0, s.p1})
        if (RaySphere(end, s.radius, o, d, t) && (best < 0 || t < best)) {
            best = t;
            normal = (o + d * t - end).normalized();
        }
    Vector3 ba = s.p1 - s.p0;
    float baba = Vector3::Dot(ba, ba);
    // A sphere has p0 == p1, so baba is 0 and the end spheres alone decide.
    if (baba > 1e-12f) {
        Vector3 oc = o - s.p0;
        float bard = Vector3::Dot(ba, d), baoc = Vector3::Dot(ba, oc);
        float a = baba - bard * bard;
        float b = baba * Vector3::Dot(d, oc) - baoc * bard;
        float c = baba * oc.sqrMagnitude() - baoc * baoc - r2 * baba;
        float h = b * b - a * c;
        // a nears zero when the ray runs parallel to the axis; dividing by it would blow up, and
        // such a ray can only enter through an end sphere.
        if (a > 1e-12f && h >= 0) {
            t = (-b - std::sqrt(h)) / a;
            // Position along the axis scaled by baba: 0 is p0 and baba is p1, so hits beyond the
            // ends are left to the spheres.
            float y = baoc + t * bard;
            if (t >= 0 && y > 0 && y < baba && (best < 0 || t < best)) {
                best = t;
                Vector3 p = o + d * t;
                normal = (p - (s.p0 + ba * (y / baba))).normalized();
            }
        }
    }
    if (best < 0) return false;
    hit.distance = best;
    hit.normal = normal;
    return true;
}

bool RayBox(const WorldShape& s, Vector3 o, Vector3 d, float maxDistance, RayShapeHit& hit) {
    Vector3 rel = o - s.center;
    const float half[3] = {s.half.x, s.half.y, s.half.z};
    // The ray is inside the box while it is between both faces on all three axes, so tMin keeps
    // the latest entry and tMax the earliest exit. With half extents 1, rel = (-5, 0, 0) and d =
    // (1, 0, 0), the x axis gives 4 and 6: distance 4, normal along negative x.
    float tMin = 0, tMax = maxDistance;
    int enterAxis = -1;
    float enterSign = 0;
    bool inside = true;
    for (int i = 0; i < 3; ++i) {
        float lo = Vector3::Dot(rel, s.axes[i]), dir = Vector3::Dot(d, s.axes[i]);
        if (std::fabs(lo) > half[i]) inside = false;
        // A ray parallel to these faces never crosses them: it misses if it starts outside them,
        // otherwise this axis sets no limit.
        if (std::fabs(dir) < 1e-9f) {
            if (std::fabs(lo) > half[i]) return false;
            continue;
        }
        float t1 = (-half[i] - lo) / dir, t2 = (half[i] - lo) / dir;
        float sign = -1;  // entering through the face on the negative side
        if (t1 > t2) {
            std::swap(t1, t2);
            sign = 1;
        }
        if (t1 > tMin) {
            tMin = t1;
            enterAxis = i;
            enterSign = sign;
        }
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    if (inside || enterAxis < 0) return false;
    hit.distance = tMin;
    hit.normal = s.axes[enterAxis] * enterSign;
    return true;
}

}  // namespace

bool ShapesOverlap(const WorldShape& a, const WorldShape& b) {
    if (!BoundsOverlap(a, b)) return false;
    if (a.kind == ShapeKind::Round && b.kind == ShapeKind::Round) {
        float r = a.radius + b.radius;
        return geometry::SegmentSegmentSqrDistance(a.p0, a.p1, b.p0, b.p1) <= r * r;
    }
    if (a.kind == ShapeKind::Box && b.kind == ShapeKind::Box) return geometry::BoxesOverlap(a, b);
    return a.kind == ShapeKind::Round ? RoundBoxOverlap(a, b) : RoundBoxOverlap(b, a);
}

bool RayHitsShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  RayShapeHit& hit) {
    bool found = shape.kind == ShapeKind::Box ? RayBox(shape, origin, direction, maxDistance, hit)
                                              : RayRound(shape, origin, direction, hit);
    // RayRound takes no limit, so its distance is checked here.
    return found && hit.distance <= maxDistance;
}

}  // namespace vrpg
