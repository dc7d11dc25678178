#pragma once
// The ninja's poses (its animation states), spelled once as the data and
// the sprite animator spell them. Skull::animState holds one of these.
#include <array>

namespace tarvolo::pose {

inline constexpr const char Pounce[] = "POUNCE";
inline constexpr const char Crouch[] = "CROUCH";
inline constexpr const char Stand[] = "STAND";
inline constexpr const char SlideRight[] = "SLIDERIGHT";
inline constexpr const char SlideLeft[] = "SLIDELEFT";
inline constexpr const char RopeSwing[] = "ROPESWING";
inline constexpr const char Flip[] = "FLIP";
inline constexpr const char Swim[] = "SWIM";
inline constexpr const char JumpHigh[] = "JUMPHIGH";
inline constexpr const char JumpUpTrajectory[] = "JUMPUPTRAJ";
inline constexpr const char Disappear[] = "DISAPPEAR";
inline constexpr const char Hurt[] = "HURT";
inline constexpr const char WallRight[] = "WALLRIGHT";
inline constexpr const char WallLeft[] = "WALLLEFT";
inline constexpr const char Climb[] = "CLIMB";

// The poses with a boolean of the same name on the sprite animator
// (SLIDELEFT and WALLLEFT have none).
inline constexpr std::array<const char*, 13> kAnimatorBooleans = {
    Pounce, Crouch, Stand, SlideRight, RopeSwing, Flip, Swim, JumpHigh, JumpUpTrajectory, Disappear, Hurt, WallRight, Climb};

// The sprite animator's swim-stroke trigger, fired by the water moves.
inline constexpr const char SwimStrokeTrigger[] = "SWIM2";

}  // namespace tarvolo::pose
