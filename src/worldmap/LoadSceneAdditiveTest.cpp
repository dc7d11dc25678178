/*
 * Requests the current world's map scene as an additive load from awake, then polls the load once
 * a frame in a coroutine. A failed load leads to at most one further attempt, for the first map,
 * so the chain ends even when that scene fails too.
 */
#include "worldmap/LoadSceneAdditiveTest.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
constexpr const char* kFirstMap = "LevelSelect1";
}

void LoadSceneAdditiveTest::awake() { SetUpScene(); }

void LoadSceneAdditiveTest::SetUpScene() {
  int world = prefs().getInt(keys::CurrentWorld, 0);
  if (world == 0) {
    world = 1;
    prefs().setInt(keys::CurrentWorld, world);
  }
  LoadSceneAdditive("LevelSelect" + std::to_string(world));
}

// LevelSelect1 gets no fallback, because its fallback would be itself.
void LoadSceneAdditiveTest::LoadSceneAdditive(const std::string& sceneName) { load(sceneName, sceneName != kFirstMap); }

void LoadSceneAdditiveTest::load(const std::string& sceneName, bool fallBack) {
  // Overwritten by the fallback load, so mapSceneName() names the scene last asked for.
  mapScene_ = sceneName;
  startRoutine(waitForLoad(engine().scenes().loadSceneAsync(sceneName, LoadSceneMode::Additive), fallBack));
}

Routine LoadSceneAdditiveTest::waitForLoad(std::shared_ptr<SceneLoadOperation> op, bool fallBack) {
  while (!op->isDone()) co_await nextFrame();
  if (op->succeeded()) co_return;
  log::error("The world map '{}' did not load: {}", op->sceneName(), op->error());
  // The stored world stays as it is; the player still gets a map to stand on.
  if (fallBack) load(kFirstMap, false);
}

void LoadSceneAdditiveTest::reflect(TypeBuilder<LoadSceneAdditiveTest>& t) {
  t.op("SetUpScene", &LoadSceneAdditiveTest::SetUpScene);
}

TARVOLO_COMPONENT(LoadSceneAdditiveTest);

}  // namespace tarvolo
