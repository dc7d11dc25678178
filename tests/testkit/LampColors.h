#pragma once
// The colours a power lamp shows: pure green when its piece is on, pure red
// when it is off.
#include "platform/Math.h"

namespace tarvolo::testkit {

inline constexpr Color kLampGreen{0, 1, 0, 1};
inline constexpr Color kLampRed{1, 0, 0, 1};

}  // namespace tarvolo::testkit
