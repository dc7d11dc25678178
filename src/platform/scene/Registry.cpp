/*
 * Holds the table of component types and the helpers that load and copy their fields. Static
 * initialisers add each type with a build function, which runs reflect() only when a lookup first
 * needs it, so types may register in any order. While a file is read, LoadContext tracks the
 * current place for messages and queues references, which resolveDeferred settles once the objects
 * exist. Copying goes through copyFields, with CloneMap redirecting references inside the copied
 * hierarchy.
 */
#include "platform/scene/Registry.h"
#include <fmt/format.h>

#include "platform/Log.h"

namespace tarvolo {

// ------------------------------------------------------------------ CloneMap

CloneMap::CloneMap(const std::vector<std::pair<const GameObject*, GameObject*>>& pairs) {
  for (const auto& [from, to] : pairs) objects_[from] = to;
}

GameObject* CloneMap::map(GameObject* original) const {
  if (!original) return nullptr;
  auto it = objects_.find(original);
  // An object outside the copied hierarchy maps to itself, so references to it are shared by
  // original and copy.
  return it == objects_.end() ? original : it->second;
}

Component* CloneMap::map(Component* original) const {
  if (!original) return nullptr;
  auto it = objects_.find(&original->gameObject());
  if (it == objects_.end()) return original;
  // Same position among the registered components of the copy.
  size_t index = 0;
  // Destroyed and unregistered components are not counted: with A, a destroyed B and C, C has
  // index 1. This relies on the copy holding just the counted components in the same order.
  for (const auto& c : original->gameObject().components()) {
    if (c->isDestroyed() || !c->type()) continue;
    if (c.get() == original) break;
    ++index;
  }
  const auto& copies = it->second->components();
  return index < copies.size() ? copies[index].get() : nullptr;
}

// --------------------------------------------------------------- LoadContext

bool LoadContext::fail(const std::string& why) {
  // Later failures are often results of the first, so only the first message is kept.
  if (!error.empty()) return false;
  error = file;
  if (!objectPath.empty()) error += ": object '" + objectPath + "'";
  if (!componentName.empty()) error += ", component '" + componentName + "'";
  if (!fieldName.empty()) error += ", field '" + fieldName + "'";
  error += ": " + why;
  return false;
}

void LoadContext::defer(const Json& value, Assign assign) {
  // The place is saved too, because by the time the reference is resolved the context has moved
  // on.
  deferred_.push_back({objectPath, componentName, fieldName, currentObject, value, std::move(assign)});
}

bool LoadContext::resolveDeferred(
    const std::function<GameObject*(const Json& value, GameObject* owner, std::string& why)>& resolver) {
  for (auto& d : deferred_) {
    // Puts the saved place back so that fail() names the field holding the reference, not the last
    // one read.
    objectPath = d.objectPath;
    componentName = d.componentName;
    fieldName = d.fieldName;
    std::string why;
    GameObject* target = resolver(d.value, d.owner, why);
    if (!target) return fail(why.empty() ? "dangling reference " + d.value.dump() : why);
    // The assign function has already recorded its own error through the context.
    if (!d.assign(target, *this)) return false;
  }
  deferred_.clear();
  objectPath.clear();
  componentName.clear();
  fieldName.clear();
  return true;
}

// --------------------------------------------------------------- value codecs

bool FieldCodec<Vec2>::read(const Json& j, Vec2& out, LoadContext& ctx) {
  const Json* x = nullptr;
  const Json* y = nullptr;
  if (j.is_array() && j.size() == 2) x = &j[0], y = &j[1];
  if (j.is_object() && j.size() == 2 && j.contains("x") && j.contains("y")) x = &j["x"], y = &j["y"];
  // x and y are set together, so testing x for null covers both. An object with a third key fails
  // the size check and ends up here.
  if (!x || !x->is_number() || !y->is_number()) return ctx.fail("expected a vector [x, y]");
  if (!jsonnum::toFloat(*x, out.x) || !jsonnum::toFloat(*y, out.y)) return ctx.fail(j.dump() + " is too large for a vector here");
  return true;
}

bool FieldCodec<Color>::read(const Json& j, Color& out, LoadContext& ctx) {
  if (j.is_string()) {
    if (Color::parse(j.get<std::string>(), out)) return true;
    return ctx.fail(fmt::format("'{}' is not a colour", j.get<std::string>()));
  }
  if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
    // Starts at 1 so that three components give an opaque colour: [1, 0, 0] becomes (1, 0, 0, 1).
    // `out` is written only once all of them are read.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < j.size(); ++i) {
      if (!jsonnum::toFloat(j[i], v[i])) return ctx.fail("colour components must be numbers 0..1");
    }
    out = {v[0], v[1], v[2], v[3]};
    return true;
  }
  return ctx.fail("expected a colour: \"#RRGGBB\", a name or [r, g, b, a]");
}

// ------------------------------------------------------------- ComponentType

const FieldInfo* ComponentType::findField(const std::string& field) const {
  // Last match wins, so a subclass may redeclare a base field.
  for (auto it = fields.rbegin(); it != fields.rend(); ++it) {
    if (it->name == field) return &*it;
  }
  return nullptr;
}

const OperationInfo* ComponentType::findOperation(const std::string& op) const {
  // From the back, as in findField: TypeBuilder::base puts inherited entries in front, so the
  // class's own are met first.
  for (auto it = operations.rbegin(); it != operations.rend(); ++it) {
    if (it->name == op) return &*it;
  }
  return nullptr;
}

const InvocableInfo* ComponentType::findInvocable(const std::string& op) const {
  for (auto it = invocables.rbegin(); it != invocables.rend(); ++it) {
    // Matched by name alone; of two overloads under one name, the later registered is found.
    if (it->name == op) return &*it;
  }
  return nullptr;
}

bool ComponentType::isA(const std::string& typeName) const {
  // `base` is set by TypeBuilder::base, so a class whose reflect() does not call it answers only
  // to its own name.
  for (const ComponentType* t = this; t; t = t->base) {
    if (t->name == typeName) return true;
  }
  return false;
}

void ComponentType::copyFields(Component& dst, const Component& src, const CloneMap& map) const {
  // Inherited fields are already in this list. Members that were never registered are not copied.
  for (const auto& f : fields) f.copy(dst, src, map);
}

// ---------------------------------------------------------- ComponentRegistry

ComponentRegistry& ComponentRegistry::instance() {
  // Created on first use, so it exists whichever source file's static initialiser registers first.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::add(std::unique_ptr<ComponentType> type, std::function<void()> build) {
  if (byName_.count(type->name)) {
    log::error("Two component types are registered as '{}'; the second is ignored", type->name);
    return;
  }
  size_t index = entries_.size();
  // Indices are kept because entries_ moves its elements as it grows; the ComponentType itself
  // stays put behind its unique_ptr, so pointers to it remain valid.
  byName_[type->name] = index;
  byType_[type->typeId] = index;
  entries_.push_back({std::move(type), std::move(build)});
  // A type added after a lookup is thus built by the next one.
  allBuilt_ = false;
}

ComponentType* ComponentRegistry::ensureBuilt(std::type_index type) {
  auto it = byType_.find(type);
  if (it == byType_.end()) return nullptr;
  Entry& e = entries_[it->second];
  // `building` stops a type from being built again if its own build leads back here. `e` is held
  // across the build, so a build must not register further types.
  if (!e.built && !e.building) {
    e.building = true;
    e.build();
    e.building = false;
    e.built = true;
  }
  return e.type.get();
}

void ComponentRegistry::buildAll() {
  if (allBuilt_) return;
  // Order does not matter: a derived type's build calls ensureBuilt for its base, which this loop
  // then finds done.
  for (auto& e : entries_) ensureBuilt(e.type->typeId);
  allBuilt_ = true;
}

const ComponentType* ComponentRegistry::find(const std::string& name) {
  buildAll();
  auto it = byName_.find(name);
  return it == byName_.end() ? nullptr : entries_[it->second].type.get();
}

const ComponentType* ComponentRegistry::find(std::type_index type) {
  buildAll();
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : entries_[it->second].type.get();
}

std::vector<const ComponentType*> ComponentRegistry::all() {
  buildAll();
  std::vector<const ComponentType*> out;
  // In order of registration, which across source files is not fixed by the language.
  for (const auto& e : entries_) out.push_back(e.type.get());
  return out;
}

}  // namespace tarvolo
