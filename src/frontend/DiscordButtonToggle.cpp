/*
 * Shows or hides its own object once, at start, by the stored star record; a win after that
 * changes nothing until start runs again.
 */
#include "frontend/DiscordButtonToggle.h"

#include "platform/GameObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

void DiscordButtonToggle::start() {
  const bool won = prefs().getInt(keys::levelStars(kLevel, keys::StarFamily::Regular)) > 0;
  gameObject().setActive(won);
}

void DiscordButtonToggle::reflect(TypeBuilder<DiscordButtonToggle>&) {}

TARVOLO_COMPONENT(DiscordButtonToggle);

}  // namespace tarvolo
