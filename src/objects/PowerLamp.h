#pragma once
// The power lamp of a switchable piece that finds its own: the sprite on its
// child object "EnergyOnOffSprite". (The lamp's colours and its hiding are
// the switchable contract's, objects/IcanUseButton.h.)
#include <string_view>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo::powerlamp {

inline constexpr const char kLampName[] = "EnergyOnOffSprite";

// The lamp sprite of `piece`, or null with a log line naming the piece:
// the piece works on, only its power state is not shown.
inline SpriteRenderer* findOn(const GameObject& piece, std::string_view kind) {
  Transform* child = piece.transform().find(kLampName);
  SpriteRenderer* lamp = child ? child->gameObject().getComponent<SpriteRenderer>() : nullptr;
  if (!lamp) log::warn("{} '{}': no '{}' sprite; the power state is not shown", kind, piece.name(), kLampName);
  return lamp;
}

}  // namespace tarvolo::powerlamp
