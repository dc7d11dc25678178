/*
 * Gathers the names that data files and C++ source use as text, then tests them against the
 * component registry, the known tags and the list of names to come. Data is walked recursively and
 * source is scanned with one regular expression; both append to the caller's list, so uses from
 * many files can be collected before one check. A second check runs the other way and finds list
 * entries the registry has caught up with. Component types must be registered before either check
 * runs.
 */
#include "app/NameCheck.h"

#include <fmt/format.h>

#include <algorithm>
#include <regex>

#include "level/Tags.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {


const char* kindName(NameKind kind) {
  switch (kind) {
    case NameKind::Component: return "component";
    case NameKind::Field: return "field";
    case NameKind::Operation: return "operation";
    case NameKind::Tag: return "tag";
  }
  // Reached only by a value outside the enum; the switch has no default.
  return "name";
}

// "Type.op" names the type and its operation; a bare "op" any component's.
void addOperation(const std::string& full, const std::string& where, std::vector<NameUse>& out) {
  // The last dot splits the name: "Door.open" gives component "Door" and operation "open", while
  // "open" leaves the component empty.
  const auto dot = full.rfind('.');
  if (dot == std::string::npos) out.push_back({NameKind::Operation, "", full, where});
  else out.push_back({NameKind::Operation, full.substr(0, dot), full.substr(dot + 1), where});
}

bool isSceneObject(const Json& j) { return j.contains("components") || j.contains("template") || j.contains("name"); }

// `where` names the file and the object being walked.
void walkData(const Json& j, const std::string& file, const std::string& context, std::vector<NameUse>& out) {
  if (j.is_array()) {
    for (const Json& item : j) walkData(item, file, context, out);
    return;
  }
  if (!j.is_object()) return;
  // An object without a usable label keeps the place of what encloses it, so a message still
  // points at the nearest labelled object.
  std::string where = context;
  if (isSceneObject(j)) {
    const Json* label = j.contains("name") ? &j["name"] : j.contains("template") ? &j["template"] : nullptr;
    if (label && label->is_string()) where = file + ", object '" + label->get<std::string>() + "'";
    if (j.contains("tag") && j["tag"].is_string()) out.push_back({NameKind::Tag, "", j["tag"].get<std::string>(), where});
  }
  if (j.contains("components") && j["components"].is_array()) {
    for (const Json& component : j["components"]) {
      if (!component.is_object() || !component.contains("type") || !component["type"].is_string()) continue;
      const std::string type = component["type"].get<std::string>();
      out.push_back({NameKind::Component, "", type, where});
      for (auto it = component.begin(); it != component.end(); ++it) {
        // These two keys belong to the component entry itself and are not looked up as fields of
        // its type.
        if (it.key() == "type" || it.key() == "enabled") continue;
        out.push_back({NameKind::Field, type, it.key(), where});
        walkData(it.value(), file, where, out);  // buttons' operations inside field values
      }
    }
  }
  for (auto it = j.begin(); it != j.end(); ++it) {
    // The loop above has already walked the components; a second pass would report the operations
    // inside them twice.
    if (it.key() == "components") continue;
    if ((it.key() == "operation" || it.key() == "call") && it.value().is_string()) {
      addOperation(it.value().get<std::string>(), where, out);
    } else {
      walkData(it.value(), file, where, out);
    }
  }
}

// An empty component matches an entry of any component, but the member must always be equal. An
// empty member therefore finds only entries that stand for a whole type.
bool listedToCome(std::span<const NameToCome> toCome, const std::string& component, const std::string& member) {
  return std::any_of(toCome.begin(), toCome.end(), [&](const NameToCome& n) {
    return (component.empty() || component == n.component) && member == n.member;
  });
}

// For any kind but Field, a name counts when it is either an operation or an invocable of the
// type.
bool typeOffers(const ComponentType& type, NameKind kind, const std::string& name) {
  if (kind == NameKind::Field) return type.findField(name) != nullptr;
  return type.findOperation(name) != nullptr || type.findInvocable(name) != nullptr;
}

bool resolves(const NameUse& use, std::span<const NameToCome> toCome) {
  ComponentRegistry& registry = ComponentRegistry::instance();
  switch (use.kind) {
    case NameKind::Tag: return tags::isKnown(use.name);
    case NameKind::Component: return registry.find(use.name) != nullptr || listedToCome(toCome, use.name, "");
    case NameKind::Field:
    case NameKind::Operation:
      // With no owner known, one registered type offering the name is enough, so a misspelling
      // that happens to exist on another type passes.
      if (use.component.empty()) {
        const auto types = registry.all();
        return std::any_of(types.begin(), types.end(), [&](const ComponentType* t) { return typeOffers(*t, use.kind, use.name); }) ||
               listedToCome(toCome, "", use.name);
      }
      if (const ComponentType* t = registry.find(use.component); t && typeOffers(*t, use.kind, use.name)) return true;
      return listedToCome(toCome, use.component, use.name);
  }
  return false;
}

}  // namespace

void collectDataNames(const Json& document, const std::string& file, std::vector<NameUse>& out) {
  walkData(document, file, file, out);
}

void collectSourceNames(std::string_view source, const std::string& file, std::vector<NameUse>& out) {
  // Only a literal directly after the opening parenthesis is matched; a name held in a variable or
  // passed as a later argument is not seen.
  static const std::regex call(
      R"(\b(findComponent|addComponent|callOperation|invokeOperation|referencedObject|sendMessage|compareTag|findWithTag|findGameObjectsWithTag|setTag)\s*\(\s*"([^"]*)\")");
  // The match iterators point into this string, so the copy must outlive the loop.
  const std::string text(source);
  for (auto it = std::sregex_iterator(text.begin(), text.end(), call); it != std::sregex_iterator(); ++it) {
    const std::smatch& m = *it;
    const std::string function = m[1].str(), name = m[2].str();
    const auto line = 1 + std::count(text.begin(), text.begin() + m.position(0), '\n');
    const std::string where = fmt::format("{}:{}: {}", file, line, function);
    if (function == "findComponent" || function == "addComponent") out.push_back({NameKind::Component, "", name, where});
    else if (function == "referencedObject") out.push_back({NameKind::Field, "", name, where});
    else if (function == "callOperation" || function == "invokeOperation" || function == "sendMessage") addOperation(name, where, out);
    else out.push_back({NameKind::Tag, "", name, where});
  }
}

std::vector<std::string> unresolvedNames(const std::vector<NameUse>& uses, std::span<const NameToCome> toCome) {
  std::vector<std::string> problems;
  for (const NameUse& use : uses) {
    if (resolves(use, toCome)) continue;
    const std::string name = use.component.empty() ? use.name : use.component + "." + use.name;
    problems.push_back(use.kind == NameKind::Tag
                           ? fmt::format("{}: tag '{}' is not one of level/Tags.h", use.where, name)
                           : fmt::format("{}: {} '{}' is neither registered nor listed in namesToCome()", use.where,
                                         kindName(use.kind), name));
  }
  return problems;
}

std::vector<std::string> namesNowRegistered(std::span<const NameToCome> toCome) {
  std::vector<std::string> stale;
  for (const NameToCome& n : toCome) {
    const ComponentType* t = ComponentRegistry::instance().find(n.component);
    if (!t) continue;
    const std::string member = n.member;
    // An entry for a whole type is stale once the type exists; an entry for a member waits until
    // the type offers that member.
    if (member.empty() || typeOffers(*t, NameKind::Field, member) || typeOffers(*t, NameKind::Operation, member)) {
      stale.push_back(fmt::format("'{}{}{}' is registered now: remove it from namesToCome()", n.component,
                                  member.empty() ? "" : ".", member));
    }
  }
  return stale;
}

}  // namespace tarvolo
