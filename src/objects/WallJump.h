#pragma once
// A wall the ninja clings to: on touch it slides down slowly (a quarter of
// its gravity, heavy drag, no spin) with dust at the hand against the wall,
// facing away from it; releasing the touch jumps it off, away from the
// wall. When the contact ends the ninja's body is back to normal.
#include "platform/Component.h"

namespace tarvolo {

class Rigidbody2D;
class Skull;

class WallJump : public Component {
 public:
  static constexpr float kSlideGravityScale = 0.25f;
  static constexpr float kSlideDrag = 2;
  static constexpr float kSlideAngularDrag = 5;
  // The ninja's body in flight, given back as it leaves the wall.
  static constexpr float kFlightGravityScale = 1;
  static constexpr float kFlightAngularDrag = 2.5f;
  static constexpr float kFlightDrag = 0;
  // A clinging ninja's speed into the wall (m/s): below any bounce.
  static constexpr float kPressIntoWall = 0.2f;

  bool playerOnWall = false;
  Ref<Skull> ourPlayerScript;
  Ref<Rigidbody2D> ourPlayerRb;
  bool rightWall = false;  // the wall is on the ninja's right
  Ref<GameObject> playerObj;

  void update() override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  void onCollisionExit2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<WallJump>& t);

 private:
  void cling(Skull& ninja, Rigidbody2D& body, const Collision2D& collision);
};

}  // namespace tarvolo
