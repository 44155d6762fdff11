#pragma once
// Scalar helpers in single precision; angles in degrees unless named otherwise.
#include <cmath>
#include <limits>

namespace vrpg::Mathf {

inline constexpr float PI = 3.14159265358979f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
constexpr float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float Abs(float v) { return std::fabs(v); }
inline int Abs(int v) { return v < 0 ? -v : v; }
constexpr float Min(float a, float b) { return a < b ? a : b; }
constexpr float Max(float a, float b) { return a > b ? a : b; }
constexpr int Min(int a, int b) { return a < b ? a : b; }
constexpr int Max(int a, int b) { return a > b ? a : b; }
inline float Sign(float v) { return v >= 0 ? 1.0f : -1.0f; }
inline float Sqrt(float v) { return std::sqrt(v); }
inline float Sin(float rad) { return std::sin(rad); }
inline float Cos(float rad) { return std::cos(rad); }
inline float Pow(float a, float b) { return std::pow(a, b); }
// Angle in degrees of the direction (x, y), as atan2(y, x).
inline float Atan2Deg(float y, float x) { return std::atan2(y, x) * Rad2Deg; }
inline float Atan2(float y, float x) { return std::atan2(y, x); }
// A whole float to int without undefined behaviour: beyond the int range it stops at the
// nearest end, NaN gives 0.
inline int ToIntSaturated(float whole) {
    if (!(whole == whole)) return 0;
    if (whole >= 2147483648.0f) return 2147483647;
    if (whole < -2147483648.0f) return -2147483647 - 1;
    return static_cast<int>(whole);
}
inline int CeilToInt(float v) { return ToIntSaturated(std::ceil(v)); }
inline int FloorToInt(float v) { return ToIntSaturated(std::floor(v)); }
// Rounds half to even, like the engine the game was balanced on.
inline int RoundToInt(float v) { return ToIntSaturated(std::nearbyint(v)); }
inline float Ceil(float v) { return std::ceil(v); }
inline float Floor(float v) { return std::floor(v); }
// The "whole part" of a value: truncation toward zero.
inline int Truncate(float v) { return ToIntSaturated(std::trunc(v)); }
bool Approximately(float a, float b);
// Steps toward the target by at most maxDelta and lands exactly on it.
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
// Shortest signed difference between two angles in degrees, -180..180.
float DeltaAngle(float current, float target);
float MoveTowardsAngle(float current, float target, float maxDelta);
float LerpAngle(float a, float b, float t);
float InverseLerp(float a, float b, float v);
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime,
                 float maxSpeed = Infinity);

}  // namespace vrpg::Mathf
