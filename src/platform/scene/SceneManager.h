#pragma once
// Opens and closes scenes. Loads are asynchronous as far as the game can
// tell: a load asked for in one frame builds its objects at the start of the
// next frame and joins (additive) or replaces (single) the open scenes at the
// start of the frame after. Objects kept with dontDestroyOnLoad survive.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace tarvolo {

class Engine;
class GameObject;

class SceneLoadOperation {
 public:
  const std::string& sceneName() const { return name_; }
  LoadSceneMode mode() const { return mode_; }
  bool isDone() const { return stage_ == Stage::Done; }
  bool succeeded() const { return isDone() && error_.empty(); }
  const std::string& error() const { return error_; }
  // 0 when asked for, 0.9 when built, 1 when open.
  float progress() const { return stage_ == Stage::Requested ? 0.0f : stage_ == Stage::Built ? 0.9f : 1.0f; }

 private:
  friend class SceneManager;
  enum class Stage { Requested, Built, Done };
  std::string name_;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  Stage stage_ = Stage::Requested;
  std::string error_;
  std::vector<GameObject*> roots_;
};

class SceneManager {
 public:
  using LoadedCallback = std::function<void(Scene&, LoadSceneMode)>;
  using ActiveChangedCallback = std::function<void(Scene* previous, Scene& next)>;

  explicit SceneManager(Engine& engine);
  ~SceneManager();

  std::shared_ptr<SceneLoadOperation> loadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds and opens the scene right now (tools and tests); false with a
  // logged reason when it does not load.
  bool loadSceneNow(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single, std::string* error = nullptr);
  // Closes an open scene and destroys its objects.
  bool unloadScene(const std::string& name);
  bool isLoading() const { return !pending_.empty(); }

  Scene* activeScene() const { return active_; }
  bool setActiveScene(Scene* scene);
  Scene* persistentScene() const { return persistent_.get(); }
  Scene* findScene(const std::string& name) const;
  std::vector<Scene*> openScenes() const;
  std::vector<GameObject*> rootObjects(const Scene& scene) const;

  // Subscriptions; the id removes it again.
  int onSceneLoaded(LoadedCallback cb);
  int onActiveSceneChanged(ActiveChangedCallback cb);
  void removeListener(int id);

  GameObject* findTemplate(const std::string& name);
  SceneLoader& loader() { return loader_; }

  // Called by the engine at the start of each frame.
  void advanceLoads();

 private:
  Scene* open(const std::string& name);
  void closeAllButPersistent();
  void finish(SceneLoadOperation& op);
  void changeActive(Scene* next);

  Engine& engine_;
  SceneLoader loader_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  Scene* active_ = nullptr;
  std::vector<std::shared_ptr<SceneLoadOperation>> pending_;
  struct Listener {
    int id;
    LoadedCallback loaded;
    ActiveChangedCallback activeChanged;
  };
  std::vector<Listener> listeners_;
  int nextHandle_ = 1;
  int nextListener_ = 1;
};

}  // namespace tarvolo
