/*
 * Looks the advert manager up by scene object name on each call, caching nothing, so a caller must
 * test the returned pointer for null.
 */
#include "progress/AdvertOffers.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tarvolo {

AdvertOffers* findAdvertOffers(Engine& engine) {
  GameObject* holder = engine.find("AdManager");
  AdvertOffers* offers = holder ? holder->getComponent<AdvertOffers>() : nullptr;
  if (!offers) log::warn("no advert manager on \"AdManager\"; the advert is not offered");
  return offers;
}

}  // namespace tarvolo
