/*
 * Small float vector types passed by value, with component-wise arithmetic, lengths and exact
 * comparison. The binary operators return new vectors, while the compound ones change the object
 * and return a reference to it, so they can be chained. normalized() and Distance both build on
 * magnitude(), which takes a square root; sqrMagnitude() and the products avoid one and stay
 * constexpr.
 */
#pragma once
// Single-precision vectors: Y up, Z forward, as the game's maths expects.
#include <cmath>

namespace vrpg {

struct Vector2 {
    float x = 0, y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // The divisor is not checked: zero gives infinities or NaN in the components, so test it
    // first, as normalized() does.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Compares the components exactly, without tolerance: two results that differ in the last bit
    // are unequal, and a vector holding NaN is not even equal to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y); }
    // Enough for comparing lengths without the root: (3, 4) gives 25, to be held against a limit
    // of 5 squared.
    constexpr float sqrMagnitude() const { return x * x + y * y; }
    // (3, 4) has length 5 and becomes (0.6, 0.8). At a length of 1e-5 or less the result is the
    // zero vector, so callers cannot count on a length of 1.
    Vector2 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector2{};
    }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static constexpr Vector2 zero() { return {0, 0}; }
};
// Lets the scalar stand on the left as well; it forwards to the member operator so both orders
// give the same result.
constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

struct Vector3 {
    float x = 0, y = 0, z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    Vector3& operator-=(Vector3 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    Vector3& operator*=(float s) {
        x *= s;
        y *= s;
        z *= s;
        return *this;
    }
    constexpr bool operator==(const Vector3&) const = default;

    float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
    // Same cut-off as in Vector2: a vector too short to have a reliable direction becomes zero
    // instead of being divided by a tiny length.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? *this / m : Vector3{};
    }
    // Works in place, so the old length is lost; a vector at or below the cut-off is overwritten
    // with zero.
    void Normalize() { *this = normalized(); }

    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
    static constexpr Vector3 back() { return {0, 0, -1}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // The order of the arguments matters, as swapping them negates the result. With these axes
    // Cross(right(), up()) is (0, 0, 1), which is forward().
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // t is not limited to 0..1: 1.5 ends half the distance beyond b, and a negative t lies behind
    // a.
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Steps toward the target by at most maxDelta and lands exactly on it.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta);
    // Angle in degrees between two directions, 0..180.
    static float Angle(Vector3 from, Vector3 to);
    static Vector3 ClampMagnitude(Vector3 v, float maxLength);
    static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime, float maxSpeed = 1e30f);
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
};
constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace vrpg
