#pragma once
// Afterimages of a moving sprite: while enabled, copies of the sprites of
// this object and its children are left behind every spawnInterval and fade
// from startColor to endColor over ghostLifetime. Presets name complete
// looks; the game switches between them (a plain trail, the cyber dash).
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo {

struct SpriteTrailPreset {
  std::string name;
  float spawnInterval = 0.05f;  // seconds between afterimages
  float ghostLifetime = 0.3f;
  Color startColor{1, 1, 1, 0.6f};  // multiplies the sprite's own colour
  Color endColor{1, 1, 1, 0};
  int maxGhosts = 12;
  BlendMode blend = BlendMode::Alpha;
  static void reflect(FieldList<SpriteTrailPreset>& f);
};

class SpriteTrail : public Drawable {
 public:
  bool trailEnabled = false;
  std::vector<SpriteTrailPreset> presets;
  std::string preset;  // name of the preset in use; empty: the first

  void enableTrail();
  void disableTrail();  // stops new afterimages; the old ones fade out
  // Switches the look; false (logged) for an unknown name.
  bool setPreset(const std::string& name);
  const SpriteTrailPreset& activePreset() const;
  int ghostCount() const { return static_cast<int>(ghosts_.size()); }

  void lateUpdate() override;
  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<SpriteTrail>& t);

 private:
  struct Ghost {
    std::string sprite;
    SpritePose pose;
    Color color;
    std::string layer;
    int order = 0;
    double born = 0;
  };
  void capture(double now);
  std::vector<Ghost> ghosts_;
  double lastSpawn_ = -1e9;
};

}  // namespace tarvolo
