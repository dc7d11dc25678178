#pragma once
// What the two laser emitters share: the beam's box collider fitted along
// its object's up, the line test along the beam, and what a beam does to
// what it meets (presses floor buttons, pushes the ninja).
#include <string_view>

#include "platform/Math.h"
#include "platform/physics/Collision.h"

namespace tarvolo {

class BoxCollider2D;
class Component;
class GameObject;

namespace lazerbeam {

// The killing box of a beam of `length` and `width` that starts at the
// collider's object and runs along its up. A beam of no length or width
// keeps a sliver of a box, so the physics never meets a box of no size.
void fitCollider(BoxCollider2D& collider, float width, float length);

// The first solid collider on the line from `from` to `to`. Triggers (coins,
// water, the level's safe area) do not stop a beam, nor do the emitter's own
// pieces (its housing, its beam); with `passOtherBeams` no beam at all does.
RaycastHit2D lineTest(const Component& emitter, Vec2 from, Vec2 to, bool passOtherBeams);

// A floor button on the line is pressed; true when `hit` is one.
bool pressButton(GameObject& hit);

// A deadly beam found `hit`: a LaserTarget on it (or up its parents) hears
// of it (objects/LaserTarget.h).
void strike(GameObject& hit, GameObject& emitter);

// The push of a beam on the ninja: a force for one physics step.
inline constexpr float kPush = 25;

// Logs once, at start, a width that leaves the beam no killing box.
void checkWidth(const Component& emitter, std::string_view kind, float width, float margin);

}  // namespace lazerbeam
}  // namespace tarvolo
