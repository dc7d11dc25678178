/*
 * Drives one object's animation from a shared, read-only controller, while parameter values,
 * current state and curve bindings are kept per component. An update takes at most one transition,
 * moves the state's time on, writes the clip's curves to their targets and then calls the events
 * that the step passed. Entering a state looks up the curves' objects and fields once, so sampling
 * does no searching by name. Curve writes and event calls can come back into this component and
 * change its state; generation_ is raised on state entry and on reset, and the loops compare it to
 * know when to stop.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tarvolo {

TARVOLO_COMPONENT(Animator);
TARVOLO_COMPONENT(AnimatorTrigger);

namespace {
// Frame times add up with float error; an event or exit time this close
// counts as reached.
constexpr double kTimeSlack = 1e-5;
// A very long frame over a short looping clip fires its events at most this
// many rounds.
constexpr int kMaxLoopsPerFrame = 8;

const char* paramTypeName(anim::ParamType t) {
  switch (t) {
    case anim::ParamType::Bool: return "bool";
    case anim::ParamType::Trigger: return "trigger";
    case anim::ParamType::Float: return "float";
    case anim::ParamType::Int: return "int";
  }
  return "?";
}
}  // namespace

// ------------------------------------------------------------------ set-up

void Animator::awake() {
  // Has to come first, as resetToDefaults() fills values_ from the parameters of the controller
  // loaded here.
  load();
  resetToDefaults();
}

// Records the name before trying it, so advance() doesn't retry a failed name every frame: it
// loads again only when controller differs from loadedName_. An empty name is no error and leaves
// the component without a controller.
void Animator::load() {
  controller_.reset();
  loadedName_ = controller;
  if (controller.empty()) return;
  std::string error;
  controller_ = anim::loadController(engine().assets(), controller, error);
  if (!controller_) log::error("Animator on '{}' does nothing: {}", gameObject().name(), error);
}

void Animator::setController(const std::string& name) {
  controller = name;
  load();
  resetToDefaults();
}

// values_ follows the order of the controller's parameters, because one index is used for both
// lists. State -1 means none; the next advance() enters the default state. Raising generation_
// tells a sample() or fireEvents() further up the call stack that its state is gone.
void Animator::resetToDefaults() {
  values_.clear();
  if (controller_) {
    for (const auto& p : controller_->parameters) values_.push_back(p.defaultValue);
  }
  state_ = -1;
  stateTime_ = 0;
  entered_ = false;
  bindings_.clear();
  ++generation_;
}

void Animator::onDisable() {
  if (!keepStateOnDisable) resetToDefaults();
}

// -------------------------------------------------------------- parameters

int Animator::parameterIndex(const std::string& name, anim::ParamType wanted, const char* action) const {
  // The gate for the named getters and setters: gives an index that fits both parameters and
  // values_, or -1 after logging why. Types must match exactly, so setFloat on an int parameter is
  // refused.
  if (!controller_) {
    log::warn("Animator on '{}' has no controller loaded; {} '{}' is ignored", gameObject().name(), action, name);
    return -1;
  }
  int i = controller_->findParameter(name);
  if (i < 0) {
    log::warn("Animator on '{}' ({}) has no parameter '{}'", gameObject().name(), controller_->file, name);
    return -1;
  }
  anim::ParamType actual = controller_->parameters[static_cast<size_t>(i)].type;
  if (actual != wanted) {
    log::warn("Animator on '{}' ({}): '{}' is a {}, not a {}", gameObject().name(), controller_->file, name,
              paramTypeName(actual), paramTypeName(wanted));
    return -1;
  }
  return i;
}

void Animator::setBool(const std::string& name, bool value) {
  if (int i = parameterIndex(name, anim::ParamType::Bool, "setBool"); i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::getBool(const std::string& name) const {
  int i = parameterIndex(name, anim::ParamType::Bool, "getBool");
  return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}
// No count is kept: setting a trigger twice before the next update is the same as setting it once.
void Animator::setTrigger(const std::string& name) {
  if (int i = parameterIndex(name, anim::ParamType::Trigger, "setTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 1;
}
void Animator::resetTrigger(const std::string& name) {
  if (int i = parameterIndex(name, anim::ParamType::Trigger, "resetTrigger"); i >= 0) values_[static_cast<size_t>(i)] = 0;
}
void Animator::setFloat(const std::string& name, float value) {
  if (int i = parameterIndex(name, anim::ParamType::Float, "setFloat"); i >= 0) values_[static_cast<size_t>(i)] = value;
}
float Animator::getFloat(const std::string& name) const {
  int i = parameterIndex(name, anim::ParamType::Float, "getFloat");
  return i >= 0 ? values_[static_cast<size_t>(i)] : 0.0f;
}
void Animator::setInteger(const std::string& name, int value) {
  if (int i = parameterIndex(name, anim::ParamType::Int, "setInteger"); i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::getInteger(const std::string& name) const {
  int i = parameterIndex(name, anim::ParamType::Int, "getInteger");
  return i >= 0 ? static_cast<int>(std::lround(values_[static_cast<size_t>(i)])) : 0;
}
// Asks without logging, unlike the getters, so it suits parameters that a controller may lack.
bool Animator::hasParameter(const std::string& name) const { return controller_ && controller_->findParameter(name) >= 0; }

// ------------------------------------------------------------------ states

std::string Animator::currentState() const {
  if (!controller_ || state_ < 0) return {};
  return controller_->states[static_cast<size_t>(state_)].name;
}

// Null when no state is entered or the state has no clip, so callers must check. The clip belongs
// to the controller and lives as long as that does.
const anim::Clip* Animator::currentClip() const {
  if (!controller_ || state_ < 0) return nullptr;
  int c = controller_->states[static_cast<size_t>(state_)].clip;
  return c < 0 ? nullptr : &controller_->clips[static_cast<size_t>(c)];
}

// Not wrapped for loops: 5 s into a 2 s clip gives 2.5. A state without a clip, or with one of
// length 0, counts as played through (1), so exit times up to 1 are met at once.
double Animator::normalizedTime() const {
  const anim::Clip* clip = currentClip();
  if (!clip || clip->length <= 0) return state_ >= 0 ? 1.0 : 0.0;
  return stateTime_ / clip->length;
}

// At 5 s of state time a 2 s clip is sampled at 1 if it loops and held at 2 if not. The length
// check keeps fmod from a zero divisor, which would give NaN.
double Animator::clipTime(double stateTime) const {
  const anim::Clip* clip = currentClip();
  if (!clip || clip->length <= 0) return 0;
  if (clip->loop) return std::fmod(stateTime, static_cast<double>(clip->length));
  return std::min(stateTime, static_cast<double>(clip->length));
}

void Animator::play(const std::string& stateName) {
  if (!controller_) {
    log::warn("Animator on '{}' has no controller loaded; play '{}' is ignored", gameObject().name(), stateName);
    return;
  }
  int s = controller_->findState(stateName);
  if (s < 0) {
    log::warn("Animator on '{}' ({}) has no state '{}'", gameObject().name(), controller_->file, stateName);
    return;
  }
  // No conditions are tested and no triggers cleared. Playing the current state restarts it.
  enterState(s);
}

// state_ is set first because bindCurves() and sample() find the clip through it, and the bindings
// must exist before sampling. Sampling at 0 shows the new pose at once instead of one update
// later.
void Animator::enterState(int state) {
  state_ = state;
  stateTime_ = 0;
  entered_ = true;
  freshState_ = true;
  ++generation_;
  bindCurves();
  sample(0);
}

// An empty list passes, which leaves the decision to the exit time. Equals compares floats
// exactly, which suits ints; a float parameter must have been set to the very same value.
bool Animator::conditionsHold(const anim::Transition& t) const {
  for (const auto& c : t.conditions) {
    float v = values_[static_cast<size_t>(c.param)];
    bool ok = false;
    switch (c.op) {
      case anim::CondOp::IsTrue: ok = v != 0; break;
      case anim::CondOp::IsFalse: ok = v == 0; break;
      case anim::CondOp::Greater: ok = v > c.value; break;
      case anim::CondOp::Less: ok = v < c.value; break;
      case anim::CondOp::Equals: ok = v == c.value; break;
      case anim::CondOp::NotEquals: ok = v != c.value; break;
    }
    if (!ok) return false;
  }
  // The exit time is a share of the clip: 0.9 on a 0.5 s clip holds from 0.45 s of state time
  // onwards.
  if (t.hasExitTime && normalizedTime() + kTimeSlack < t.exitTime) return false;
  return true;
}

// Needs a state to be entered. The anyState list goes first and so beats the state's own
// transitions; within a list the first match in file order wins.
const anim::Transition* Animator::pickTransition() const {
  for (const auto& t : controller_->anyState) {
    // Otherwise a bool that stays true would re-enter its target on every update and hold it at
    // its start.
    if (t.to == state_ && !t.canTransitionToSelf) continue;
    if (conditionsHold(t)) return &t;
  }
  for (const auto& t : controller_->states[static_cast<size_t>(state_)].transitions) {
    if (conditionsHold(t)) return &t;
  }
  return nullptr;
}

// -------------------------------------------------------------- the frame

void Animator::update() {
  advance(unscaledTime ? time().unscaledDeltaTime() : time().deltaTime());
}

void Animator::advance(float dt) {
  // Catches a name written straight to the controller field instead of through setController().
  if (!controller_ || loadedName_ != controller) {
    if (loadedName_ != controller) setController(controller);
    if (!controller_) return;
  }
  // Comes before the dt check so that the first pose shows even while time stands still.
  // Transitions and events at time 0 wait until dt is above 0.
  if (!entered_) enterState(controller_->defaultState);
  if (dt <= 0) return;  // stands still while time does

  // Tests the time reached by the previous update, so the step that crosses an exit time still
  // fires its events. With exit time 1, a 1 s clip and steps of 0.4, the state reaches 0.4, 0.8
  // and 1.2, and the fourth update leaves it.
  if (const anim::Transition* t = pickTransition()) {
    // Clears the triggers this transition tests; others stay set. This precedes enterState(),
    // whose curve writes may lead to a reset of values_.
    for (const auto& c : t->conditions) {
      if (controller_->parameters[static_cast<size_t>(c.param)].type == anim::ParamType::Trigger) {
        values_[static_cast<size_t>(c.param)] = 0;  // consumed
      }
    }
    enterState(t->to);
  }
  // Taken and cleared before curves and events run, so that a state entered by one of them keeps
  // its own flag for the next update.
  const bool fresh = freshState_;
  freshState_ = false;
  const unsigned generation = generation_;
  const double from = stateTime_;
  stateTime_ += static_cast<double>(dt) * speed * controller_->states[static_cast<size_t>(state_)].speed;
  sample(stateTime_);
  // If a curve write changed the state, the time span and flag belong to the old one, and its
  // events are dropped.
  if (generation_ == generation) fireEvents(from, stateTime_, fresh);
}

void Animator::fireEvents(double from, double to, bool includeFrom) {
  const anim::Clip* clip = currentClip();
  if (!clip || clip->events.empty() || to < from) return;
  const unsigned generation = generation_;
  // The slack is the same at both ends, so an event fires once. One at 0.5 fires in a step ending
  // at 0.499995; the next step starts there and skips it, as 0.5 is not above 0.500005.
  auto inRange = [&](double t) { return (includeFrom ? t >= from - kTimeSlack : t > from + kTimeSlack) && t <= to + kTimeSlack; };
  auto fire = [&](const anim::ClipEvent& e) {
    // The called operation may switch the state or destroy this component; false then ends the
    // walk through the events.
    gameObject().sendMessage(e.call);
    return generation_ == generation && !isDestroyed();
  };
  if (!clip->loop) {
    for (const auto& e : clip->events) {
      if (inRange(e.time) && !fire(e)) return;
    }
    return;
  }
  const double length = clip->length;
  // A round is one play of the loop, counted from 0. Stepping a 1 s clip from 0.9 to 2.1 covers
  // rounds 0 to 2; an event at 0.2 falls at 0.2, 1.2 and 2.2, and just 1.2 is in range. From time
  // 0 the slack gives round -1, hence the max with 0 below.
  const long firstRound = static_cast<long>(std::floor((from - kTimeSlack) / length));
  const long lastRound = std::min(firstRound + kMaxLoopsPerFrame, static_cast<long>(std::floor((to + kTimeSlack) / length)));
  for (long round = std::max(0L, firstRound); round <= lastRound; ++round) {
    for (const auto& e : clip->events) {
      if (inRange(round * length + e.time) && !fire(e)) return;
    }
  }
}

// ---------------------------------------------------------------- curves

void Animator::bindCurves() {
  // Keeps one binding per curve at the same index, as applyCurve() uses that index for both lists.
  // A curve that can't be bound is therefore marked broken, not left out.
  bindings_.clear();
  const anim::Clip* clip = currentClip();
  if (!clip) return;
  bindings_.resize(clip->curves.size());
  for (size_t i = 0; i < clip->curves.size(); ++i) {
    const anim::Curve& c = clip->curves[i];
    Binding& b = bindings_[i];
    auto broken = [&](const std::string& why) {
      log::warn("{}: clip '{}', curve '{}' on '{}': {}", controller_->file, clip->name, c.label, gameObject().name(), why);
      b.broken = true;
    };
    GameObject* target = &gameObject();
    if (!c.path.empty()) {
      // Looked up on state entry, so a child added later is not found until the state is entered
      // again.
      Transform* t = transform().find(c.path);
      if (!t) {
        broken("there is no child '" + c.path + "'");
        continue;
      }
      target = &t->gameObject();
    }
    b.target.reset(target);
    if (c.property == anim::Property::ComponentEnabled || c.property == anim::Property::Field) {
      Component* comp = target->findComponent(c.componentType);
      if (!comp) {
        broken("'" + target->name() + "' has no " + c.componentType);
        continue;
      }
      b.component.reset(comp);
      if (c.property == anim::Property::Field) {
        b.field = comp->type()->findField(c.field);
        if (!b.field) broken(c.componentType + " has no field '" + c.field + "'");
      }
    }
  }
}

void Animator::sample(double time) {
  const anim::Clip* clip = currentClip();
  if (!clip) return;
  const float t = static_cast<float>(clipTime(time));
  const unsigned generation = generation_;
  // A curve write can enter another state and rebuild bindings_, so the generation is compared
  // before each curve.
  for (size_t i = 0; i < bindings_.size() && generation_ == generation; ++i) applyCurve(i, t);
}

void Animator::applyCurve(size_t index, float t) {
  const anim::Curve& c = currentClip()->curves[index];
  Binding& b = bindings_[index];
  if (b.broken) return;
  GameObject* target = b.target.get();
  if (!target || target->isDestroyed()) return;
  using anim::Property;
  // scratch_ is shared by the curves and refilled here. readCurve() has made sure that position
  // and scale keys hold two numbers, which the indexing below relies on.
  if (c.kind == anim::ValueKind::Number || c.kind == anim::ValueKind::Numbers) c.sampleNumbers(t, scratch_);
  Transform& tr = target->transform();
  switch (c.property) {
    case Property::Position: tr.setLocalPosition({scratch_[0], scratch_[1]}); return;
    // The other axis is read back, so x and y can have separate curves or one can be left to other
    // code.
    case Property::PositionX: tr.setLocalPosition({scratch_[0], tr.localPosition().y}); return;
    case Property::PositionY: tr.setLocalPosition({tr.localPosition().x, scratch_[0]}); return;
    case Property::Scale: tr.setLocalScale({scratch_[0], scratch_[1]}); return;
    case Property::ScaleX: tr.setLocalScale({scratch_[0], tr.localScale().y}); return;
    case Property::ScaleY: tr.setLocalScale({tr.localScale().x, scratch_[0]}); return;
    case Property::Rotation: tr.setLocalRotation(scratch_[0]); return;
    case Property::Active: {
      bool on = c.values[c.keyAt(t)].get<bool>();
      if (target->activeSelf() != on) target->setActive(on);
      return;
    }
    case Property::ComponentEnabled: {
      Component* comp = b.component.get();
      bool on = c.values[c.keyAt(t)].get<bool>();
      if (comp && comp->enabled() != on) comp->setEnabled(on);
      return;
    }
    case Property::Field: {
      nlohmann::json value;
      if (c.kind == anim::ValueKind::Number) {
        value = scratch_[0];
      } else if (c.kind == anim::ValueKind::Numbers) {
        value = scratch_;
      } else {
        // A sprite or text is set once per key, not every frame.
        size_t key = c.keyAt(t);
        // lastKey starts at the largest size_t, so the first sample writes. Between keys, a value
        // set by other code stays.
        if (key == b.lastKey) return;
        b.lastKey = key;
        value = c.values[key];
      }
      writeField(b, c, value);
      return;
    }
  }
}

// Tries the value as it is, then rounded if it is a number: 2.6 is written as 3. Success with
// rounding is remembered, so later samples skip the failing attempt. If both fail, the first
// attempt's reason is logged and the curve is given up until its state is entered again.
bool Animator::writeField(Binding& b, const anim::Curve& curve, const nlohmann::json& value) {
  Component* comp = b.component.get();
  if (!comp || comp->isDestroyed()) return false;
  auto attempt = [&](const nlohmann::json& v, std::string* why) {
    LoadContext ctx(engine(), controller_->file);
    ctx.currentObject = &comp->gameObject();
    bool ok = b.field->read(*comp, v, ctx);
    if (!ok && why) *why = ctx.errorMessage();
    return ok;
  };
  if (b.rounded && value.is_number()) return attempt(std::lround(value.get<double>()), nullptr);
  std::string why;
  if (attempt(value, &why)) return true;
  // A whole-number field takes the curve's numbers rounded.
  if (value.is_number() && attempt(std::lround(value.get<double>()), nullptr)) {
    b.rounded = true;
    return true;
  }
  log::warn("{}: curve '{}' cannot set {} on '{}': {}", controller_->file, curve.label, curve.label, comp->gameObject().name(), why);
  b.broken = true;
  return false;
}

// --------------------------------------------------------- AnimatorTrigger

void AnimatorTrigger::fire() {
  // An empty reference falls back to an animator on the same object. An unknown trigger name is
  // logged by setTrigger().
  Animator* a = animator ? animator.get() : gameObject().getComponent<Animator>();
  if (!a) {
    log::warn("AnimatorTrigger on '{}' finds no animator", gameObject().name());
    return;
  }
  a->setTrigger(trigger);
}

}  // namespace tarvolo
