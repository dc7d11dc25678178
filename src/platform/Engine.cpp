/*
 * Owns the objects and runs the frame: input, pending starts, fixed steps with physics, update,
 * routines, lateUpdate, destruction and drawing. New objects are built detached and come to life
 * in activateHierarchy, which lists their components in liveComponents_ for the frame loops and
 * queues their start. Destruction has two stages: hooks run and objects are marked first, and
 * memory is released later in freeDestroyed. That gap keeps the raw pointers in liveComponents_
 * and in hierarchy lists valid while hooks run.
 */
#include "platform/Engine.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/ui/UiSystem.h"

namespace tarvolo {

// A part not supplied gets a stand-alone default, so an engine can run without a real renderer or
// audio. Physics and scenes are made in the body because they take the engine itself, after its
// other parts exist.
Engine::Engine(EngineConfig config)
    : random_(config.seed),
      prefs_(config.prefs ? std::move(config.prefs) : makeMemoryPreferenceStore()),
      assets_(std::make_unique<Assets>(config.assetRoot)),
      renderer_(config.renderer ? std::move(config.renderer) : makeNullRenderer()),
      audio_(config.audio ? std::move(config.audio) : makeNullAudio()),
      services_(config.services ? std::move(config.services) : makeScriptedServices()),
      logicalWidth_(config.logicalWidth),
      logicalHeight_(config.logicalHeight),
      maxFixedSteps_(std::max(1, config.maxFixedStepsPerFrame)) {
  physics_ = std::make_unique<PhysicsWorld>(*this);
  scenes_ = std::make_unique<SceneManager>(*this);
  services_->attach(*prefs_, *assets_);
  audio_->useAssetRoot(assets_->root());
}

Engine::~Engine() {
  tearingDown_ = true;
  // Live objects first (their hooks may still use every part), then templates.
  for (GameObject* o : allObjects()) {
    // Roots are enough, as destroyImmediate takes the whole subtree. It only marks objects, so the
    // pointers in this list hold until freeDestroyed.
    if (!o->transform().parent()) destroyImmediate(o);
  }
  freeDestroyed();
  objects_.clear();
  liveComponents_.clear();
  scenes_.reset();
  physics_.reset();
}

// ---------------------------------------------------------------- frame loop

void Engine::step(float realDeltaTime) {
  realDeltaTime = std::max(0.0f, realDeltaTime);
  scenes_->advanceLoads();
  // Clears what was marked since the last frame's cleanup, for instance by a direct
  // destroyImmediate, before the loops below walk the component list.
  freeDestroyed();

  renderer_->pollEvents(*this);
  if (appPaused_) {  // in the background nothing but events runs
    renderer_->render(*this);
    return;
  }

  time_.frameCount_++;
  time_.unscaledDeltaTime_ = realDeltaTime;
  time_.unscaledTime_ += realDeltaTime;
  // The cap applies before the time scale: with a maximum of 0.1 and a scale of 0.5, a frame of
  // 0.4 s advances the game by 0.05 s.
  time_.deltaTime_ = std::min(realDeltaTime, time_.maximumDeltaTime_) * time_.timeScale_;
  time_.time_ += time_.deltaTime_;

  input_.beginFrame(time_.frameCount_, [this](Vec2 w) { return worldToScreen(w); });
  ui::dispatchPointer(*this);  // the UI takes its presses before the world sees them
  physics_->dispatchPointerHooks(input_);
  services_->frame(realDeltaTime);

  runPendingStarts();
  runFixedSteps();
  // Components made during the fixed steps get their start here, in time for this frame's update.
  runPendingStarts();

  // Goes by index because an update may create objects, which append to this list and could
  // invalidate iterators. The newcomers are reached too, but skipped until they have started.
  for (size_t i = 0; i < liveComponents_.size(); ++i) {
    Component* c = liveComponents_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->update();
  }
  routines_.resumeReady();
  for (size_t i = 0; i < liveComponents_.size(); ++i) {
    Component* c = liveComponents_[i];
    if (c->started_ && c->isActiveAndEnabled()) c->lateUpdate();
  }
  audio_->update(realDeltaTime);
  // Runs before drawing, so objects destroyed this frame are already gone from the picture.
  processDestroyQueue();
  renderer_->render(*this);
}

void Engine::runFrames(int n, float realDeltaTime) {
  for (int i = 0; i < n && !quitRequested_; ++i) step(realDeltaTime);
}

void Engine::runFixedSteps() {
  const double step = time_.fixedDeltaTime_;
  time_.fixedAccumulator_ += time_.deltaTime_;
  int steps = 0;
  // The small tolerance keeps rounding from delaying a step that is due. With steps of 0.02 s, an
  // empty accumulator and a frame of 0.05 s, two steps run and 0.01 s is carried over.
  while (time_.fixedAccumulator_ + 1e-9 >= step && steps < maxFixedSteps_) {
    time_.fixedAccumulator_ -= step;
    time_.fixedTime_ += step;
    time_.inFixedStep_ = true;
    for (size_t i = 0; i < liveComponents_.size(); ++i) {
      Component* c = liveComponents_[i];
      if (c->started_ && c->isActiveAndEnabled()) c->fixedUpdate();
    }
    physics_->step(time_.fixedDeltaTime_);
    physics_->dispatchEvents();
    time_.inFixedStep_ = false;
    ++steps;
  }
  // A slow frame drops the backlog rather than spiralling.
  if (steps == maxFixedSteps_) time_.fixedAccumulator_ = std::min(time_.fixedAccumulator_, step);
}

void Engine::runPendingStarts() {
  if (pendingStart_.empty()) return;
  std::vector<Ref<Component>> pending;
  // Swapped out because a start hook may queue more components; those wait for the next call. A
  // component queued twice, after being switched off and on, is caught by the started_ test.
  pending.swap(pendingStart_);
  for (auto& ref : pending) {
    Component* c = ref.get();
    if (!c || c->started_ || c->destroyed_) continue;
    if (!c->isActiveAndEnabled()) continue;  // starts when it is next enabled
    c->started_ = true;
    c->start();
  }
}

// ------------------------------------------------------------ lifecycle hooks

void Engine::registerLiveComponent(Component& c) { liveComponents_.push_back(&c); }

void Engine::componentBecameActive(Component& c) {
  GameObject& o = c.gameObject();
  // Awake runs once, even for a disabled component. It may destroy the component or deactivate its
  // object, in which case the rest is left out.
  if (!c.awoken_) {
    c.awoken_ = true;
    c.awake();
    if (c.destroyed_ || !o.activeInHierarchy()) return;
  }
  if (c.enabled_ && !c.enabledCalled_) {
    c.enabledCalled_ = true;
    c.onEnable();
  }
  // The enabled flag is read again because onEnable may have switched the component off.
  if (c.enabled_ && !c.started_) pendingStart_.emplace_back(&c);
}

// The started and awoken marks stay, so a later activation runs onEnable but not awake or start
// again.
void Engine::componentBecameInactive(Component& c) {
  if (c.enabledCalled_) {
    c.enabledCalled_ = false;
    c.onDisable();
  }
  routines_.stopOwnedBy(c);
}

// ------------------------------------------------------------------- objects

GameObject* Engine::createDetached(const std::string& name, bool asTemplate) {
  auto o = std::make_unique<GameObject>(*this, name);
  // The object is owned from here on but not live: its components get no hooks until
  // activateHierarchy.
  o->isTemplate_ = asTemplate;
  GameObject* raw = o.get();
  objects_.push_back(std::move(o));
  return raw;
}

GameObject* Engine::createObject(const std::string& name, Transform* parent) {
  GameObject* o = createDetached(name, false);
  if (parent) o->transform().setParent(parent, false);
  activateHierarchy(*o, parent ? parent->gameObject().scene() : scenes_->activeScene());
  return o;
}

void Engine::collectHierarchy(GameObject& root, std::vector<GameObject*>& out) {
  // Parents come before their children, an order activateHierarchy depends on.
  out.push_back(&root);
  for (Transform* c : root.transform().children()) collectHierarchy(c->gameObject(), out);
}

void Engine::activateHierarchy(GameObject& root, Scene* scene) {
  std::vector<GameObject*> all;
  collectHierarchy(root, all);
  Transform* p = root.transform().parent();
  // A live parent's scene wins over the one passed in, so a hierarchy is not split between scenes.
  if (p && p->gameObject().live_) scene = p->gameObject().scene_;
  noteComponentSetChanged();
  for (GameObject* o : all) {
    o->isTemplate_ = false;
    o->live_ = true;
    o->scene_ = scene;
    const Transform* parent = o->transform().parent();
    // The parent's value is already up to date here because the list puts it first. An inactive
    // parent therefore switches off its whole subtree, whatever the children's own flags say.
    o->activeInHierarchy_ = o->activeSelf_ && (!parent || parent->gameObject().activeInHierarchy_);
    for (auto& c : o->components_) registerLiveComponent(*c);
  }
  // Awake and onEnable run parent first, after the whole hierarchy exists.
  for (GameObject* o : all) {
    for (size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      // Tested again for each component, since the awake or onEnable just run may have deactivated
      // or destroyed the object.
      if (!o->activeInHierarchy_ || o->destroyed_) break;
      if (!c.destroyed_) componentBecameActive(c);
    }
  }
}

GameObject* Engine::cloneHierarchy(const GameObject& original, Transform* parent,
                                   std::vector<std::pair<const GameObject*, GameObject*>>& map) {
  // Builds the objects and empty components only; cloneDetached fills in the fields once the whole
  // copy exists.
  GameObject* copy = createDetached(original.name(), false);
  copy->tag_ = original.tag_;
  copy->layer_ = original.layer_;
  copy->activeSelf_ = original.activeSelf_;
  Transform& t = copy->transform();
  t.setLocalPosition(original.transform().localPosition());
  t.setLocalRotation(original.transform().localRotation());
  t.setLocalScale(original.transform().localScale());
  t.setDepth(original.transform().depth());
  if (parent) {
    // Plain link: the local pose is already the one wanted under the parent.
    t.parent_ = parent;
    parent->children_.push_back(&t);
  }
  map.emplace_back(&original, copy);
  for (const auto& c : original.components_) {
    if (c->destroyed_) continue;
    if (!c->type_) {
      log::warn("'{}' has a component of an unregistered type; the copy goes without it", original.name());
      continue;
    }
    auto made = c->type_->create();
    made->enabled_ = c->enabled_;
    made->gameObject_ = copy;
    made->type_ = c->type_;
    copy->components_.push_back(std::move(made));
  }
  noteComponentSetChanged();
  for (Transform* child : original.transform().children()) cloneHierarchy(child->gameObject(), &t, map);
  return copy;
}

GameObject* Engine::cloneDetached(const GameObject& original, Transform* parent) {
  std::vector<std::pair<const GameObject*, GameObject*>> map;
  GameObject* root = cloneHierarchy(original, parent, map);
  // Fields are copied in a second pass so that a reference from one part of the original to
  // another can be pointed at the matching copy, even one further down the tree.
  CloneMap remap(map);
  for (auto& [src, dst] : map) {
    size_t di = 0;
    for (const auto& c : src->components_) {
      // Must skip exactly what cloneHierarchy skipped, or the indices drift apart. Components A,
      // destroyed B and C were copied as A and C, so C's fields go to index 1.
      if (c->destroyed_ || !c->type_) continue;
      c->type_->copyFields(*dst->components_[di++], *c, remap);
    }
  }
  return root;
}

GameObject* Engine::instantiate(const GameObject& original, Transform* parent) {
  GameObject* root = cloneDetached(original, parent);
  activateHierarchy(*root, parent ? parent->gameObject().scene() : scenes_->activeScene());
  return root;
}

GameObject* Engine::instantiate(const GameObject& original, Vec2 position, float rotation, Transform* parent) {
  GameObject* root = cloneDetached(original, parent);
  // Placed before activation, so awake and onEnable already see the final pose.
  root->transform().setPositionAndRotation(position, rotation);
  activateHierarchy(*root, parent ? parent->gameObject().scene() : scenes_->activeScene());
  return root;
}

GameObject* Engine::findTemplate(const std::string& name) { return scenes_->findTemplate(name); }

void Engine::destroy(GameObject* object, float delay) {
  if (!object || object->destroyed_ || object->isTemplate_) return;
  if (delay > 0) {
    // The delay runs on scaled game time and stands still while the time scale is 0. The reference
    // lets the entry lapse if the object goes earlier.
    delayedDestroys_.push_back({Ref<GameObject>(object), time_.time_ + delay});
    return;
  }
  if (object->destroyQueued_) return;
  object->destroyQueued_ = true;
  destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component* component) {
  // Queuing a component twice does no harm: processDestroyQueue skips one already destroyed.
  if (!component || component->destroyed_) return;
  componentDestroyQueue_.emplace_back(component);
}

void Engine::dontDestroyOnLoad(GameObject* object) {
  if (!object) return;
  if (object->transform().parent()) {
    log::warn("'{}' is kept across loads only as a root object; it is moved to the top", object->name());
    object->transform().setParent(nullptr, true);
  }
  std::vector<GameObject*> all;
  collectHierarchy(*object, all);
  // The scene is stored per object, so the whole subtree has to be moved.
  for (GameObject* o : all) o->scene_ = scenes_->persistentScene();
}

void Engine::processDestroyQueue() {
  for (auto& d : delayedDestroys_) {
    GameObject* o = d.object.get();
    if (o && time_.time_ + 1e-9 >= d.at) {
      // Only queues the object, and the rounds below pick it up in this same call.
      destroy(o);
      d.object.reset();
    }
  }
  std::erase_if(delayedDestroys_, [](const DelayedDestroy& d) { return !d.object; });

  // onDestroy may destroy more; bounded so a chain cannot loop forever.
  for (int round = 0; round < 32 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++round) {
    // Swapped out so that hooks can queue more for the next round. Whatever is left after the last
    // round waits for the next frame.
    std::vector<Ref<Component>> comps;
    comps.swap(componentDestroyQueue_);
    for (auto& ref : comps) {
      Component* c = ref.get();
      if (!c || c->destroyed_) continue;
      if (c->gameObject_->live_) {
        componentBecameInactive(*c);
        // A component that never awoke gets no onDestroy.
        if (c->awoken_) c->onDestroy();
      }
      c->destroyed_ = true;
      needsFree_ = true;
      noteComponentSetChanged();
    }
    std::vector<Ref<GameObject>> queue;
    queue.swap(destroyQueue_);
    for (auto& ref : queue) destroyImmediate(ref.get());
  }
  freeDestroyed();
}

void Engine::destroyImmediate(GameObject* object) {
  if (!object || object->destroyed_) return;
  std::vector<GameObject*> all;
  collectHierarchy(*object, all);
  for (GameObject* o : all) o->destroyed_ = true;  // look-ups skip them from now on
  noteComponentSetChanged();
  // The whole subtree goes through onDisable before the first onDestroy, so no onDestroy here
  // meets a sibling or child that is still enabled.
  for (GameObject* o : all) {
    if (!o->live_) continue;
    for (auto& c : o->components_) {
      if (!c->destroyed_) componentBecameInactive(*c);
    }
  }
  for (GameObject* o : all) {
    for (auto& c : o->components_) {
      if (c->destroyed_) continue;
      if (o->live_ && c->awoken_) c->onDestroy();
      c->destroyed_ = true;
    }
  }
  // Only the top is unlinked, since its parent may survive; links inside the subtree are released
  // with it.
  if (Transform* p = object->transform().parent()) {
    std::erase(p->children_, &object->transform());
    object->transform().parent_ = nullptr;
  }
  needsFree_ = true;
}

void Engine::freeDestroyed() {
  if (!needsFree_) return;
  needsFree_ = false;
  noteComponentSetChanged();
  // Has to come before the objects are freed: the test reads through raw pointers to components
  // they own.
  std::erase_if(liveComponents_, [](Component* c) { return c->destroyed_; });
  for (auto& o : objects_) {
    if (!o->destroyed_) std::erase_if(o->components_, [](const auto& c) { return c->destroyed_; });
  }
  std::erase_if(objects_, [](const auto& o) { return o->destroyed_; });
}

// ------------------------------------------------------------------ look-ups

GameObject* Engine::find(const std::string& nameOrPath) const {
  // A plain name matches at any depth, while a path starts at a root: "HUD/Score" looks for
  // "Score" under a root named "HUD". If that root lacks it, the search goes on to the next root
  // of the same name.
  auto slash = nameOrPath.find('/');
  std::string head = nameOrPath.substr(0, slash);
  for (const auto& o : objects_) {
    if (!isFindable(*o)) continue;
    if (slash == std::string::npos) {
      if (o->name() == head) return o.get();
      continue;
    }
    if (o->transform().parent() || o->name() != head) continue;
    if (Transform* t = o->transform().find(nameOrPath.substr(slash + 1)); t && isFindable(t->gameObject())) return &t->gameObject();
  }
  return nullptr;
}

GameObject* Engine::findWithTag(const std::string& tag) const {
  for (const auto& o : objects_) {
    if (isFindable(*o) && o->tag() == tag) return o.get();
  }
  return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (isFindable(*o) && o->tag() == tag) out.push_back(o.get());
  }
  return out;
}

std::vector<GameObject*> Engine::allObjects() const {
  std::vector<GameObject*> out;
  for (const auto& o : objects_) {
    if (!o->isTemplate_ && !o->destroyed_) out.push_back(o.get());
  }
  return out;
}

size_t Engine::objectCount() const { return allObjects().size(); }

// -------------------------------------------------------------------- camera

Camera* Engine::mainCamera() {
  // The cached camera is used while it stays active and tagged. The untagged fallback below is not
  // cached, so a tagged camera is picked up as soon as there is one.
  if (Camera* c = mainCamera_.get(); c && c->isActiveAndEnabled() && c->gameObject().compareTag("MainCamera")) return c;
  Camera* any = nullptr;
  for (const auto& o : objects_) {
    if (!isFindable(*o)) continue;
    if (Camera* c = o->getComponent<Camera>(); c && c->enabled()) {
      if (o->compareTag("MainCamera")) {
        mainCamera_.reset(c);
        return c;
      }
      if (!any) any = c;
    }
  }
  return any;
}

Vec2 Engine::worldToScreen(Vec2 world) {
  // Without a camera the point comes back unchanged, as if world units were pixels.
  if (Camera* c = mainCamera()) return c->worldToScreen(world);
  return {world.x, world.y};
}

Vec2 Engine::screenToWorld(Vec2 screen) {
  if (Camera* c = mainCamera()) return c->screenToWorld(screen);
  return {screen.x, screen.y};
}

// --------------------------------------------------------------- application

void Engine::setApplicationPaused(bool paused) {
  if (paused == appPaused_) return;
  appPaused_ = paused;
  audio_->setPaused(paused);
  for (size_t i = 0; i < liveComponents_.size(); ++i) {
    Component* c = liveComponents_[i];
    // Disabled and not yet started components are told as well, unlike in the update loops.
    if (!c->destroyed_ && c->gameObject().activeInHierarchy()) c->onApplicationPause(paused);
  }
}

}  // namespace tarvolo
