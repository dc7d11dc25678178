/*
 * Settles at awake which copy of this component stays, then builds the two overlays under the
 * survivor's transform. The order matters: the search for another copy comes first, so a duplicate
 * leaves before it is kept across scenes or builds anything. An overlay that could not be built
 * leaves its accessor null.
 */
#include "frontend/PlatformOverlays.h"

#include "frontend/HouseAdvertOverlay.h"
#include "frontend/ShareConfirmOverlay.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void PlatformOverlays::awake() {
  for (PlatformOverlays* other : engine().findObjectsOfType<PlatformOverlays>()) {
    // A copy already marked as duplicate does not count, otherwise the one meant to stay could
    // take it for the first and remove itself too.
    if (other != this && !other->duplicate_) {
      // The services take one presenter each; the first overlays stay.
      log::info("PlatformOverlays: '{}' is a second copy and removes itself", gameObject().name());
      duplicate_ = true;
      engine().destroy(&gameObject());
      return;
    }
  }
  engine().dontDestroyOnLoad(&gameObject());
  advert_.reset(build<HouseAdvertOverlay>(advertTemplate, "HouseAdvertOverlay"));
  share_.reset(build<ShareConfirmOverlay>(shareTemplate, "ShareConfirmOverlay"));
}

template <typename T>
T* PlatformOverlays::build(const std::string& templateName, const char* typeName) {
  GameObject* proto = engine().findTemplate(templateName);
  if (!proto) return nullptr;  // logged by the loader
  GameObject* copy = engine().instantiate(*proto, &transform());
  T* overlay = copy->getComponent<T>();
  // The instantiated object stays as a child even then; only the returned pointer is null.
  if (!overlay) log::error("PlatformOverlays: template '{}' has no {}", templateName, typeName);
  return overlay;
}

void PlatformOverlays::reflect(TypeBuilder<PlatformOverlays>& t) {
  t.field("advertTemplate", &PlatformOverlays::advertTemplate).field("shareTemplate", &PlatformOverlays::shareTemplate);
}

TARVOLO_COMPONENT(PlatformOverlays);

}  // namespace tarvolo
