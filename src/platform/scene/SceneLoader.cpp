/*
 * Turns scene and template JSON files into trees of detached game objects. Both kinds of load go
 * the same way: read and check the document, build the tree recursively through buildObject,
 * applyObjectKeys and applyComponents, then resolve the references between objects once the tree
 * stands. A LoadContext carries the current path, object, component and field along with the
 * failure state, so a step reports by calling fail and returning false or null. An object that
 * names a template is a clone of a cached prototype with its own keys applied on top. A load that
 * fails while building destroys its roots instead of handing back half a scene.
 */
#include "platform/scene/SceneLoader.h"

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/JsonNumbers.h"
#include "platform/Log.h"
#include "platform/physics/PhysicsLimits.h"

namespace tarvolo {

namespace {

// Walks up the parents and puts each name in front: "Gun" inside "Turret" inside "Tank" gives
// "Tank/Turret/Gun".
std::string pathOf(const GameObject& o) {
  std::string p = o.name();
  for (const Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name() + "/" + p;
  return p;
}

bool checkVersion(const Json& doc, LoadContext& ctx) {
  if (!doc.is_object()) return ctx.fail("the file must hold a JSON object");
  if (!doc.contains("version") || !doc["version"].is_number_integer()) return ctx.fail("missing \"version\"");
  int version = 0;
  // The conversion is checked before the comparison, so a number that toInteger rejects is
  // reported as unsupported too. A version written as 1.0 has already failed above, because it is
  // not a JSON integer.
  if (!jsonnum::toInteger(doc["version"], version) || version != SceneLoader::kVersion) {
    return ctx.fail("version " + doc["version"].dump() + " is not supported (expected " + std::to_string(SceneLoader::kVersion) + ")");
  }
  return true;
}

// Runs a reading step; a JSON error thrown inside it (a value of a kind the
// reader did not expect) becomes the file's data error instead of an abort.
template <typename Step>
void guardJson(LoadContext& ctx, Step step) {
  try {
    step();
  } catch (const nlohmann::json::exception& e) {
    // The exception ends here and leaves its mark only in ctx, so callers must test ctx.failed()
    // after guardJson. Other exception types pass through.
    ctx.fail(std::string("unreadable value: ") + e.what());
  }
}

}  // namespace

bool SceneLoader::isValidSceneName(const std::string& name) {
  // The empty test must come first, since front() needs at least one character. A slash is refused
  // anywhere, so "caves/one" is not a scene name.
  return !name.empty() && name.find('/') == std::string::npos && name.front() != '.' &&
         Assets::isSafeRelativePath(scenePath(name));
}

// -------------------------------------------------------------------- scenes

bool SceneLoader::buildScene(const std::string& sceneName, std::vector<GameObject*>& roots, std::string& error) {
  roots.clear();
  if (!isValidSceneName(sceneName)) {
    error = "'" + sceneName + "' is not a valid scene name";
    return false;
  }
  const std::string file = scenePath(sceneName);
  if (!engine_.assets().exists(file)) {
    error = "scene '" + sceneName + "' does not exist (no " + engine_.assets().pathOf(file) + ")";
    return false;
  }
  auto doc = engine_.assets().readJson(file, error);
  if (!doc) return false;
  LoadContext ctx(engine_, engine_.assets().pathOf(file));
  if (!checkVersion(*doc, ctx)) {
    error = ctx.errorMessage();
    return false;
  }
  for (auto it = doc->begin(); it != doc->end(); ++it) {
    // "objects" is optional, so without this check a misspelled key would load as an empty scene
    // and give no error.
    if (it.key() != "version" && it.key() != "objects") {
      ctx.fail("unknown key \"" + it.key() + "\"");
      error = ctx.errorMessage();
      return false;
    }
  }
  // Named so that it lives as long as the reference below, which then binds to either array
  // without a copy.
  const Json empty = Json::array();
  const Json& objects = doc->contains("objects") ? (*doc)["objects"] : empty;
  if (!objects.is_array()) {
    ctx.fail("\"objects\" must be a list");
    error = ctx.errorMessage();
    return false;
  }
  guardJson(ctx, [&] {
    for (const Json& o : objects) {
      GameObject* root = buildObject(o, nullptr, ctx, false);
      // A failed root is not in the list: buildObject has already destroyed it and recorded the
      // error.
      if (!root) break;
      roots.push_back(root);
    }
    if (!ctx.failed()) {
      // Runs only after the last root is built, so that a reference can point to an object that
      // comes later in the file.
      ctx.resolveDeferred([&](const Json& v, GameObject* owner, std::string& why) { return resolve(v, owner, roots, why); });
    }
  });
  if (ctx.failed()) {
    error = ctx.errorMessage();
    // If the third object fails, the first two are already in roots; they are destroyed here and
    // the caller gets an empty list.
    discard(roots);
    return false;
  }
  return true;
}

// ----------------------------------------------------------------- templates

GameObject* SceneLoader::loadTemplate(const std::string& name, std::string& error) {
  // A template is built once, and later calls get the same root. Failures are not cached, so a
  // failed template is read again at the next request.
  if (auto it = templates_.find(name); it != templates_.end()) return it->second;
  const std::string file = templatePath(name);
  if (!Assets::isSafeRelativePath(file)) {
    error = "'" + name + "' is not a valid template name";
    return nullptr;
  }
  // Holds the names now being built further up the call stack. If A contains B and B contains A,
  // the second request for A stops here instead of recursing.
  if (loadingTemplates_.count(name)) {
    error = "template '" + name + "' contains itself";
    return nullptr;
  }
  if (!engine_.assets().exists(file)) {
    error = "template '" + name + "' does not exist (no " + engine_.assets().pathOf(file) + ")";
    return nullptr;
  }
  auto doc = engine_.assets().readJson(file, error);
  if (!doc) return nullptr;
  LoadContext ctx(engine_, engine_.assets().pathOf(file));
  if (!checkVersion(*doc, ctx) || !doc->contains("object")) {
    // checkVersion has recorded its own error when it fails, so this message is added only when
    // the version was fine.
    if (!ctx.failed()) ctx.fail("missing \"object\"");
    error = ctx.errorMessage();
    return nullptr;
  }
  loadingTemplates_.insert(name);
  std::vector<GameObject*> roots;
  guardJson(ctx, [&] {
    if (GameObject* root = buildObject((*doc)["object"], nullptr, ctx, true)) roots.push_back(root);
    if (!ctx.failed()) {
      ctx.resolveDeferred([&](const Json& v, GameObject* owner, std::string& why) { return resolve(v, owner, roots, why); });
    }
  });
  // Also reached after a JSON error, because guardJson catches it. A name left in the set would
  // make later loads report that the template contains itself.
  loadingTemplates_.erase(name);
  if (ctx.failed() || roots.empty()) {
    error = ctx.errorMessage();
    discard(roots);
    return nullptr;
  }
  templates_[name] = roots.front();
  return roots.front();
}

// ------------------------------------------------------------------- objects

GameObject* SceneLoader::buildObject(const Json& j, Transform* parent, LoadContext& ctx, bool asTemplate) {
  if (!j.is_object()) {
    ctx.fail("an object must be a JSON object");
    return nullptr;
  }
  // Each level of children (and of templates inside templates) is a level
  // of recursion here: a limit keeps a runaway file from using up the stack.
  if (nesting_ >= kMaxNesting) {
    ctx.fail("objects are nested more than " + std::to_string(kMaxNesting) + " deep");
    return nullptr;
  }
  struct Level {
    int& n;
    explicit Level(int& counter) : n(++counter) {}
    // Lowers the count on every return and also when a JSON exception unwinds the stack. Otherwise
    // each failed load would leave less depth for the next.
    ~Level() { --n; }
  } level(nesting_);
  std::string savedPath = ctx.objectPath;
  GameObject* saved = ctx.currentObject;
  std::string name = j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  GameObject* o = nullptr;
  bool isInstance = j.contains("template");
  if (isInstance) {
    if (!j["template"].is_string()) {
      ctx.objectPath = savedPath.empty() ? name : savedPath + "/" + name;
      ctx.fail("\"template\" must be a template name");
      return nullptr;
    }
    std::string templateName = j["template"].get<std::string>();
    std::string why;
    GameObject* proto = loadTemplate(templateName, why);
    // An instance may leave out its name; the path then shows the template's. An unnamed "enemy"
    // under "Wave" appears as "Wave/enemy".
    ctx.objectPath = savedPath.empty() ? (name.empty() ? templateName : name) : savedPath + "/" + (name.empty() ? templateName : name);
    if (!proto) {
      ctx.fail(why);
      return nullptr;
    }
    o = engine_.cloneDetached(*proto, parent);
    // An instance inside a template is part of that template, so the whole cloned subtree is
    // marked, not just its top object.
    if (asTemplate) {
      std::vector<Transform*> stack{&o->transform()};
      while (!stack.empty()) {
        Transform* t = stack.back();
        stack.pop_back();
        t->gameObject().isTemplate_ = true;
        for (Transform* c : t->children()) stack.push_back(c);
      }
    }
  } else {
    if (name.empty()) {
      ctx.objectPath = savedPath.empty() ? "?" : savedPath + "/?";
      ctx.fail("every object needs a \"name\"");
      return nullptr;
    }
    o = engine_.createDetached(name, asTemplate);
    // Attached before its keys are read, so a child that fails is already in the tree that gets
    // destroyed.
    if (parent) o->transform().setParent(parent, false);
    ctx.objectPath = savedPath.empty() ? name : savedPath + "/" + name;
  }
  ctx.currentObject = o;
  // The result is kept rather than returned at once, so that the path and current object are
  // restored for the next sibling in either case.
  bool ok = applyObjectKeys(*o, j, ctx, asTemplate, isInstance);
  ctx.objectPath = savedPath;
  ctx.currentObject = saved;
  if (!ok) {
    // Parent-linked children go with it; a root is discarded by the caller's cleanup.
    std::vector<GameObject*> single{o};
    if (!parent) discard(single);
    return nullptr;
  }
  return o;
}

bool SceneLoader::applyObjectKeys(GameObject& o, const Json& j, LoadContext& ctx, bool asTemplate, bool isInstance) {
  static const std::set<std::string> kKeys = {"name", "tag", "layer", "active", "position", "rotation", "scale", "depth",
                                              "components", "children", "template", "childOverrides"};
  // Checks all the keys before any is applied. Below, they are applied in a fixed order, whatever
  // their order in the file.
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!kKeys.count(it.key())) return ctx.fail("unknown key \"" + it.key() + "\"");
    if (it.key() == "childOverrides" && !isInstance) return ctx.fail("\"childOverrides\" needs a \"template\"");
  }
  auto readKey = [&](const char* key, auto& value) {
    ctx.fieldName = key;
    // The type of the variable passed in selects the codec, so each key's accepted JSON follows
    // from its declaration at the call.
    bool ok = FieldCodec<std::decay_t<decltype(value)>>::read(j[key], value, ctx);
    ctx.fieldName.clear();
    return ok;
  };
  if (j.contains("name")) {
    std::string n;
    if (!readKey("name", n)) return false;
    o.setName(n);
  }
  if (j.contains("tag")) {
    std::string t;
    if (!readKey("tag", t)) return false;
    o.setTag(t);
  }
  if (j.contains("layer")) {
    int layer = 0;
    if (!readKey("layer", layer)) return false;
    o.setLayer(layer);
  }
  if (j.contains("active")) {
    bool active = true;
    if (!readKey("active", active)) return false;
    o.activeSelf_ = active;  // detached: no hooks run yet
    o.activeInHierarchy_ = active;
  }
  // The pose reaches the physics engine: kept within what it takes.
  auto readLimitedKey = [&](const char* key, auto& value, FieldLimit limit) {
    ctx.fieldName = key;
    bool ok = detail::readLimited(j[key], value, limit, ctx);
    ctx.fieldName.clear();
    return ok;
  };
  Transform& t = o.transform();
  if (j.contains("position")) {
    Vec2 p;
    if (!readLimitedKey("position", p, FieldLimit::within(physicsLimits::kWorldExtent))) return false;
    t.setLocalPosition(p);
  }
  if (j.contains("rotation")) {
    float r = 0;
    if (!readLimitedKey("rotation", r, FieldLimit::within(physicsLimits::kMaxAngle))) return false;
    t.setLocalRotation(r);
  }
  if (j.contains("scale")) {
    Vec2 s{1, 1};
    const FieldLimit limit = FieldLimit::within(physicsLimits::kMaxScale);
    // One number scales both axes: 2 becomes (2, 2). Anything else is read as a Vec2.
    if (j["scale"].is_number()) {
      if (!readLimitedKey("scale", s.x, limit)) return false;
      s.y = s.x;
    } else if (!readLimitedKey("scale", s, limit)) {
      return false;
    }
    t.setLocalScale(s);
  }
  if (j.contains("depth")) {
    float d = 0;
    if (!readKey("depth", d)) return false;
    t.setDepth(d);
  }
  if (j.contains("components") && !applyComponents(o, j["components"], ctx, isInstance)) return false;
  if (j.contains("children")) {
    if (!j["children"].is_array()) return ctx.fail("\"children\" must be a list");
    // For an instance these are added to the children it was cloned with, even if a name matches.
    // Changing a cloned child takes "childOverrides".
    for (const Json& c : j["children"]) {
      if (!buildObject(c, &t, ctx, asTemplate)) return false;
    }
  }
  if (j.contains("childOverrides")) {
    const Json& overrides = j["childOverrides"];
    if (!overrides.is_object()) return ctx.fail("\"childOverrides\" must map child paths to objects");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      Transform* child = t.find(it.key());
      if (!child) return ctx.fail("the template has no child '" + it.key() + "'");
      if (!it.value().is_object() || it.value().contains("template")) return ctx.fail("a child override must be an object without \"template\"");
      std::string savedPath = ctx.objectPath;
      GameObject* saved = ctx.currentObject;
      ctx.objectPath += "/" + it.key();
      ctx.currentObject = &child->gameObject();
      // Passing true makes components merge into the child's existing ones and lets an override
      // hold "childOverrides" of its own.
      bool ok = applyObjectKeys(child->gameObject(), it.value(), ctx, asTemplate, true);
      ctx.objectPath = savedPath;
      ctx.currentObject = saved;
      if (!ok) return false;
    }
  }
  return true;
}

bool SceneLoader::applyComponents(GameObject& o, const Json& list, LoadContext& ctx, bool merge) {
  if (!list.is_array()) return ctx.fail("\"components\" must be a list");
  for (const Json& cj : list) {
    // Keeps an entry without a type from being reported under the previous component's name.
    ctx.componentName.clear();
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string()) return ctx.fail("every component needs a \"type\"");
    const std::string typeName = cj["type"].get<std::string>();
    ctx.componentName = typeName;
    const ComponentType* type = ComponentRegistry::instance().find(typeName);
    if (!type) return ctx.fail("unknown component type");
    Component* c = nullptr;
    if (merge) {
      // Takes the first live component of the type, so an instance's entry changes what the
      // template gave it. Without merge, each entry adds a new component.
      for (const auto& existing : o.components_) {
        if (existing->type() == type && !existing->isDestroyed()) {
          c = existing.get();
          break;
        }
      }
    }
    if (!c) {
      auto made = type->create();
      // The raw pointer is taken before the move, which leaves made empty.
      c = made.get();
      o.attach(std::move(made), type->typeId);  // detached object: no hooks
    }
    for (auto it = cj.begin(); it != cj.end(); ++it) {
      if (it.key() == "type") continue;
      ctx.fieldName = it.key();
      // Handled before the field lookup because it belongs to every component, not to one type's
      // fields.
      if (it.key() == "enabled") {
        bool on = true;
        if (!FieldCodec<bool>::read(it.value(), on, ctx)) return false;
        c->enabled_ = on;
        continue;
      }
      const FieldInfo* field = type->findField(it.key());
      if (!field) return ctx.fail("unknown field");
      if (!field->read(*c, it.value(), ctx)) return false;
    }
    ctx.fieldName.clear();
  }
  ctx.componentName.clear();
  return true;
}

// ---------------------------------------------------------------- references

GameObject* SceneLoader::resolve(const Json& value, GameObject* owner, const std::vector<GameObject*>& roots, std::string& why) {
  if (value.is_object()) {
    const Json& name = value["template"];
    if (!name.is_string()) {
      why = "a template reference needs a name";
      return nullptr;
    }
    // Gives the shared prototype itself, not a clone.
    GameObject* proto = loadTemplate(name.get<std::string>(), why);
    return proto;
  }
  std::string path = value.get<std::string>();
  if (path == ".") return owner;
  if (path.rfind("./", 0) == 0 || path.rfind("../", 0) == 0) {
    Transform* base = owner ? &owner->transform() : nullptr;
    // Each "../" climbs one parent. From "Room/Lamp", "../Door" becomes base Room with path
    // "Door", while "../../Door" climbs past the root and leaves base null.
    while (base && path.rfind("../", 0) == 0) {
      base = base->parent();
      path = path.substr(3);
    }
    if (path.rfind("./", 0) == 0) path = path.substr(2);
    // Also catches a null owner, so the dereference of owner in the message below is reached only
    // with a real one.
    if (!base) {
      why = "reference '" + value.get<std::string>() + "' climbs above the top object";
      return nullptr;
    }
    if (path.empty() || path == ".") return &base->gameObject();
    if (Transform* t = base->find(path)) return &t->gameObject();
    why = "no object at '" + value.get<std::string>() + "' from '" + pathOf(*owner) + "'";
    return nullptr;
  }
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* r : roots) {
    // Roots may share a name. With "Enemy/Gun", an "Enemy" that has no "Gun" is passed over and
    // the search goes on to the next.
    if (r->name() != head) continue;
    if (slash == std::string::npos) return r;
    if (Transform* t = r->transform().find(path.substr(slash + 1))) return &t->gameObject();
  }
  why = "no object at '" + path + "' in this file";
  return nullptr;
}

void SceneLoader::discard(std::vector<GameObject*>& roots) {
  for (GameObject* r : roots) engine_.destroyImmediate(r);
  // The pointers are dead after the loop, so the caller's list must not keep them.
  roots.clear();
}

}  // namespace tarvolo
