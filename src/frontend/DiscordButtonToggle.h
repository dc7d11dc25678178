#pragma once
// The way to the game's community chat, offered once level 20 has been won:
// when it starts, its object shows only if level 20's regular star record
// holds more than 0. The link itself is the settings page's
// goDiscordChanngel, which opens the game's one fixed invitation address.
#include "platform/Component.h"

namespace tarvolo {

class DiscordButtonToggle : public Component {
 public:
  static constexpr int kLevel = 20;

  void start() override;

  static void reflect(TypeBuilder<DiscordButtonToggle>& t);
};

}  // namespace tarvolo
