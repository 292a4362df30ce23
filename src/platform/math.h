/*
 * Small value types and pure functions with no shared state. The Mathf scalars come first because
 * Vector2 and Color build on them, for clamping blend factors and converting angles. Angles are
 * passed and returned in degrees; radians appear only around the trigonometric calls. normalized,
 * MoveTowards and Angle test for zero length before they divide, while operator/ leaves that to
 * its caller.
 */
#pragma once
// 2D vector maths in single precision, with the helpers game rules use.
#include <cmath>
#include <algorithm>

namespace rift {

namespace Mathf {
inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.f;
inline constexpr float Rad2Deg = 180.f / PI;
inline constexpr float Epsilon = 1e-6f;

// The lower bound is tested first, so it wins if the bounds are swapped: Clamp(5, 10, 0) gives 10.
// NaN fails both comparisons and comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// A t outside [0, 1] extrapolates: from 0 to 10 with t = 1.5 gives 15, where Lerp stops at 10.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float MoveTowards(float cur, float target, float maxDelta) {
  // Landing on the target here prevents overshoot: from 9 towards 10 with a step of 3 gives 10,
  // not 12. A negative maxDelta moves away from the target.
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
// Angle in degrees wrapped to [0, 360).
inline float Repeat360(float degrees) {
  // fmod keeps the sign of its input, so -90 stays -90 and needs the added turn to become 270; 450
  // gives 90 directly.
  float r = std::fmod(degrees, 360.f);
  return r < 0.f ? r + 360.f : r;
}
// Shortest signed difference from `from` to `to`, in (-180, 180].
inline float DeltaAngle(float from, float to) {
  // From 350 to 10 the raw -340 wraps to 20. From 10 to 350 it is 340, more than half a turn, and
  // becomes -20.
  float d = Repeat360(to - from);
  return d > 180.f ? d - 360.f : d;
}
inline bool Approximately(float a, float b) {
  // The tolerance is relative for large values and never below 1e-6, so numbers near zero can
  // still match. Around 1000 it is about 0.001.
  return std::fabs(a - b) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
}
}  // namespace Mathf

struct Vector2 {
  float x = 0.f;
  float y = 0.f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static constexpr Vector2 zero() { return {0.f, 0.f}; }
  static constexpr Vector2 one() { return {1.f, 1.f}; }
  static constexpr Vector2 up() { return {0.f, 1.f}; }
  static constexpr Vector2 down() { return {0.f, -1.f}; }
  static constexpr Vector2 right() { return {1.f, 0.f}; }
  static constexpr Vector2 left() { return {-1.f, 0.f}; }

  float sqrMagnitude() const { return x * x + y * y; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Unit vector, or zero for (nearly) zero vectors, as engines usually do.
  Vector2 normalized() const {
    float m = magnitude();
    // The cut-off keeps tiny lengths from blowing rounding noise up into an arbitrary direction.
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  Vector2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Exact comparison per component, with no tolerance; computed positions that should coincide may
  // still differ.
  constexpr bool operator==(const Vector2&) const = default;

  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Positive when b lies counter-clockwise from a: right() with up() gives 1. SignedAngle takes
  // its sign from this.
  static float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float sq = v.sqrMagnitude();
    // Comparing squares avoids the square root for vectors already short enough. (3, 4) limited to
    // 2 has 25 > 4 and becomes (1.2, 1.6).
    if (sq <= maxLength * maxLength) return v;
    return v.normalized() * maxLength;
  }
  static Vector2 MoveTowards(Vector2 cur, Vector2 target, float maxDelta) {
    Vector2 d = target - cur;
    float m = d.magnitude();
    // The zero test matters when maxDelta is negative: the first test then fails even at the
    // target, and the division below would be by zero.
    if (m <= maxDelta || m == 0.f) return target;
    return cur + d / m * maxDelta;
  }
  // Unsigned angle in degrees between two vectors, in [0, 180].
  static float Angle(Vector2 from, Vector2 to) {
    float denom = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denom < 1e-15f) return 0.f;
    // Rounding can push the cosine of parallel vectors just past 1, where acos returns NaN.
    float c = Mathf::Clamp(Dot(from, to) / denom, -1.f, 1.f);
    return std::acos(c) * Mathf::Rad2Deg;
  }
  // Signed angle in degrees, positive counter-clockwise.
  static float SignedAngle(Vector2 from, Vector2 to) {
    float a = Angle(from, to);
    // Opposite vectors with a zero cross product give +180, not -180. From right() to down() the
    // cross is -1, so the result is -90.
    return Cross(from, to) < 0.f ? -a : a;
  }
  // `v` rotated counter-clockwise by `degrees`.
  static Vector2 Rotate(Vector2 v, float degrees) {
    // Most transforms are unrotated (pool and scene parents): skip the trig.
    if (degrees == 0.f) return v;
    float r = degrees * Mathf::Deg2Rad;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
  }
  // Unit vector at `degrees` counter-clockwise from +x.
  static Vector2 FromAngle(float degrees) { return Rotate({1.f, 0.f}, degrees); }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return {v.x * s, v.y * s}; }

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color blue() { return {0, 0, 1, 1}; }
  // Not pure (1, 1, 0), so comparing with that colour gives false.
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  static Color Lerp(Color a, Color b, float t) {
    // Alpha blends along with the colour. Halfway from white() to clear() is (0.5, 0.5, 0.5, 0.5),
    // which also darkens; to fade alpha alone, blend towards WithAlpha(0) of the same colour.
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

}  // namespace rift
