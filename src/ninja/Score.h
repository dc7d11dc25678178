#pragma once
// On the ninja: turns contacts with scoring kinds of objects into tricks.
// A contact of the ninja's body with a tagged object (while the ninja is
// alive), or the ninja entering a water or barrel area, scores the table's
// points under the trick's name and plays its sound; the level controller
// counts each object at most once per combo.
#include "platform/Component.h"

namespace tarvolo {

class GameController;
class Skull;
class SoundManager;

class Score : public Component {
 public:
  Ref<Skull> ourSkull;                  // the ninja on this object
  Ref<GameController> gameController;  // found at start
  Ref<SoundManager> soundManager;      // found at start

  void start() override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  void onTriggerEnter2D(Collider2D& other) override;

  static void reflect(TypeBuilder<Score>& t);

 private:
  void score(float points, GameObject& other, const char* trick);
  float velocityX() const;
  void findCollaborators();
};

}  // namespace tarvolo
