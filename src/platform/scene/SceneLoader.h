#pragma once
// Builds objects from the JSON scene and template files under assets/.
//
// Scene file "scenes/<Name>.json":  {"version": 1, "objects": [ object... ]}
// Template file "templates/<Name>.json": {"version": 1, "object": object}
// object: {"name", "tag", "layer", "active", "position": [x, y], "rotation",
//          "scale": [x, y], "depth", "components": [{"type": T, "enabled", field...}],
//          "children": [object...]}
// or an instance of a template, overriding only what differs:
//         {"template": Name, ...the keys above..., "childOverrides": {"path": object}}
//   where listed components merge into the template's component of that type.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/Registry.h"

namespace tarvolo {

class Engine;

class SceneLoader {
 public:
  static constexpr int kVersion = 1;
  // Deepest nesting of children (templates inside templates count too).
  static constexpr int kMaxNesting = 100;
  explicit SceneLoader(Engine& engine) : engine_(engine) {}

  // Builds the scene's objects detached (not running). On failure nothing is
  // left behind and `error` names the file, object and field.
  bool buildScene(const std::string& sceneName, std::vector<GameObject*>& roots, std::string& error);
  // The template's prototype, loaded once; null with `error` on failure.
  GameObject* loadTemplate(const std::string& name, std::string& error);
  static bool isValidSceneName(const std::string& name);
  static std::string scenePath(const std::string& sceneName) { return "scenes/" + sceneName + ".json"; }
  static std::string templatePath(const std::string& name) { return "templates/" + name + ".json"; }

 private:
  GameObject* buildObject(const Json& j, Transform* parent, LoadContext& ctx, bool asTemplate);
  bool applyObjectKeys(GameObject& o, const Json& j, LoadContext& ctx, bool asTemplate, bool isInstance);
  bool applyComponents(GameObject& o, const Json& list, LoadContext& ctx, bool merge);
  GameObject* resolve(const Json& value, GameObject* owner, const std::vector<GameObject*>& roots, std::string& why);
  void discard(std::vector<GameObject*>& roots);

  Engine& engine_;
  std::map<std::string, GameObject*> templates_;
  std::set<std::string> loadingTemplates_;
  int nesting_ = 0;
};

}  // namespace tarvolo
