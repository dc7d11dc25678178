/*
 * Carries scenes through their life: the loader builds objects detached, finish() joins them to a
 * new scene record, and they are destroyed on unload or before a single load opens. Asynchronous
 * requests wait in pending_, where advanceLoads moves just the front one by one stage per call, so
 * they are handled in the order asked for. loadSceneNow runs the same two steps at once, ahead of
 * whatever is queued. Listeners are called once scenes_ and active_ already hold the new state.
 */
#include "platform/scene/SceneManager.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

SceneManager::SceneManager(Engine& engine) : engine_(engine), loader_(engine) {
  persistent_ = std::make_unique<Scene>();
  persistent_->name = "DontDestroyOnLoad";
  // The persistent scene takes handle 1 and stays out of scenes_, so findScene, openScenes and
  // closing pass it by; "Untitled" gets handle 2.
  persistent_->handle = nextHandle_++;
  persistent_->isLoaded = true;
  persistent_->persistent = true;
  active_ = open("Untitled");  // objects made before any load land here
}

SceneManager::~SceneManager() = default;

Scene* SceneManager::open(const std::string& name) {
  auto s = std::make_unique<Scene>();
  s->name = name;
  s->handle = nextHandle_++;
  s->isLoaded = true;
  scenes_.push_back(std::move(s));
  return scenes_.back().get();
}

std::shared_ptr<SceneLoadOperation> SceneManager::loadSceneAsync(const std::string& name, LoadSceneMode mode) {
  auto op = std::make_shared<SceneLoadOperation>();
  op->name_ = name;
  op->mode_ = mode;
  pending_.push_back(op);
  return op;
}

// With A and B queued together, four calls build A, open A, build B and open B. A failed build
// ends its request in one call.
void SceneManager::advanceLoads() {
  if (pending_.empty()) return;
  auto op = pending_.front();
  if (op->stage_ == SceneLoadOperation::Stage::Requested) {
    std::string error;
    if (!loader_.buildScene(op->name_, op->roots_, error)) {
      op->error_ = error;
      op->stage_ = SceneLoadOperation::Stage::Done;
      log::error("Scene '{}' did not load: {}", op->name_, error);
      pending_.erase(pending_.begin());
      return;
    }
    op->stage_ = SceneLoadOperation::Stage::Built;
    return;
  }
  // Off the queue before listeners run, so isLoading() no longer counts this load; the local op
  // keeps it alive.
  pending_.erase(pending_.begin());
  finish(*op);
}

void SceneManager::finish(SceneLoadOperation& op) {
  if (op.mode_ == LoadSceneMode::Single) {
    closeAllButPersistent();
    // What comes next plays the same however it was reached: its fixed
    // steps fall on the same frames and it gets a physics world of its own.
    engine_.time().restartFixedSteps();
    engine_.physics().restartIfEmpty();
  }
  Scene* scene = open(op.name_);
  for (GameObject* root : op.roots_) engine_.activateHierarchy(*root, scene);
  op.roots_.clear();
  op.stage_ = SceneLoadOperation::Stage::Done;
  log::info("Scene '{}' loaded ({})", op.name_, op.mode_ == LoadSceneMode::Single ? "single" : "additive");
  // An additive load takes over only when nothing is active. Active-changed listeners run before
  // the loaded ones, and after a single load their previous is null, since the old scenes are
  // gone.
  if (op.mode_ == LoadSceneMode::Single || !active_) changeActive(scene);
  auto listeners = listeners_;  // a callback may subscribe or leave
  for (auto& l : listeners) {
    // Looks the id up in the live list, so when listener 1 removes listener 2 during the round, 2
    // is not called. One added meanwhile waits for the next load.
    if (l.loaded && std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; })) l.loaded(*scene, op.mode_);
  }
}

bool SceneManager::loadSceneNow(const std::string& name, LoadSceneMode mode, std::string* error) {
  SceneLoadOperation op;
  op.name_ = name;
  op.mode_ = mode;
  std::string why;
  if (!loader_.buildScene(name, op.roots_, why)) {
    log::error("Scene '{}' did not load: {}", name, why);
    if (error) *error = why;
    return false;
  }
  finish(op);
  return true;
}

void SceneManager::closeAllButPersistent() {
  for (auto& s : scenes_) {
    for (GameObject* root : rootObjects(*s)) engine_.destroyImmediate(root);
    s->isLoaded = false;
  }
  // Scene records stay until the engine frees their objects; drop them now.
  scenes_.clear();
  active_ = nullptr;
}

bool SceneManager::unloadScene(const std::string& name) {
  Scene* s = findScene(name);
  if (!s) {
    log::warn("Cannot unload scene '{}': it is not open", name);
    return false;
  }
  for (GameObject* root : rootObjects(*s)) engine_.destroyImmediate(root);
  s->isLoaded = false;
  bool wasActive = active_ == s;
  std::erase_if(scenes_, [s](const auto& p) { return p.get() == s; });
  if (wasActive) {
    // Cleared first because the old record was just freed, so listeners get a null previous. With
    // no scene left, active_ stays null and no listener is told.
    active_ = nullptr;
    if (!scenes_.empty()) changeActive(scenes_.front().get());
  }
  return true;
}

bool SceneManager::setActiveScene(Scene* scene) {
  if (!scene || !scene->isLoaded || scene->persistent) return false;
  changeActive(scene);
  return true;
}

void SceneManager::changeActive(Scene* next) {
  Scene* previous = active_;
  active_ = next;
  if (previous == next) return;
  auto listeners = listeners_;
  for (auto& l : listeners) {
    if (l.activeChanged && std::any_of(listeners_.begin(), listeners_.end(), [&](const Listener& x) { return x.id == l.id; })) l.activeChanged(previous, *next);
  }
}

// Names may repeat; the one opened first wins. The isLoaded test matters while
// closeAllButPersistent is still destroying objects, when closed records remain in the list.
Scene* SceneManager::findScene(const std::string& name) const {
  for (const auto& s : scenes_) {
    if (s->name == name && s->isLoaded) return s.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneManager::openScenes() const {
  std::vector<Scene*> out;
  for (const auto& s : scenes_) out.push_back(s.get());
  return out;
}

std::vector<GameObject*> SceneManager::rootObjects(const Scene& scene) const {
  std::vector<GameObject*> out;
  for (GameObject* o : engine_.allObjects()) {
    if (o->scene() == &scene && !o->transform().parent()) out.push_back(o);
  }
  return out;
}

// Both kinds of listener draw ids from one counter, so removeListener needs the id alone.
int SceneManager::onSceneLoaded(LoadedCallback cb) {
  listeners_.push_back({nextListener_, std::move(cb), nullptr});
  return nextListener_++;
}

int SceneManager::onActiveSceneChanged(ActiveChangedCallback cb) {
  listeners_.push_back({nextListener_, nullptr, std::move(cb)});
  return nextListener_++;
}

void SceneManager::removeListener(int id) {
  std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

GameObject* SceneManager::findTemplate(const std::string& name) {
  std::string error;
  GameObject* t = loader_.loadTemplate(name, error);
  if (!t) log::error("Template '{}' did not load: {}", name, error);
  return t;
}

}  // namespace tarvolo
