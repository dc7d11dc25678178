#pragma once
// The four ninja types. Each has its own tree of abilities; the type's name
// starts the store key of every ability of its tree ("basicDblJump").
#include <array>
#include <string>
#include <vector>

#include "platform/scene/Registry.h"

namespace tarvolo {

enum class ninjaType { basic = 0, samurai = 1, oldman = 2, cyber = 3 };
TARVOLO_ENUM_NAMES(ninjaType, "basic", "samurai", "oldman", "cyber");

inline constexpr std::array<ninjaType, 4> kNinjaTypes{ninjaType::basic, ninjaType::samurai, ninjaType::oldman,
                                                      ninjaType::cyber};

// "basic", "samurai", "oldman" or "cyber".
inline std::string ninjaTypeName(ninjaType type) {
  switch (type) {
    case ninjaType::samurai: return "samurai";
    case ninjaType::oldman: return "oldman";
    case ninjaType::cyber: return "cyber";
    case ninjaType::basic: break;
  }
  return "basic";
}

}  // namespace tarvolo
