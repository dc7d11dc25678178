#pragma once
// The power lamp of a switchable piece: pure green when on, pure red when
// off, hidden when no button drives the piece.
#include <string>

#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo::powerlamp {

inline void tint(SpriteRenderer* lamp, bool on) {
  if (lamp) lamp->color = on ? Color{0, 1, 0, 1} : Color{1, 0, 0, 1};
}

// The sprite on the child object "EnergyOnOffSprite", or null.
inline SpriteRenderer* findOn(const GameObject& piece) {
  Transform* child = piece.transform().find("EnergyOnOffSprite");
  return child ? child->gameObject().getComponent<SpriteRenderer>() : nullptr;
}

}  // namespace tarvolo::powerlamp
