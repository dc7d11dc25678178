#pragma once
// Shows or hides a referenced object that may be missing: a scene whose
// data leaves a look out still runs, only that look is not shown.
#include "platform/GameObject.h"
#include "platform/Ref.h"

namespace tarvolo {

inline void show(const Ref<GameObject>& o, bool visible) {
  if (GameObject* g = o.get(); g && g->activeSelf() != visible) g->setActive(visible);
}

}  // namespace tarvolo
