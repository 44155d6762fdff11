/*
 * Scalar, vector and quaternion helpers for moving, smoothing and turning values. Angles go in and
 * out in degrees and become radians only around the trigonometric calls. The scalar angle
 * functions rest on Repeat, which wraps a value into a range, and the quaternion ones interpolate
 * through Slerp, which hands nearly equal rotations to Lerp. Several functions test for degenerate
 * input first and return a fixed fallback instead of dividing by zero.
 */
#include <algorithm>
#include <cmath>

#include "engine/math/mathf.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace vrpg {

namespace Mathf {

bool Approximately(float a, float b) {
    // The tolerance grows with the larger magnitude, about 0.001 at 1000, and has a floor of 8e-6
    // so that values near zero can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f * 8);
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Repeat(float t, float length) {
    if (length == 0) return 0;
    // Because floor rounds down, negative input wraps upward: Repeat(-30, 360) is -30 + 360 = 330.
    // The clamp catches rounding, so the result can equal length itself.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float PingPong(float t, float length) {
    t = Repeat(t, length * 2);
    // Folds the second half of the doubled range back: for t = 5 and length = 3 this is 3 - |5 -
    // 3| = 1.
    return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // Picks the shorter way round: from 10 to 350 the wrapped difference is 340, which becomes
    // -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
}

float MoveTowardsAngle(float current, float target, float maxDelta) {
    float d = DeltaAngle(current, target);
    if (-maxDelta < d && d < maxDelta) return target;
    // The goal is current + d, not target, so the step crosses the wrap: 350 towards 10 by 15
    // gives 365. The result is not wrapped back into 0..360.
    return MoveTowards(current, current + d, maxDelta);
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float InverseLerp(float a, float b, float v) {
    if (a == b) return 0;
    // Also works with a above b: InverseLerp(10, 0, 2) is -8 / -10 = 0.8.
    return Clamp01((v - a) / (b - a));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed) {
    // Critically damped spring (Game Programming Gems 4, 1.10).
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float original = target;
    float maxChange = maxSpeed * smoothTime;
    // Limiting the distance limits the speed; target is then moved to match the shortened
    // distance, while original keeps the real goal for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has passed the real goal, from either side. The result then stops on the
    // goal, and the velocity is cleared so that it does not swing back.
    if ((original - current > 0.0f) == (out > original)) {
        out = original;
        velocity = deltaTime > 0 ? (out - original) / deltaTime : 0;
    }
    return out;
}

}  // namespace Mathf

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float dist = d.magnitude();
    if (dist <= maxDelta || dist == 0.0f) return target;
    return current + d / dist * maxDelta;
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0;
    // Rounding can push the cosine just past 1, where acos would return NaN.
    float c = Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f);
    return std::acos(c) * Mathf::Rad2Deg;
}

Vector3 Vector3::ClampMagnitude(Vector3 v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq > maxLength * maxLength) return v / std::sqrt(sq) * maxLength;
    return v;
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                            float deltaTime, float maxSpeed) {
    // Each axis is damped on its own, so maxSpeed limits each component and a diagonal move can be
    // faster overall.
    return {Mathf::SmoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime, maxSpeed),
            Mathf::SmoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime, maxSpeed)};
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    float sq = normal.sqrMagnitude();
    if (sq < 1e-15f) return v;
    // Dividing by the squared length means normal need not be of unit length.
    return v - normal * (Dot(v, normal) / sq);
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
    // Applied in the order Z, X, Y (so yaw is outermost).
    Quaternion qx = AngleAxis(xDeg, Vector3::right());
    Quaternion qy = AngleAxis(yDeg, Vector3::up());
    Quaternion qz = AngleAxis(zDeg, Vector3::forward());
    return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.normalized();
    if (n.sqrMagnitude() == 0) return identity();
    float half = degrees * Mathf::Deg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.normalized();
    if (f.sqrMagnitude() == 0) return identity();
    Vector3 r = Vector3::Cross(up, f);
    if (r.sqrMagnitude() < 1e-12f) {
        // Looking straight along `up`: any perpendicular will do.
        r = Vector3::Cross(std::fabs(f.x) < 0.9f ? Vector3::right() : Vector3::forward(), f);
        // The first cross product is already perpendicular to f; this one turns it a quarter about
        // f, so it stays perpendicular. The 0.9 test above avoids a helper axis nearly parallel to
        // f.
        r = Vector3::Cross(r, f);
    }
    r = r.normalized();
    Vector3 u = Vector3::Cross(f, r);
    // Rotation matrix with columns r, u, f to quaternion.
    float m00 = r.x, m01 = u.x, m02 = f.x;
    float m10 = r.y, m11 = u.y, m12 = f.y;
    float m20 = r.z, m21 = u.z, m22 = f.z;
    float trace = m00 + m11 + m22;
    Quaternion q;
    // Each branch divides by four times the component it takes from the diagonal, chosen so that
    // the divisor stays well away from zero. A half turn about Y has diagonal -1, 1, -1: the trace
    // is -1, so the m11 branch runs with s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1.0f) * 2;
        q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
    } else if (m00 > m11 && m00 > m22) {
        float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
        q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
    } else if (m11 > m22) {
        float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
        q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
    } else {
        float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
        q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
    }
    return q.normalized();
}

Quaternion Quaternion::normalized() const {
    float m = std::sqrt(x * x + y * y + z * z + w * w);
    if (m < 1e-12f) return identity();
    return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    // q and -q are the same rotation; flipping b when the dot product is negative blends along the
    // shorter arc.
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t}
        .normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    t = Mathf::Clamp01(t);
    float d = Dot(a, b);
    if (d < 0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Close to 1 the sine below nears zero and the weights lose precision. The limit is a turn of
    // about 3.6 degrees, where a normalized Lerp is practically the same.
    if (d > 0.9995f) return Lerp(a, b, t);
    float theta = std::acos(std::min(d, 1.0f));
    float s = std::sin(theta);
    float wa = std::sin((1 - t) * theta) / s;
    float wb = std::sin(t * theta) / s;
    return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
        .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.0f);
    // The dot product gives the cosine of half the turn, hence the doubling. Turns below about
    // 0.16 degrees count as 0, which makes RotateTowards return its goal.
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f || maxDegrees >= angle) return to;
    // The fraction of the arc to cover: 30 degrees of a 90 degree turn gives t = 1/3.
    return Slerp(from, to, std::min(1.0f, maxDegrees / angle));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.normalized(), t = to.normalized();
    float d = Vector3::Dot(f, t);
    if (d > 0.999999f) return identity();
    // For opposite vectors the cross product vanishes and 1 + d nears 0, so a half turn about any
    // axis perpendicular to f is used instead.
    if (d < -0.999999f) {
        Vector3 axis = Vector3::Cross(Vector3::right(), f);
        if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // Normalizing (cross, 1 + d) halves the angle without trigonometry: at 90 degrees both parts
    // have length 1, so w becomes 0.707, the cosine of 45.
    return Quaternion{c.x, c.y, c.z, 1 + d}.normalized();
}

Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    // Gives the same as q * v * inverse(q) with two cross products, provided the quaternion has
    // unit length.
    Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
}

Vector3 Quaternion::eulerAngles() const {
    // Inverse of Euler(): yaw (Y) outermost, then pitch (X), then roll (Z).
    Quaternion q = normalized();
    float sinPitch = 2.0f * (q.w * q.x - q.y * q.z);
    float pitch;
    float yaw, roll;
    // Near straight up or down, from about 89.2 degrees, yaw and roll turn about the same axis and
    // cannot be told apart. Pitch snaps to 90, roll is set to 0 and yaw carries the whole turn.
    if (std::fabs(sinPitch) >= 0.9999f) {
        pitch = std::copysign(90.0f, sinPitch);
        yaw = std::atan2(-2.0f * (q.x * q.z - q.w * q.y), 1 - 2 * (q.y * q.y + q.z * q.z)) * Mathf::Rad2Deg;
        roll = 0;
    } else {
        pitch = std::asin(sinPitch) * Mathf::Rad2Deg;
        yaw = std::atan2(2.0f * (q.x * q.z + q.w * q.y), 1 - 2 * (q.x * q.x + q.y * q.y)) * Mathf::Rad2Deg;
        roll = std::atan2(2.0f * (q.x * q.y + q.w * q.z), 1 - 2 * (q.x * q.x + q.z * q.z)) * Mathf::Rad2Deg;
    }
    // A hair below 0 repeats to 360 in float; the angle is 0.
    auto wrap = [](float a) {
        float r = Mathf::Repeat(a, 360.0f);
        return r >= 360.0f ? 0.0f : r;
    };
    // Angles come out from 0 up to but not including 360, so a pitch of -30 reads as 330.
    return {wrap(pitch), wrap(yaw), wrap(roll)};
}

}  // namespace vrpg
