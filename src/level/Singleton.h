#pragma once
// Base of the level play's one-per-scene controllers: the first live object
// becomes the engine's Instance; a second one is logged and left unregistered.
#include "platform/Component.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace tarvolo {

template <typename T>
class Singleton : public Component {
 public:
  static T* Instance(const Engine& engine) { return engine.instances().template get<T>(); }

  void awake() override {
    if (!engine().instances().claim(static_cast<T&>(*this))) {
      log::error("Trying to instantiate a second instance of singleton class {}", typeName());
    }
  }
  void onDestroy() override { engine().instances().release(static_cast<T&>(*this)); }
};

}  // namespace tarvolo
