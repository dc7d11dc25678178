/*
 * Schedules the owning object's removal once, at start, so the lifetime has to be set before then.
 */
#include "ninja/EffectLifetime.h"

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void EffectLifetime::start() { engine().destroy(&gameObject(), lifetime); }

void EffectLifetime::reflect(TypeBuilder<EffectLifetime>& t) { t.field("lifetime", &EffectLifetime::lifetime); }

TARVOLO_COMPONENT(EffectLifetime);

}  // namespace tarvolo
