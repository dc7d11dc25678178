/*
 * Turns a press into calls on the level select screen. A travel key wins over the destination: the
 * key is set and the trip starts at once, with no price shown.
 */
#include "worldmap/TravelButton.h"

#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {

void TravelButton::press() {
  LevelSelectUI* screen = levelSelectUI.get();
  if (!screen) {
    log::warn("TravelButton '{}': no level select screen to travel with", gameObject().name());
    return;
  }
  if (!travelKey.empty()) {
    // travelToLevel takes no argument, so the key must be handed over first.
    screen->setTravelDestination(travelKey);
    screen->travelToLevel();
    return;
  }
  screen->clickLevelDestination(destination);
  screen->displayCoinCost();
}

void TravelButton::reflect(TypeBuilder<TravelButton>& t) {
  t.field("levelSelectUI", &TravelButton::levelSelectUI)
      .field("destination", &TravelButton::destination)
      .field("travelKey", &TravelButton::travelKey)
      .op("press", &TravelButton::press);
}

TARVOLO_COMPONENT(TravelButton);

}  // namespace tarvolo
