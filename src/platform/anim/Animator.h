#pragma once
// Plays an animator controller (assets/anim/<controller>.json, see
// AnimatorController.h) on its object: keeps the named parameters, follows
// transitions between states, samples the current state's clip onto the
// object and its children, and calls the clip's events as operations on the
// object (GameObject::sendMessage).
//
// It runs in update on game time (so it stands still at time scale 0) or, with
// unscaledTime, on real time. A trigger stays set until a transition that
// tests it fires. Disabling it (or its object) stops it; unless
// keepStateOnDisable is set, it then starts over from the default state with
// its parameters at their defaults.
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/anim/AnimatorController.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class Animator : public Component {
 public:
  std::string controller;  // "Name" for assets/anim/Name.json
  float speed = 1;
  bool unscaledTime = false;
  bool keepStateOnDisable = false;

  // Parameters. Unknown names and wrong types are logged and ignored.
  void setBool(const std::string& name, bool value);
  bool getBool(const std::string& name) const;
  void setTrigger(const std::string& name);
  void resetTrigger(const std::string& name);
  void setFloat(const std::string& name, float value);
  float getFloat(const std::string& name) const;
  void setInteger(const std::string& name, int value);
  int getInteger(const std::string& name) const;
  bool hasParameter(const std::string& name) const;

  // Jumps to a state now, from its start.
  void play(const std::string& stateName);
  // Changes the controller (for example a skin's animation set); the new
  // one starts from its default state with default parameters.
  void setController(const std::string& name);

  bool loaded() const { return controller_ != nullptr; }
  // Name of the current state; empty before the first update or without a
  // controller.
  std::string currentState() const;
  bool isInState(const std::string& stateName) const { return currentState() == stateName; }
  // Seconds the current state has played (at its speed) and the share of
  // its clip that is (1 = one whole play).
  double stateTime() const { return stateTime_; }
  double normalizedTime() const;

  // Advances by dt seconds as one update would (tests drive it through the
  // engine's frames instead).
  void advance(float dt);

  void awake() override;
  void update() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Animator>& t) {
    t.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("unscaledTime", &Animator::unscaledTime)
        .field("keepStateOnDisable", &Animator::keepStateOnDisable);
  }

 private:
  struct Binding {
    Ref<GameObject> target;
    Ref<Component> component;
    const FieldInfo* field = nullptr;
    bool broken = false;    // warned once; skipped from then on
    bool rounded = false;   // the field takes whole numbers
    size_t lastKey = static_cast<size_t>(-1);  // stepped values are written when the key changes
  };
  void load();
  void resetToDefaults();
  void enterState(int state);
  const anim::Transition* pickTransition() const;
  bool conditionsHold(const anim::Transition& t) const;
  void fireEvents(double from, double to, bool includeFrom);
  void sample(double time);
  void applyCurve(size_t index, float t);
  bool writeField(Binding& b, const anim::Curve& curve, const nlohmann::json& value);
  void bindCurves();
  int parameterIndex(const std::string& name, anim::ParamType wanted, const char* action) const;
  const anim::Clip* currentClip() const;
  double clipTime(double stateTime) const;

  std::shared_ptr<const anim::Controller> controller_;
  std::string loadedName_;
  std::vector<float> values_;  // one per parameter
  int state_ = -1;
  double stateTime_ = 0;
  bool entered_ = false;
  bool freshState_ = false;  // events at the state's time 0 are still due
  std::vector<Binding> bindings_;
  unsigned generation_ = 0;  // changes whenever the state or controller does
  std::vector<float> scratch_;
};

// Sets a trigger of an animator; for buttons and other data that can only
// call parameterless operations ("fire").
class AnimatorTrigger : public Component {
 public:
  Ref<Animator> animator;  // null: the animator on this object
  std::string trigger;
  void fire();
  static void reflect(TypeBuilder<AnimatorTrigger>& t) {
    t.field("animator", &AnimatorTrigger::animator).field("trigger", &AnimatorTrigger::trigger).op("fire", &AnimatorTrigger::fire);
  }
};

}  // namespace tarvolo
