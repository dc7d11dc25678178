#pragma once
// Shows or hides a referenced object that may be missing: a scene whose
// data leaves a look out still runs, only that look is not shown.
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/ui/Image.h"

#include <string>

namespace tarvolo {

inline void show(const Ref<GameObject>& o, bool visible) {
  if (GameObject* g = o.get(); g && g->activeSelf() != visible) g->setActive(visible);
}

// Gives a referenced picture a sprite, if the picture is there.
inline void setPicture(const Ref<Image>& image, const std::string& sprite) {
  if (Image* i = image.get()) i->setSprite(sprite);
}

}  // namespace tarvolo
