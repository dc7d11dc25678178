#pragma once
// The one live instance of each kind of controller (the level controller, the
// screens, the sound manager...), kept by the engine so that two engines in
// one process share nothing. A claim by a second live instance is refused;
// a freed instance reads as missing.
#include <typeindex>
#include <unordered_map>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class SingleInstances {
 public:
  template <typename T>
  T* get() const {
    auto it = byType_.find(std::type_index(typeid(T)));
    return it == byType_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

  // Registers `c` as the instance of T unless another live one holds it.
  template <typename T>
  bool claim(T& c) {
    Ref<Component>& slot = byType_[std::type_index(typeid(T))];
    if (Component* live = slot.get(); live && live != &c) return false;
    slot.reset(&c);
    return true;
  }

  // Registers `c` as the instance of T in place of any earlier one (for kinds
  // where the newest object is the one in use).
  template <typename T>
  void replace(T& c) {
    byType_[std::type_index(typeid(T))].reset(&c);
  }

  // Gives up the slot if `c` holds it.
  template <typename T>
  void release(T& c) {
    auto it = byType_.find(std::type_index(typeid(T)));
    if (it != byType_.end() && it->second.get() == &c) byType_.erase(it);
  }

 private:
  std::unordered_map<std::type_index, Ref<Component>> byType_;
};

}  // namespace tarvolo
