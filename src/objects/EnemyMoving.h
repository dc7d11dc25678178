#pragma once
// Shuttles an enemy back and forth between two markers, one leg every
// `duration` seconds, and turns its sprite to face the way it moves.
#include "platform/Component.h"

namespace tarvolo {

class Rigidbody2D;
class SpriteRenderer;

class EnemyMoving : public Component {
 public:
  Ref<GameObject> platformStartPos;
  Ref<GameObject> platformEndPos;
  Ref<GameObject> platform;  // the moved enemy
  Ref<Rigidbody2D> rigid2D;  // the moved enemy's body, found at start
  Ref<SpriteRenderer> ourPlayerSprite;
  float duration = 2;
  bool returning = false;
  float elapsedTime = 0;

  void start() override;
  void update() override;
  void checkElapTimeDuration();
  // Endless: every 0.1 seconds, mirrored while moving right.
  Routine flipSprite();

  static void reflect(TypeBuilder<EnemyMoving>& t);

 private:
  void moveFrame();
};

}  // namespace tarvolo
