#pragma once
// Checked references to objects and components. A Ref keeps the target's
// life token weakly: once the target is freed the Ref reads as empty instead
// of pointing at freed memory.
#include <memory>

namespace tarvolo {

// Owned by every object and component; expires when its owner is freed.
struct LifeToken {};

template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) { reset(other.get()); }

  T* get() const { return alive_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* p) const { return get() == p; }
  // True when the Ref once pointed at something that has since been freed.
  bool isStale() const { return ptr_ != nullptr && alive_.expired(); }

  void reset(T* target = nullptr) {
    ptr_ = target;
    alive_ = target ? target->lifeToken() : std::weak_ptr<LifeToken>{};
  }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<LifeToken> alive_;
};

}  // namespace tarvolo
