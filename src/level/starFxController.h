#pragma once
// The result screen's star reveal: shows the earned stars one by one, one
// every `delay` seconds, each with a chime.
#include <cstdint>
#include <vector>

#include "platform/Component.h"

namespace tarvolo {

class Engine;

class SoundManager;

class starFxController : public Component {
 public:
  Ref<SoundManager> soundManager;
  std::vector<Ref<GameObject>> starFX;  // the three star objects
  std::int32_t ea = 0;                  // stars to reveal
  std::int32_t currentEa = 0;           // stars shown so far
  float delay = 0.5f;
  float currentDelay = 0;
  bool isEnd = false;
  int idStar = 0;  // kept for the data; not used

  // The last reveal created.
  static starFxController* myStarFxController(const Engine& engine);

  void awake() override;
  void start() override;
  void update() override;
  void onDestroy() override;
  // Hides the stars and starts the reveal over.
  void reset();

  static void reflect(TypeBuilder<starFxController>& t);
};

}  // namespace tarvolo
