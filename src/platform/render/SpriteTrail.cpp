/*
 * Leaves fading copies of sprites behind a moving object. lateUpdate drops expired ghosts and,
 * when one is due, has capture() record the pose, colour and sorting of each active sprite; draw()
 * then works from those records, so a ghost stays put when its sprite moves, changes or goes away.
 * Lifetime, colours and blend are not recorded: they come from the active preset on each frame, so
 * switching presets also changes ghosts already left behind.
 */
#include "platform/render/SpriteTrail.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderFields.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo {

void SpriteTrailPreset::reflect(FieldList<SpriteTrailPreset>& f) {
  f.field("name", &SpriteTrailPreset::name)
      .field("spawnInterval", &SpriteTrailPreset::spawnInterval)
      .field("ghostLifetime", &SpriteTrailPreset::ghostLifetime)
      .field("startColor", &SpriteTrailPreset::startColor)
      .field("endColor", &SpriteTrailPreset::endColor)
      .field("maxGhosts", &SpriteTrailPreset::maxGhosts)
      .field("blend", &SpriteTrailPreset::blend);
}

// Leaves lastSpawn_ alone, so switching off and on again within spawnInterval does not add an
// extra ghost.
void SpriteTrail::enableTrail() { trailEnabled = true; }
void SpriteTrail::disableTrail() { trailEnabled = false; }

bool SpriteTrail::setPreset(const std::string& name) {
  for (const auto& p : presets) {
    if (p.name == name) {
      preset = name;
      return true;
    }
  }
  // The preset in use stays as it was.
  log::warn("SpriteTrail on '{}' has no preset '{}'", gameObject().name(), name);
  return false;
}

const SpriteTrailPreset& SpriteTrail::activePreset() const {
  static const SpriteTrailPreset kDefault;
  for (const auto& p : presets) {
    // Of two presets with one name the first is used. The reference points into `presets`, so it
    // must not be kept across a change to that list.
    if (p.name == preset) return p;
  }
  return presets.empty() ? kDefault : presets.front();
}

void SpriteTrail::capture(double now) {
  for (SpriteRenderer* r : gameObject().getComponentsInChildren<SpriteRenderer>()) {
    if (!r->isActiveAndEnabled() || r->sprite.empty()) continue;
    Ghost g;
    g.sprite = r->sprite;
    g.color = r->color;
    g.layer = r->sortingLayerName;
    g.order = r->sortingOrder - 1;  // just behind its sprite
    g.born = now;
    g.pose = r->pose();
    ghosts_.push_back(std::move(g));
  }
  // The limit counts single sprites, not captures: maxGhosts 12 allows 48 ghosts, which an object
  // with three sprites fills in 16 captures. The oldest are at the front and go first.
  const int limit = std::max(1, activePreset().maxGhosts) * 4;
  if (static_cast<int>(ghosts_.size()) > limit) ghosts_.erase(ghosts_.begin(), ghosts_.end() - limit);
}

void SpriteTrail::lateUpdate() {
  const SpriteTrailPreset& p = activePreset();
  const double now = engine().time().time();
  std::erase_if(ghosts_, [&](const Ghost& g) { return now - g.born >= p.ghostLifetime; });
  if (trailEnabled && now - lastSpawn_ >= p.spawnInterval) {
    // Set to now rather than moved on by one interval, so a slow frame yields one capture and no
    // burst to catch up. The very low starting value makes the first enabled frame capture at
    // once.
    lastSpawn_ = now;
    capture(now);
  }
}

void SpriteTrail::draw(DrawContext& ctx) {
  if (!ctx.hasView() || ghosts_.empty()) return;
  const SpriteTrailPreset& p = activePreset();
  const double now = engine().time().time();
  for (const Ghost& g : ghosts_) {
    const SpriteInfo* info = ctx.sprite(g.sprite);
    if (!info) continue;
    // The lower bound avoids dividing by a lifetime of zero. With the default preset, a ghost aged
    // 0.15 of 0.3 seconds is at 0.5, where alpha is 0.3 times the sprite's own.
    const float f = mathf::clamp01(static_cast<float>((now - g.born) / std::max(1e-3f, p.ghostLifetime)));
    Color fade = Color::lerp(p.startColor, p.endColor, f);
    Color c{g.color.r * fade.r, g.color.g * fade.g, g.color.b * fade.b, g.color.a * fade.a};
    if (c.a <= 0) continue;
    Vec2 w[4];
    if (!g.pose.corners(*info, w)) continue;
    QuadCorners q{ctx.toScreen(w[0]), ctx.toScreen(w[1]), ctx.toScreen(w[2]), ctx.toScreen(w[3])};
    // Sorted by the layer and order captured with the ghost, not by those of the trail component.
    ctx.quad(ctx.keyWith(g.layer, g.order), info, q, c, {0, 0}, {1, 1}, p.blend);
  }
}

void SpriteTrail::reflect(TypeBuilder<SpriteTrail>& t) {
  t.field("trailEnabled", &SpriteTrail::trailEnabled)
      .field("presets", &SpriteTrail::presets)
      .field("preset", &SpriteTrail::preset)
      .op("enableTrail", &SpriteTrail::enableTrail)
      .op("disableTrail", &SpriteTrail::disableTrail);
}

TARVOLO_COMPONENT(SpriteTrail);

}  // namespace tarvolo
