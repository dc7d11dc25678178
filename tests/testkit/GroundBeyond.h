#pragma once
// The ground a level draws past its walls, so that a camera at its limit
// shows ground there: decor the ninja never reaches, left out of the checks
// that every piece stands within the camera's reach.
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace tarvolo::testkit {

inline bool isGroundBeyondTheWalls(const GameObject& o) {
  for (const GameObject* g = &o; g; g = g->transform().parent() ? &g->transform().parent()->gameObject() : nullptr) {
    if (g->name().starts_with("GroundBeyond")) return true;
  }
  return false;
}

}  // namespace tarvolo::testkit
