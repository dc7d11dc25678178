#pragma once
// The tags of the game's objects, spelled once as the data spells them.
// Code compares tags through these constants; the names test checks that
// every tag in the data is one of kAll.
#include <array>
#include <string_view>

namespace tarvolo::tags {

// The engine's own: objects without a tag, and the camera the level uses.
inline constexpr const char Untagged[] = "Untagged";
inline constexpr const char MainCamera[] = "MainCamera";

inline constexpr const char Map[] = "Map";
inline constexpr const char Skull[] = "Skull";
inline constexpr const char Ground[] = "Ground";
inline constexpr const char Stone[] = "Stone";
inline constexpr const char Wood[] = "Wood";
inline constexpr const char WoodBox[] = "WoodBox";
inline constexpr const char Glass[] = "Glass";
inline constexpr const char Bounce[] = "Bounce";
inline constexpr const char OutOfMap[] = "OutOfMap";
inline constexpr const char TNT[] = "TNT";
inline constexpr const char InstantDeath[] = "InstantDeath";
inline constexpr const char Bubble[] = "Bubble";
inline constexpr const char Lazer[] = "Lazer";
inline constexpr const char Boulder[] = "Boulder";
inline constexpr const char Spinner[] = "Spinner";
inline constexpr const char SpinnerWood[] = "SpinnerWood";
inline constexpr const char SmallPlanet[] = "SmallPlanet";
inline constexpr const char BigPlanet[] = "BigPlanet";
inline constexpr const char Button[] = "Button";
inline constexpr const char MovingPlatformLeftRight[] = "MovingPlatformLeftRight";
inline constexpr const char MovingPlatformJumpUp[] = "MovingPlatformJumpUp";
inline constexpr const char Door[] = "Door";
inline constexpr const char Rope[] = "Rope";
inline constexpr const char WallJump[] = "WallJump";
inline constexpr const char Water[] = "Water";
inline constexpr const char Barrel[] = "Barrel";
inline constexpr const char Station[] = "Station";
inline constexpr const char Enemy[] = "Enemy";
// The ninja's shield, a child of the ninja: rings, the scroll and the goal
// line take its touch as the ninja's.
inline constexpr const char Shield[] = "Shield";

inline constexpr std::array<std::string_view, 31> kAll = {
    Untagged, MainCamera, Map, Skull, Ground, Stone, Wood, WoodBox, Glass, Bounce,
    OutOfMap, TNT, InstantDeath, Bubble, Lazer, Boulder, Spinner, SpinnerWood, SmallPlanet, BigPlanet,
    Button, MovingPlatformLeftRight, MovingPlatformJumpUp, Door, Rope, WallJump, Water, Barrel, Station,
    Enemy, Shield};

constexpr bool isKnown(std::string_view tag) {
  for (std::string_view t : kAll) {
    if (t == tag) return true;
  }
  return false;
}

}  // namespace tarvolo::tags
