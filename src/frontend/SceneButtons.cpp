/*
 * Lets a button switch itself off and start the load of another scene. The two components do not
 * know each other: a button that needs both effects has to call both operations.
 */
#include "frontend/SceneButtons.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Selectable.h"

namespace tarvolo {

void LoadScene::deactivateAfterPress() {
  Selectable* button = gameObject().getComponent<Selectable>();
  if (!button) {
    log::warn("LoadScene on '{}': no button to switch off", gameObject().name());
    return;
  }
  // Nothing here switches it on again; the button stays off for as long as this object lives.
  button->interactable = false;
}

void LoadScene::reflect(TypeBuilder<LoadScene>& t) { t.op("deactivateAfterPress", &LoadScene::deactivateAfterPress); }

void ChangeScene::GoToScene(std::string name) {
  if (name.empty()) {
    log::warn("ChangeScene on '{}': no scene named", gameObject().name());
    return;
  }
  // The load is asynchronous, so the present scene can go on running, and taking presses, after
  // this call returns.
  engine().scenes().loadSceneAsync(name, LoadSceneMode::Single);
}

void ChangeScene::goToScene() { GoToScene(sceneName); }

void ChangeScene::reflect(TypeBuilder<ChangeScene>& t) {
  t.field("sceneName", &ChangeScene::sceneName)
      .op("GoToScene", &ChangeScene::GoToScene)
      .op("goToScene", &ChangeScene::goToScene);
}

TARVOLO_COMPONENT(LoadScene);
TARVOLO_COMPONENT(ChangeScene);

}  // namespace tarvolo
