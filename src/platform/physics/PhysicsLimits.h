#pragma once
// The values Box2D accepts. Debian's Box2D keeps its asserts, so a NaN, an
// infinity or a value far past the world's size aborts even a release build,
// and a negative damping or friction turns a body's state into NaN. Every
// value on its way to Box2D is checked against these once: data values by
// the loader (a data error naming the file and field), values computed at
// run time by the physics components (refused with a log line).
#include <cmath>
#include <string>

#include "platform/Log.h"
#include "platform/Math.h"

namespace tarvolo::physicsLimits {

// Farthest a position, and largest a size, in meters. Levels span a few
// hundred meters; Box2D's precision is poor long before this.
constexpr float kWorldExtent = 1.0e5f;
// Largest scale of one transform in data.
constexpr float kMaxScale = 1.0e4f;
// Largest speed (m/s), angular speed (degrees/s), force, impulse and torque.
constexpr float kMaxSpeed = 1.0e5f;
constexpr float kMaxAngularSpeed = 1.0e7f;
constexpr float kMaxForce = 1.0e9f;
// Largest gravity scale and gravity (m/s²).
constexpr float kMaxGravity = 1.0e5f;
// Largest angle, in degrees (a body may spin up many turns in play).
constexpr float kMaxAngle = 1.0e9f;

// Queries (line casts, overlaps) may reach past the world, not to infinity.
constexpr float kQueryExtent = 1.0e7f;

inline bool within(float v, float limit) { return std::isfinite(v) && std::fabs(v) <= limit; }
inline bool within(Vec2 v, float limit) { return within(v.x, limit) && within(v.y, limit); }
inline bool isPosition(Vec2 p) { return within(p, kWorldExtent); }
inline bool isAngle(float degrees) { return within(degrees, kMaxAngle); }
inline bool isForce(Vec2 f) { return within(f, kMaxForce); }
inline bool isSpeed(Vec2 v) { return within(v, kMaxSpeed); }

// The one log line for a run-time value kept from Box2D: which component on
// which object, what it was given, and that nothing was done with it.
inline void refuse(const std::string& where, const char* what, float value) {
  log::warn("{}: refused {} {} (not finite or out of range); nothing is passed to the physics engine", where, what, value);
}
inline void refuse(const std::string& where, const char* what, Vec2 value) {
  log::warn("{}: refused {} ({}, {}) (not finite or out of range); nothing is passed to the physics engine", where, what,
            value.x, value.y);
}

}  // namespace tarvolo::physicsLimits
