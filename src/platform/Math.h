/*
 * Provides inline arithmetic on float values passed by copy, with angles given in degrees and
 * converted to radians only for the trigonometric calls. Color keeps float components and converts
 * to bytes on request, while its text conversions are defined elsewhere.
 */
#pragma once
// Small value types shared by the whole game: 2D vectors, colours, scalar helpers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

namespace tarvolo {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kDeg2Rad = kPi / 180.0f;
constexpr float kRad2Deg = 180.0f / kPi;

struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) { x += o.x; y += o.y; return *this; }
  constexpr Vec2& operator-=(Vec2 o) { x -= o.x; y -= o.y; return *this; }
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
  // Compares components exactly, with no tolerance for rounding.
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float sqrLength() const { return x * x + y * y; }
  // Lengths of 1e-6 or less give the zero vector, which avoids dividing by zero or blowing up
  // rounding noise.
  Vec2 normalized() const {
    float l = length();
    return l > 1e-6f ? Vec2{x / l, y / l} : Vec2{};
  }
  static constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
  static float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
  // t is not clamped, so values outside 0..1 extrapolate; mathf::lerp does clamp.
  static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
  // Rotates by an angle in degrees, counter-clockwise.
  Vec2 rotated(float degrees) const {
    // For example, (1, 0) rotated by 90 degrees gives about (0, 1).
    float r = degrees * kDeg2Rad, c = std::cos(r), s = std::sin(r);
    return {x * c - y * s, x * s + y * c};
  }
  // Limits the length to at most maxLength, keeping the direction.
  Vec2 clampedLength(float maxLength) const {
    float l = length();
    // For example, (3, 4) limited to 2 has length 5 and is scaled by 0.4 to (1.2, 1.6).
    return l > maxLength && l > 0 ? *this * (maxLength / l) : *this;
  }
};
inline constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }

// RGBA colour with components 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color lerp(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  std::uint8_t r8() const { return to8(r); }
  std::uint8_t g8() const { return to8(g); }
  std::uint8_t b8() const { return to8(b); }
  std::uint8_t a8() const { return to8(a); }

  // Parses "#RRGGBB", "#RRGGBBAA" or a colour name ("red", "white", ...).
  // Returns false and leaves `out` unchanged when the text is not a colour.
  static bool parse(const std::string& text, Color& out);
  // "#RRGGBBAA".
  std::string toHex() const;

 private:
  // Clamps before scaling because a value above 255 would wrap when narrowed to a byte. Halves
  // round up: 0.5 becomes 127.5, then 128.
  static std::uint8_t to8(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
};

namespace mathf {
inline constexpr float clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float moveTowards(float current, float target, float maxDelta) {
  // Returns the target itself once it is within reach, so steps never overshoot: from 0 to 1 by
  // 0.3 goes 0.3, 0.6, 0.9, 1.
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// The tolerance grows with the larger magnitude, about 0.001 near 1000, and has a floor of 1e-7 so
// that values around zero can still match.
inline bool approximately(float a, float b) {
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-7f);
}
// Angle wrapped to (-180, 180].
inline float wrapAngle(float degrees) {
  // fmod keeps the sign and leaves a value strictly between -360 and 360, so one correction is
  // enough: 270 becomes -90, and -180 becomes 180.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180.0f) a -= 360.0f;
  if (a <= -180.0f) a += 360.0f;
  return a;
}
}  // namespace mathf

}  // namespace tarvolo
