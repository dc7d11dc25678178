#pragma once
// The shop's sounds, played by the game's sound manager (the SoundManager on
// "PersistentSoundManager", or the live instance). The sound manager sits in
// the audio folder, which reads the saved keys of this one, so the shop names
// the sound operation instead of including it; kShopSounds lists every name
// it uses, and a test checks each against the sound manager's operations.
#include <array>

namespace tarvolo {

class Engine;

inline constexpr std::array<const char*, 8> kShopSounds = {
    "getRingError", "openShop", "getCalendarReward", "buttonPress",
    "claimAchievement", "tapButton", "askGoToShop", "tabSelect"};

// Plays the named sound; without a sound manager (a test, a broken scene) nothing plays.
void playShopSound(Engine& engine, const char* sound);

}  // namespace tarvolo
