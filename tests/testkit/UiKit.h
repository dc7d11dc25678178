#pragma once
// Finding UI on the screen as a player sees it: where an object of a canvas
// is drawn, in logical screen pixels (origin top left), so a test can press
// it with ScreenPointer.
#include <optional>

#include "platform/Engine.h"

namespace tarvolo::testkit {

// The centre of the object's rectangle on screen; empty when the object is
// not shown (inactive, or under no active canvas).
std::optional<Vec2> screenCenterOf(Engine& engine, GameObject& uiObject);

}  // namespace tarvolo::testkit
