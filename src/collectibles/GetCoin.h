#pragma once
// One coin of a level, a child of the level's "CoinsHolder". The ninja
// touching its trigger area takes it: the holder remembers it and pays one
// coin. With the coin magnet on, the area is wider and the coin first flies
// to the ninja, bursts, and comes back as a ghost at its starting place.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Animator;
class CircleCollider2D;
class MasterCoinHolder;
class ParticleEmitter;
class SpriteRenderer;

class GetCoin : public Component {
 public:
  static constexpr float kPlainRadius = 0.45f;
  static constexpr float kMagnetRadius = 1.5f;
  static constexpr float kArrivalDistance = 0.1f;  // a flying coin is taken this close to its target
  static constexpr float kReappearSeconds = 4;
  // A coin taken in an earlier play: pale and see-through.
  static constexpr Color kGhostColor{118.0f / 255.0f, 118.0f / 255.0f, 118.0f / 255.0f, 100.0f / 255.0f};

  std::int32_t coinNum = 0;        // the coin's slot, 1 to 5
  Ref<GameObject> coinExplosionVFX;  // burst when a magnetised coin reaches the ninja
  Ref<GameObject> coinHitVFX;        // burst on a plain pickup
  Vec2 initialPosition{};
  bool isMagnetic = false;
  bool magnetizeToPlayer = false;
  Ref<GameObject> ourPlayerObj;
  float lerpTime = 0;
  float lerpSpeed = 2;
  Vec2 lerpEndPos{};

  void awake() override;
  void onEnable() override;
  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;

  void makeMagnetic();
  void removeMagnetic();
  void coinExplosion();
  Routine reactivateCoin();

  // A coin already taken in an earlier play: ghost colour, no trigger area,
  // no sparkles. It can no longer be taken.
  void showAsGhost();
  // Whether the ninja can still take it (its trigger area is on).
  bool available() const;

  static void reflect(TypeBuilder<GetCoin>& t);

 private:
  void findParts();
  void setTriggerEnabled(bool on);
  void collect();

  Ref<CircleCollider2D> trigger_;
  Ref<SpriteRenderer> sprite_;
  Ref<ParticleEmitter> sparkles_;
  Ref<Animator> animator_;
};

}  // namespace tarvolo
