#pragma once
// A keyboard aid: one key switches a sprite trail on, another switches it
// off (no effect on phones, which have neither key).
#include "platform/Component.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

TARVOLO_ENUM_NAMES(Key, "escape", "back", "space")

class SpriteTrail;

class EnableTrailOnKeyDown : public Component {
 public:
  Key m_EnableKey = Key::Space;
  Key m_DisableKey = Key::Escape;
  Ref<SpriteTrail> m_Trail;

  void update() override;

  static void reflect(TypeBuilder<EnableTrailOnKeyDown>& t);
};

}  // namespace tarvolo
