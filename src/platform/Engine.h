#pragma once
// One engine instance: world, clock, input, physics, renderer, audio,
// preference store and services. Every test builds a fresh one.
//
// Frame order (Engine::step):
//   1. scene loads in progress advance (a requested load builds its objects,
//      then in the next frame replaces or joins the open scenes)
//   2. input: queued and scripted pointer and key events are applied, the UI takes
//      presses on its graphics (buttons click), pointer hooks
//      then the platform services advance (real frame time); results of
//      adverts and shares reach their callbacks here
//   3. start() for components that have not started
//   4. fixed steps, as many as the game time owes (capped per frame), each:
//      fixedUpdate, physics step, then the buffered contact and trigger
//      callbacks
//   5. start() for components created during the fixed steps
//   6. update
//   7. timed routines resumed
//   8. lateUpdate, then audio advances (fades, ended sounds; real time)
//   9. destroy queue (and due delayed destroys)
//  10. render
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SingleInstances.h"
#include "platform/Time.h"
#include "platform/TimeScaleOwner.h"
#include "platform/input/Input.h"
#include "platform/audio/AudioSystem.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"

namespace tarvolo {

class AudioSystem;
class Camera;
class PhysicsWorld;
class PreferenceStore;
class Renderer;
class SceneManager;
class Assets;
class Services;

struct EngineConfig {
  std::string assetRoot;  // empty: the built-in assets folder
  std::uint64_t seed = 1;
  // Logical resolution of the screen; the game plays in landscape.
  int logicalWidth = 1280;
  int logicalHeight = 720;
  // Fixed steps that one frame may run at most.
  int maxFixedStepsPerFrame = 8;
  std::unique_ptr<PreferenceStore> prefs;  // null: an in-memory store
  std::unique_ptr<Renderer> renderer;      // null: draws nothing
  std::unique_ptr<AudioSystem> audio;      // null: plays nothing
  std::unique_ptr<Services> services;      // null: scripted services
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Time& time() { return time_; }
  Random& random() { return random_; }
  Input& input() { return input_; }
  PreferenceStore& prefs() { return *prefs_; }
  PhysicsWorld& physics() { return *physics_; }
  Renderer& renderer() { return *renderer_; }
  AudioSystem& audio() { return *audio_; }
  Services& services() { return *services_; }
  SceneManager& scenes() { return *scenes_; }
  Assets& assets() { return *assets_; }
  RoutineRunner& routines() { return routines_; }
  // The game's one writer of the time scale (pause, hit-stop, slow motion).
  TimeScaleOwner& timeScaleOwner() { return timeScaleOwner_; }
  // The one live instance of each controller kind (see Singleton).
  SingleInstances& instances() { return instances_; }
  const SingleInstances& instances() const { return instances_; }
  int logicalWidth() const { return logicalWidth_; }
  int logicalHeight() const { return logicalHeight_; }

  // Runs one frame of the given real duration (seconds).
  void step(float realDeltaTime);
  // Runs n frames of 1/60 s each.
  void runFrames(int n, float realDeltaTime = 1.0f / 60.0f);

  // Objects.
  // A new empty object in the active scene (or under parent).
  GameObject* createObject(const std::string& name, Transform* parent = nullptr);
  // Copies a template or a live object with all its children and
  // components; references inside the copied hierarchy point into the copy.
  GameObject* instantiate(const GameObject& original, Vec2 position, float rotation, Transform* parent = nullptr);
  GameObject* instantiate(const GameObject& original, Transform* parent = nullptr);
  // Loads (once) and returns the template assets/templates/<name>.json; null
  // (logged) when it does not load.
  GameObject* findTemplate(const std::string& name);
  // Removes the object (and its children) at the end of this frame, or after
  // `delay` seconds of game time.
  void destroy(GameObject* object, float delay = 0);
  void destroy(Component* component);
  // Keeps the object (a root) alive across single scene loads.
  void dontDestroyOnLoad(GameObject* object);

  // Look-ups find only active objects.
  GameObject* find(const std::string& nameOrPath) const;
  GameObject* findWithTag(const std::string& tag) const;
  std::vector<GameObject*> findGameObjectsWithTag(const std::string& tag) const;
  template <typename T>
  T* findObjectOfType() const {
    for (const auto& o : objects_) {
      if (!isFindable(*o)) continue;
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> findObjectsOfType() const {
    std::vector<T*> out;
    for (const auto& o : objects_) {
      if (!isFindable(*o)) continue;
      for (T* t : o->getComponents<T>()) out.push_back(t);
    }
    return out;
  }
  // Every object in creation order (templates excluded).
  std::vector<GameObject*> allObjects() const;
  size_t objectCount() const;

  // The active camera on an object tagged "MainCamera", else any active camera.
  Camera* mainCamera();
  Vec2 worldToScreen(Vec2 world);
  Vec2 screenToWorld(Vec2 screen);

  // Going to the background pauses game time and audio and tells components.
  void setApplicationPaused(bool paused);
  bool applicationPaused() const { return appPaused_; }
  void requestQuit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }
  // True while the engine is being destroyed (its objects are going away).
  bool tearingDown() const { return tearingDown_; }

  // --- for the loader and the engine's own parts ---
  // A detached object: not in any scene and not running until activated.
  GameObject* createDetached(const std::string& name, bool asTemplate);
  // Registers a detached hierarchy with the frame loop in `scene`:
  // awake and onEnable for the active parts.
  void activateHierarchy(GameObject& root, Scene* scene);
  // A detached copy of a hierarchy (fields copied, inner references remapped).
  GameObject* cloneDetached(const GameObject& original, Transform* parent);
  // Frees an object and its children now, with onDisable/onDestroy for live ones.
  void destroyImmediate(GameObject* object);
  void registerLiveComponent(Component& c);
  // Bumped whenever a component is added or removed, an object's active
  // state, parent or destruction changes, or a collider moves to another
  // body: whatever decides which components a collider's contact events
  // reach. The physics layer keeps per-collider answers stamped with it.
  std::uint64_t componentSetGeneration() const { return componentSetGeneration_; }
  void noteComponentSetChanged() { ++componentSetGeneration_; }
  void setLogicalSize(int w, int h) { logicalWidth_ = w; logicalHeight_ = h; }

 private:
  friend class GameObject;
  friend class Component;
  bool isFindable(const GameObject& o) const { return o.live_ && o.activeInHierarchy_ && !o.destroyed_; }
  void componentBecameActive(Component& c);
  void componentBecameInactive(Component& c);
  void runPendingStarts();
  void runFixedSteps();
  void processDestroyQueue();
  void freeDestroyed();
  void collectHierarchy(GameObject& root, std::vector<GameObject*>& out);
  GameObject* cloneHierarchy(const GameObject& original, Transform* parent, std::vector<std::pair<const GameObject*, GameObject*>>& map);

  Time time_;
  Random random_;
  Input input_;
  RoutineRunner routines_{time_};
  TimeScaleOwner timeScaleOwner_{time_};
  SingleInstances instances_;
  std::unique_ptr<PreferenceStore> prefs_;
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<AudioSystem> audio_;
  std::unique_ptr<Services> services_;
  std::unique_ptr<SceneManager> scenes_;
  int logicalWidth_, logicalHeight_, maxFixedSteps_;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> liveComponents_;
  std::vector<Ref<Component>> pendingStart_;
  std::vector<Ref<GameObject>> destroyQueue_;
  std::vector<Ref<Component>> componentDestroyQueue_;
  struct DelayedDestroy { Ref<GameObject> object; double at; };
  std::vector<DelayedDestroy> delayedDestroys_;
  Ref<Camera> mainCamera_;
  std::uint32_t nextInstanceId_ = 1;
  std::uint64_t componentSetGeneration_ = 1;  // 0 is never current
  bool needsFree_ = false;
  bool appPaused_ = false;
  bool quitRequested_ = false;
  bool tearingDown_ = false;
};

}  // namespace tarvolo
