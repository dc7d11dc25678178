#include "level/starFxController.h"

#include "platform/scene/Registry.h"

namespace tarvolo {

starFxController* starFxController::myStarFxController() { return nullptr; }
void starFxController::start() {}
void starFxController::update() {}
void starFxController::onDestroy() {}
void starFxController::reset() {}
void starFxController::reflect(TypeBuilder<starFxController>&) {}

TARVOLO_COMPONENT(starFxController);

}  // namespace tarvolo
