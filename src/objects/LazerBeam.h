#pragma once
// What the two laser emitters share: their start-up (where the beam starts,
// the checks of their pieces, the drawn width, the glow at the tip), the
// beam's box collider fitted along its object's up, showing and hiding the
// beam, its animation frames, the line test along the beam, and what a beam
// does to what it meets (presses floor buttons, pushes the ninja, tells a
// LaserTarget).
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/Collision.h"

namespace tarvolo {

class BoxCollider2D;
class Component;
class GameObject;
class LineRenderer;

namespace lazerbeam {

// The pieces of a beam, as both emitters name them in their fields.
struct Beam {
  const Ref<GameObject>& startingPoint;
  const Ref<LineRenderer>& lazer;
  const Ref<BoxCollider2D>& lazerCollider;
};

// Start-up common to both emitters, when the emitter becomes active: logs
// the pieces that are missing (no start point: the beam starts at the
// emitter; no collider: it cannot kill) and a width that leaves it no
// killing box (the box is `colliderMargin` narrower than the drawn beam),
// and draws the beam `width` wide. Returns the start position to record.
Vec2 setUp(const Component& emitter, std::string_view kind, const Beam& beam, float width, float colliderMargin);

// Where the beam starts now: the start point, or the recorded position when
// there is none.
Vec2 startOf(const Ref<GameObject>& startingPoint, Vec2 recorded);

// A copy of the tip's glow `fx` at `at`, beside the emitter (a child of the
// emitter's parent); empty without a template.
Ref<GameObject> spawnTipEffect(Component& emitter, const Ref<GameObject>& fx, Vec2 at);

// Shows or hides the drawn beam and enables or disables its killing box.
void show(const Beam& beam, bool enabled);

// Puts frame `index` of `frames` on the beam and advances the index,
// wrapping after the last; a beam without frames keeps its look.
void nextFrame(const Ref<LineRenderer>& lazer, const std::vector<std::string>& frames, std::int32_t& index);

// The killing box of a beam of `length` and `width` that starts at the
// collider's object and runs along its up. A beam of no length or width
// keeps a sliver of a box, so the physics never meets a box of no size.
void fitCollider(BoxCollider2D& collider, float width, float length);

// The first solid collider on the line from `from` to `to`. Triggers (coins,
// water, the level's safe area) do not stop a beam, nor do the emitter's own
// pieces (its housing, its beam); with `passOtherBeams` no beam at all does.
RaycastHit2D lineTest(const Component& emitter, Vec2 from, Vec2 to, bool passOtherBeams);

// What a beam does to what its line test found: a floor button is pressed,
// the ninja is pushed along the emitter's up, and while the beam is `deadly`
// a LaserTarget on the collider (or up its parents) hears of it
// (objects/LaserTarget.h).
void touch(const RaycastHit2D& hit, Component& emitter, bool deadly);

// The push of a beam on the ninja: a force for one physics step.
inline constexpr float kPush = 25;

}  // namespace lazerbeam
}  // namespace tarvolo
