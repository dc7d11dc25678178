/*
 * Runs an endless blink routine, started by onEnable(), that swaps the eye sprite between closed
 * and open. The equipped type is read from the preference store at each swap, so a change of ninja
 * shows at the next blink. The sound methods pass on to the sound manager and are silent when
 * there is none.
 */
#include "ninja/PlayerBlink.h"

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
constexpr float kClosedSeconds = 0.2f;
}  // namespace

void PlayerBlink::onEnable() {
  if (!ninjaEyes) ninjaEyes = gameObject().getComponent<SpriteRenderer>();
  startRoutine(blinking());
  if (oldManEquipped()) {
    showEyes(oldManEyesOpen);
  } else if (prefs().getInt(keys::CyberNinjaSkinEquipped) != 1) {
    showEyes(playerEyesOpen);  // the cyber ninja keeps the eyes it has
  }
}

void PlayerBlink::start() { soundManager = SoundManager::Instance(engine()); }

Routine PlayerBlink::blinking() {
  for (;;) {
    co_await wait(static_cast<float>(engine().random().range(2, 5)));  // 2, 3 or 4 whole seconds
    showClosedEyes();
    co_await wait(kClosedSeconds);
    showOpenEyes();
  }
}

bool PlayerBlink::oldManEquipped() const { return prefs().getInt(keys::OldManSkinEquipped) == 1; }

// An empty sprite name leaves the current eyes in place.
void PlayerBlink::showEyes(const std::string& sprite) {
  if (SpriteRenderer* eyes = ninjaEyes.get(); eyes && !sprite.empty()) eyes->setSprite(sprite);
}

void PlayerBlink::showOpenEyes() { showEyes(oldManEquipped() ? oldManEyesOpen : playerEyesOpen); }
void PlayerBlink::showClosedEyes() { showEyes(oldManEquipped() ? oldManEyesClosed : playerEyesClosed); }

// Relies on the running blink routine to open the eyes again. Called just after a 4 second wait
// began, it leaves them closed for that wait and the 0.2 seconds after it; called during a blink,
// for 0.2 seconds at most.
void PlayerBlink::refreshBlinkSkin() { showClosedEyes(); }

// Looks again if start() found no manager or has not run yet, so a sound asked for early can still
// play.
SoundManager* PlayerBlink::sounds() {
  if (!soundManager) soundManager = SoundManager::Instance(engine());
  return soundManager.get();
}

void PlayerBlink::flipSfx() {
  if (SoundManager* s = sounds()) s->flip();
}
void PlayerBlink::footstepa() {
  if (SoundManager* s = sounds()) s->footStepA();
}
void PlayerBlink::footstepb() {
  if (SoundManager* s = sounds()) s->footStepB();
}

void PlayerBlink::reflect(TypeBuilder<PlayerBlink>& t) {
  t.field("ninjaEyes", &PlayerBlink::ninjaEyes)
      .field("playerEyesOpen", &PlayerBlink::playerEyesOpen)
      .field("playerEyesClosed", &PlayerBlink::playerEyesClosed)
      .field("oldManEyesOpen", &PlayerBlink::oldManEyesOpen)
      .field("oldManEyesClosed", &PlayerBlink::oldManEyesClosed)
      .op("refreshBlinkSkin", &PlayerBlink::refreshBlinkSkin)
      .op("flipSfx", &PlayerBlink::flipSfx)
      .op("footstepa", &PlayerBlink::footstepa)
      .op("footstepb", &PlayerBlink::footstepb);
}

TARVOLO_COMPONENT(PlayerBlink);

}  // namespace tarvolo
