#pragma once
// The scenes the game moves between by name.
namespace tarvolo::scenes {

inline constexpr const char kLevelPlay[] = "Main";            // every level is played inside it
inline constexpr const char kLevelSelect[] = "OverWorldUI";   // the map and its windows

}  // namespace tarvolo::scenes
