/*
 * Destroys its own object from a routine begun in start(), so the component keeps no timer state.
 */
#include "level/EndExplosionEffect.h"

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void EndExplosionEffect::start() { startRoutine(removeSoon()); }

Routine EndExplosionEffect::removeSoon() {
  co_await wait(0.1f);
  engine().destroy(&gameObject());
}

TARVOLO_COMPONENT(EndExplosionEffect);

}  // namespace tarvolo
