#pragma once
// Base of the level play's one-per-scene controllers: the first live object
// becomes Instance; a second one is logged and left unregistered.
#include <typeinfo>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"

namespace tarvolo {

template <typename T>
class Singleton : public Component {
 public:
  static T* Instance() { return instance_.get(); }

  void awake() override {
    if (instance_) {
      log::error("Trying to instantiate a second instance of singleton class {}", typeName());
      return;
    }
    instance_.reset(static_cast<T*>(this));
  }
  void onDestroy() override {
    if (instance_.get() == this) instance_.reset();
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace tarvolo
