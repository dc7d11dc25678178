#pragma once
// What the data loader knows of each component type: its name, how to make
// one, its fields and its public operations. A component class declares them
// once, next to itself:
//
//   class Spinner : public Component {
//    public:
//     float speed = 90;
//     Ref<GameObject> target;
//     void reverse();
//     static void reflect(TypeBuilder<Spinner>& t) {
//       t.field("speed", &Spinner::speed).field("target", &Spinner::target).op("reverse", &Spinner::reverse);
//     }
//   };
//   TARVOLO_COMPONENT(Spinner);   // in Spinner.cpp
//
// Buttons, animation events and sendMessage call parameterless operations.
// Operations with arguments or a result (bools, numbers, enums, texts) are
// registered with the same .op() and called from code by name through
// Component::invokeOperation; Component::referencedObject reads a reference
// field back by name. Both serve code that reaches a collaborator whose
// class it does not know.
//
// Field values in data: numbers, bools, strings, enums (by name or number),
// vectors [x, y], colours ("#RRGGBB", a name or [r, g, b, a]), lists, nested
// structs (types with their own reflect), references to objects or their
// components ("Path/To/Object", "./Child" relative to the owner, "." the owner,
// {"template": "Name"} a template) and null.
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/JsonNumbers.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

using Json = nlohmann::json;

// Maps the objects of a copied hierarchy to their copies, so references that
// pointed inside the original point inside the copy.
class CloneMap {
 public:
  CloneMap() = default;
  explicit CloneMap(const std::vector<std::pair<const GameObject*, GameObject*>>& pairs);
  GameObject* map(GameObject* original) const;
  Component* map(Component* original) const;

 private:
  std::map<const GameObject*, GameObject*> objects_;
};

// The state of one file being loaded: where we are (for messages) and the
// references to resolve once every object of the file exists.
class LoadContext {
 public:
  LoadContext(Engine& engine, std::string file) : engine(engine), file(std::move(file)) {}

  Engine& engine;
  std::string file;
  std::string objectPath;
  std::string componentName;
  std::string fieldName;
  GameObject* currentObject = nullptr;

  bool failed() const { return !error.empty(); }
  // Records the first error ("file: object 'a/b', component 'C', field 'f': why")
  // and returns false so readers can `return ctx.fail(...)`.
  bool fail(const std::string& why);
  const std::string& errorMessage() const { return error; }

  using Assign = std::function<bool(GameObject* target, LoadContext& ctx)>;
  void defer(const Json& value, Assign assign);
  // Resolves every deferred reference; the resolver maps a reference value to
  // an object or returns null with a reason.
  bool resolveDeferred(const std::function<GameObject*(const Json& value, GameObject* owner, std::string& why)>& resolver);

 private:
  struct Deferred {
    std::string objectPath, componentName, fieldName;
    GameObject* owner;
    Json value;
    Assign assign;
  };
  std::vector<Deferred> deferred_;
  std::string error;
};

// Names of an enum's values in order (value 0 first). Use next to the enum,
// in the enum's own namespace: TARVOLO_ENUM_NAMES(gameMode, "MonsterDefeat", ...);
// (found by argument-dependent look-up).
#define TARVOLO_ENUM_NAMES(E, ...)                                       \
  [[maybe_unused]] inline std::vector<std::string> tarvoloEnumNames(E) { \
    return {__VA_ARGS__};                                                \
  }

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) { tarvoloEnumNames(e); };

template <typename E>
std::vector<std::string> enumNames() {
  if constexpr (NamedEnum<E>) return tarvoloEnumNames(E{});
  else return {};
}

template <typename T, typename = void>
struct FieldCodec;  // one specialisation per supported field type

struct PlainCopy {
  template <typename T>
  static void copy(T& dst, const T& src, const CloneMap&) { dst = src; }
};

template <>
struct FieldCodec<bool> : PlainCopy {
  static bool read(const Json& j, bool& out, LoadContext& ctx) {
    if (!j.is_boolean()) return ctx.fail("expected true or false");
    out = j.get<bool>();
    return true;
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> : PlainCopy {
  static bool read(const Json& j, T& out, LoadContext& ctx) {
    if (jsonnum::toInteger(j, out)) return true;
    if (j.is_number()) return ctx.fail("expected a whole number in " + jsonnum::rangeText<T>() + ", got " + j.dump());
    return ctx.fail("expected a whole number");
  }
};

template <typename T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> : PlainCopy {
  static bool read(const Json& j, T& out, LoadContext& ctx) {
    if (!j.is_number()) return ctx.fail("expected a number");
    float f = 0;
    if (!jsonnum::toFloat(j, f)) return ctx.fail(j.dump() + " is too large for a number here");
    out = static_cast<T>(f);
    return true;
  }
};

template <>
struct FieldCodec<std::string> : PlainCopy {
  static bool read(const Json& j, std::string& out, LoadContext& ctx) {
    if (!j.is_string()) return ctx.fail("expected a text");
    out = j.get<std::string>();
    return true;
  }
};

template <typename E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> : PlainCopy {
  static bool read(const Json& j, E& out, LoadContext& ctx) {
    if (j.is_number()) {
      int n = 0;
      bool ok = jsonnum::toInteger(j, n);
      if constexpr (NamedEnum<E>) ok = ok && n >= 0 && static_cast<size_t>(n) < enumNames<E>().size();
      if (!ok) return ctx.fail(j.dump() + " is not a value of this enum");
      out = static_cast<E>(n);
      return true;
    }
    if constexpr (NamedEnum<E>) {
      if (j.is_string()) {
        const auto names = enumNames<E>();
        for (size_t i = 0; i < names.size(); ++i) {
          if (j.get<std::string>() == names[i]) {
            out = static_cast<E>(i);
            return true;
          }
        }
        return ctx.fail(fmt::format("'{}' is not one of {}", j.get<std::string>(), fmt::join(names, ", ")));
      }
    }
    return ctx.fail("expected an enum value");
  }
};

template <>
struct FieldCodec<Vec2> : PlainCopy {
  static bool read(const Json& j, Vec2& out, LoadContext& ctx);
};

template <>
struct FieldCodec<Color> : PlainCopy {
  static bool read(const Json& j, Color& out, LoadContext& ctx);
};

template <typename T>
struct FieldCodec<std::vector<T>> {
  static bool read(const Json& j, std::vector<T>& out, LoadContext& ctx) {
    if (!j.is_array()) return ctx.fail("expected a list");
    out.clear();
    out.resize(j.size());  // sized first: deferred references keep element addresses
    std::string field = ctx.fieldName;
    for (size_t i = 0; i < j.size(); ++i) {
      ctx.fieldName = field + "[" + std::to_string(i) + "]";
      if (!FieldCodec<T>::read(j[i], out[i], ctx)) return false;
    }
    ctx.fieldName = field;
    return true;
  }
  static void copy(std::vector<T>& dst, const std::vector<T>& src, const CloneMap& map) {
    dst.resize(src.size());
    for (size_t i = 0; i < src.size(); ++i) FieldCodec<T>::copy(dst[i], src[i], map);
  }
};

// References to objects or to a component of an object.
template <typename T>
struct FieldCodec<Ref<T>> {
  static bool read(const Json& j, Ref<T>& out, LoadContext& ctx) {
    out.reset();
    if (j.is_null()) return true;
    if (!j.is_string() && !(j.is_object() && j.contains("template"))) {
      return ctx.fail("expected a reference: an object path, or {\"template\": name}");
    }
    Ref<T>* slot = &out;
    ctx.defer(j, [slot](GameObject* target, LoadContext& c) {
      if constexpr (std::is_same_v<T, GameObject>) {
        slot->reset(target);
      } else {
        T* component = target->getComponent<T>();
        if (!component) return c.fail("'" + target->name() + "' has no component of the type this field needs");
        slot->reset(component);
      }
      return true;
    });
    return true;
  }
  static void copy(Ref<T>& dst, const Ref<T>& src, const CloneMap& map) {
    if constexpr (std::is_same_v<T, GameObject>) {
      dst.reset(map.map(src.get()));
    } else {
      dst.reset(dynamic_cast<T*>(map.map(static_cast<Component*>(src.get()))));
    }
  }
};

// Bounds on a number field (on each number of a vector, or of a list of
// them), checked as the file is read: what the engine underneath can take.
struct FieldLimit {
  float min;
  float max;
  static constexpr FieldLimit atLeast(float low) { return {low, std::numeric_limits<float>::max()}; }
  static constexpr FieldLimit within(float extent) { return {-extent, extent}; }
};

namespace detail {

inline bool inLimit(float v, const FieldLimit& l) { return v >= l.min && v <= l.max; }
inline bool inLimit(Vec2 v, const FieldLimit& l) { return inLimit(v.x, l) && inLimit(v.y, l); }
template <typename T>
bool inLimit(const std::vector<T>& list, const FieldLimit& l) {
  for (const T& v : list) {
    if (!inLimit(v, l)) return false;
  }
  return true;
}

template <typename F>
bool readLimited(const Json& j, F& out, const FieldLimit& limit, LoadContext& ctx) {
  F value = out;
  if (!FieldCodec<F>::read(j, value, ctx)) return false;
  if (!inLimit(value, limit)) {
    if (limit.max == std::numeric_limits<float>::max()) return ctx.fail(fmt::format("must be at least {}, got {}", limit.min, j.dump()));
    return ctx.fail(fmt::format("must be within {} .. {}, got {}", limit.min, limit.max, j.dump()));
  }
  out = value;
  return true;
}

}  // namespace detail

// A list of named fields of one owner type; used for components and for
// plain structs nested in their fields.
template <typename Owner>
struct FieldEntry {
  std::string name;
  std::function<bool(Owner&, const Json&, LoadContext&)> read;
  std::function<void(Owner&, const Owner&, const CloneMap&)> copy;
};

template <typename Owner>
class FieldList {
 public:
  template <typename F, typename C>
  FieldList& field(const char* name, F C::*member) {
    entries.push_back({name,
                       [member](Owner& o, const Json& j, LoadContext& ctx) { return FieldCodec<F>::read(j, o.*member, ctx); },
                       [member](Owner& d, const Owner& s, const CloneMap& m) { FieldCodec<F>::copy(d.*member, s.*member, m); }});
    return *this;
  }
  template <typename F, typename C>
  FieldList& field(const char* name, F C::*member, FieldLimit limit) {
    field(name, member);
    entries.back().read = [member, limit](Owner& o, const Json& j, LoadContext& ctx) {
      return detail::readLimited(j, o.*member, limit, ctx);
    };
    return *this;
  }
  std::vector<FieldEntry<Owner>> entries;
};

template <typename S>
concept ReflectedStruct = !std::is_base_of_v<Component, S> && requires(FieldList<S>& f) { S::reflect(f); };

template <ReflectedStruct S>
struct FieldCodec<S> {
  static const FieldList<S>& fields() {
    static const FieldList<S> list = [] {
      FieldList<S> f;
      S::reflect(f);
      return f;
    }();
    return list;
  }
  static bool read(const Json& j, S& out, LoadContext& ctx) {
    if (!j.is_object()) return ctx.fail("expected an object");
    std::string field = ctx.fieldName;
    for (auto it = j.begin(); it != j.end(); ++it) {
      const FieldEntry<S>* entry = nullptr;
      for (const auto& e : fields().entries) {
        if (e.name == it.key()) entry = &e;
      }
      ctx.fieldName = field + "." + it.key();
      if (!entry) return ctx.fail("unknown field");
      if (!entry->read(out, it.value(), ctx)) return false;
    }
    ctx.fieldName = field;
    return true;
  }
  static void copy(S& dst, const S& src, const CloneMap& map) {
    for (const auto& e : fields().entries) e.copy(dst, src, map);
  }
};

struct FieldInfo {
  std::string name;
  std::function<bool(Component&, const Json&, LoadContext&)> read;
  std::function<void(Component&, const Component&, const CloneMap&)> copy;
  // For reference fields: the object referred to now (the component's object
  // for a component reference), or null. Empty for other fields.
  std::function<GameObject*(const Component&)> referencedObject;
};

struct OperationInfo {
  std::string name;
  std::function<void(Component&)> call;
};

// OpValue (Component.h): a value handed to, or returned by, an operation
// called by name with arguments: nothing, a bool, a whole number, a number or
// a text. Enums travel as whole numbers.

// An operation that takes arguments or returns a value, for code that knows
// the operation's name but not the component's class.
struct InvocableInfo {
  std::string name;
  size_t arity = 0;
  // Empty when an argument is not of a kind the parameter takes.
  std::function<std::optional<OpValue>(Component&, const std::vector<OpValue>&)> invoke;
};

namespace detail {

template <typename>
struct RefTarget {
  static constexpr bool isRef = false;
};
template <typename U>
struct RefTarget<Ref<U>> {
  static constexpr bool isRef = true;
  static GameObject* object(const Ref<U>& r) {
    if constexpr (std::is_same_v<U, GameObject>) return r.get();
    else return r.get() ? &r.get()->gameObject() : nullptr;
  }
};

template <typename A>
bool fromOpValue(const OpValue& v, A& out) {
  if constexpr (std::is_same_v<A, std::string>) {
    if (const auto* s = std::get_if<std::string>(&v)) {
      out = *s;
      return true;
    }
    return false;
  } else if constexpr (std::is_enum_v<A>) {
    if (const auto* i = std::get_if<std::int64_t>(&v)) {
      out = static_cast<A>(*i);
      return true;
    }
    return false;
  } else if constexpr (std::is_arithmetic_v<A>) {
    if (const auto* b = std::get_if<bool>(&v)) out = static_cast<A>(*b);
    else if (const auto* i = std::get_if<std::int64_t>(&v)) out = static_cast<A>(*i);
    else if (const auto* d = std::get_if<double>(&v)) out = static_cast<A>(*d);
    else return false;
    return true;
  } else {
    static_assert(std::is_same_v<A, void>, "operations called by name take bools, numbers, enums or texts");
    return false;
  }
}

template <typename R>
OpValue toOpValue(R&& r) {
  using V = std::decay_t<R>;
  if constexpr (std::is_same_v<V, bool>) return OpValue(r);
  else if constexpr (std::is_integral_v<V> || std::is_enum_v<V>) return OpValue(static_cast<std::int64_t>(r));
  else if constexpr (std::is_floating_point_v<V>) return OpValue(static_cast<double>(r));
  else if constexpr (std::is_convertible_v<V, std::string>) return OpValue(std::string(r));
  else static_assert(std::is_same_v<V, void>, "operations called by name return bools, numbers, enums or texts");
}

template <typename T, typename R, typename Fn, typename... A, size_t... I>
std::optional<OpValue> invokeWith(Component& c, Fn fn, const std::vector<OpValue>& args, std::index_sequence<I...>) {
  std::tuple<std::decay_t<A>...> values;
  if (!(fromOpValue(args[I], std::get<I>(values)) && ...)) return std::nullopt;
  if constexpr (std::is_void_v<R>) {
    (static_cast<T&>(c).*fn)(std::get<I>(values)...);
    return OpValue{};
  } else {
    return toOpValue((static_cast<T&>(c).*fn)(std::get<I>(values)...));
  }
}

}  // namespace detail

struct ComponentType {
  std::string name;
  std::type_index typeId = typeid(void);
  const ComponentType* base = nullptr;
  std::function<std::unique_ptr<Component>()> create;
  std::vector<FieldInfo> fields;
  std::vector<OperationInfo> operations;
  std::vector<InvocableInfo> invocables;

  const FieldInfo* findField(const std::string& field) const;
  const OperationInfo* findOperation(const std::string& op) const;
  const InvocableInfo* findInvocable(const std::string& op) const;
  bool isA(const std::string& typeName) const;
  void copyFields(Component& dst, const Component& src, const CloneMap& map) const;
};

template <typename T>
class TypeBuilder {
 public:
  explicit TypeBuilder(ComponentType& type) : type_(type) {}

  template <typename F, typename C>
  TypeBuilder& field(const char* name, F C::*member) {
    static_assert(std::is_base_of_v<C, T>, "the field must belong to this component or a base of it");
    type_.fields.push_back({name,
                            [member](Component& c, const Json& j, LoadContext& ctx) {
                              return FieldCodec<F>::read(j, static_cast<T&>(c).*member, ctx);
                            },
                            [member](Component& d, const Component& s, const CloneMap& m) {
                              FieldCodec<F>::copy(static_cast<T&>(d).*member, static_cast<const T&>(s).*member, m);
                            },
                            {}});
    if constexpr (detail::RefTarget<F>::isRef) {
      type_.fields.back().referencedObject = [member](const Component& c) {
        return detail::RefTarget<F>::object(static_cast<const T&>(c).*member);
      };
    }
    return *this;
  }
  // A number field the data may only set within `limit`.
  template <typename F, typename C>
  TypeBuilder& field(const char* name, F C::*member, FieldLimit limit) {
    field(name, member);
    type_.fields.back().read = [member, limit](Component& c, const Json& j, LoadContext& ctx) {
      return detail::readLimited(j, static_cast<T&>(c).*member, limit, ctx);
    };
    return *this;
  }
  template <typename C>
  TypeBuilder& op(const char* name, void (C::*fn)()) {
    static_assert(std::is_base_of_v<C, T>, "the operation must belong to this component or a base of it");
    type_.operations.push_back({name, [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
    return *this;
  }
  // An operation with arguments or a result: callable by name from code
  // (Component::invokeOperation), not from buttons or animations.
  template <typename R, typename C, typename... A>
  TypeBuilder& op(const char* name, R (C::*fn)(A...)) {
    return invocable<R, A...>(name, fn);
  }
  template <typename R, typename C, typename... A>
  TypeBuilder& op(const char* name, R (C::*fn)(A...) const) {
    return invocable<R, A...>(name, fn);
  }
  // Takes over the fields and operations of a registered base class.
  template <typename Base>
  TypeBuilder& base();

 private:
  template <typename R, typename... A, typename Fn>
  TypeBuilder& invocable(const char* name, Fn fn) {
    type_.invocables.push_back({name, sizeof...(A), [fn](Component& c, const std::vector<OpValue>& args) {
                                  return detail::invokeWith<T, R, Fn, A...>(c, fn, args, std::index_sequence_for<A...>{});
                                }});
    return *this;
  }
  ComponentType& type_;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& instance();

  template <typename T>
  static bool declare(const char* name) {
    static_assert(std::is_base_of_v<Component, T>, "only components are registered");
    ComponentRegistry& r = instance();
    auto type = std::make_unique<ComponentType>();
    type->name = name;
    type->typeId = typeid(T);
    type->create = [] {
      auto c = std::make_unique<T>();
      noteStayHandlers<T>(*c);
      return std::unique_ptr<Component>(std::move(c));
    };
    ComponentType* raw = type.get();
    r.add(std::move(type), [raw] {
      TypeBuilder<T> builder(*raw);
      if constexpr (requires { T::reflect(builder); }) T::reflect(builder);
    });
    return true;
  }

  const ComponentType* find(const std::string& name);
  const ComponentType* find(std::type_index type);
  std::vector<const ComponentType*> all();
  // Builds the type's field table if it has not been built yet.
  ComponentType* ensureBuilt(std::type_index type);

 private:
  struct Entry {
    std::unique_ptr<ComponentType> type;
    std::function<void()> build;
    bool built = false;
    bool building = false;
  };
  void add(std::unique_ptr<ComponentType> type, std::function<void()> build);
  void buildAll();
  std::vector<Entry> entries_;
  std::map<std::string, size_t> byName_;
  std::map<std::type_index, size_t> byType_;
  bool allBuilt_ = false;
};

template <typename T>
template <typename Base>
TypeBuilder<T>& TypeBuilder<T>::base() {
  static_assert(std::is_base_of_v<Base, T>);
  if (ComponentType* b = ComponentRegistry::instance().ensureBuilt(typeid(Base))) {
    type_.base = b;
    type_.fields.insert(type_.fields.begin(), b->fields.begin(), b->fields.end());
    type_.operations.insert(type_.operations.begin(), b->operations.begin(), b->operations.end());
    type_.invocables.insert(type_.invocables.begin(), b->invocables.begin(), b->invocables.end());
  }
  return *this;
}

#define TARVOLO_CONCAT_INNER(a, b) a##b
#define TARVOLO_CONCAT(a, b) TARVOLO_CONCAT_INNER(a, b)
// Registers a component class under its own name (use in its .cpp file).
#define TARVOLO_COMPONENT(T) TARVOLO_COMPONENT_NAMED(T, #T)
#define TARVOLO_COMPONENT_NAMED(T, name) \
  [[maybe_unused]] static const bool TARVOLO_CONCAT(tarvoloRegistered_, __COUNTER__) = ::tarvolo::ComponentRegistry::declare<T>(name)

}  // namespace tarvolo
