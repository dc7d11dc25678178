/*
 * Reads animator controllers from JSON, checks them and samples their curves. loadController()
 * turns a name into an asset path, hands out a cached controller that is still in use, or else
 * reads and parses the file. parseController() takes parameters, clips, states and anyState in
 * that order, because names are turned into indices on the way and later sections refer to earlier
 * ones. A Parser carries the current place and the first error through the read functions, which
 * return false to stop. Sampling relies on the key order and value shapes checked during parsing.
 */
#include "platform/anim/AnimatorController.h"

#include <algorithm>
#include <map>
#include <set>

#include "platform/Assets.h"
#include "platform/JsonNumbers.h"

namespace tarvolo::anim {

namespace {

using Json = nlohmann::json;
constexpr int kVersion = 1;

// State shared by the read functions for one file. Callers set where before they go into a part,
// and it lands in the message, as in "assets/anim/Hero.json: clip 'run', curve 2: 'fps' must be
// above 0".
class Parser {
 public:
  explicit Parser(std::string file) : file_(std::move(file)) {}
  std::string where;
  // Returns false so that callers can write return p.fail(...). The first message is kept: when
  // onlyKeys() has named the unknown key, the caller's general message about the expected shape
  // changes nothing.
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = file_ + (where.empty() ? "" : ": " + where) + ": " + why;
    return false;
  }
  const std::string& error() const { return error_; }
  // Callers check is_object() first, since key() throws for array elements. Refusing unknown keys
  // turns a misspelt optional key into an error instead of a silently used default.
  bool onlyKeys(const Json& obj, const std::set<std::string>& keys) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      if (!keys.count(it.key())) return fail("unknown key '" + it.key() + "'");
    }
    return true;
  }
  // A missing key is fine and leaves out untouched, so the caller puts the default there
  // beforehand, such as 12 for "fps".
  bool number(const Json& obj, const char* key, float& out) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_number()) return fail(std::string("'") + key + "' must be a number");
    out = obj[key].get<float>();
    return true;
  }

 private:
  std::string file_, error_;
};

// Takes the short form "bool" or the long form {"type", "default"}. Without a default, def stays
// null and defaultValue keeps the value it was declared with.
bool readParameter(Parser& p, const std::string& name, const Json& j, Parameter& out) {
  out.name = name;
  std::string type;
  const Json* def = nullptr;
  if (j.is_string()) {
    type = j.get<std::string>();
  } else if (j.is_object()) {
    if (!p.onlyKeys(j, {"type", "default"})) return false;
    if (!j.contains("type") || !j["type"].is_string()) return p.fail("a parameter needs a \"type\"");
    type = j["type"].get<std::string>();
    if (j.contains("default")) def = &j["default"];
  } else {
    return p.fail("a parameter is \"bool\", \"trigger\", \"float\", \"int\" or {\"type\", \"default\"}");
  }
  if (type == "bool") out.type = ParamType::Bool;
  else if (type == "trigger") out.type = ParamType::Trigger;
  else if (type == "float") out.type = ParamType::Float;
  else if (type == "int") out.type = ParamType::Int;
  else return p.fail("unknown parameter type '" + type + "' (bool, trigger, float, int)");
  // Defaults of every type become floats, as in the animator's value list. A trigger with default
  // true starts out set, ready for the first transition that tests it.
  if (def) {
    if (out.type == ParamType::Bool || out.type == ParamType::Trigger) {
      if (!def->is_boolean()) return p.fail("the default of a " + type + " is true or false");
      out.defaultValue = def->get<bool>() ? 1.0f : 0.0f;
    } else {
      // An int default must be written without a decimal point: 3 passes, while 3.0 is a
      // floating-point number to the JSON library and is refused.
      if (!def->is_number() || (out.type == ParamType::Int && !def->is_number_integer())) {
        return p.fail("the default of " + std::string(out.type == ParamType::Int ? "an int is a whole number" : "a float is a number"));
      }
      out.defaultValue = def->get<float>();
    }
  }
  return true;
}

// Turns names into indices, so c must already hold the parameters and states must list every state
// name, including those whose bodies have not been read yet.
bool readTransition(Parser& p, const Json& j, const Controller& c, const std::map<std::string, int>& states,
                    bool anyState, Transition& out) {
  std::set<std::string> keys = {"to", "conditions", "exitTime"};
  // A state's own transition may lead back to that state without a flag, so the key has a use
  // under anyState alone and is an unknown key elsewhere.
  if (anyState) keys.insert("canTransitionToSelf");
  if (!j.is_object() || !p.onlyKeys(j, keys)) return p.fail("a transition is {\"to\", \"conditions\", \"exitTime\"}");
  if (!j.contains("to") || !j["to"].is_string()) return p.fail("a transition needs \"to\": a state name");
  auto it = states.find(j["to"].get<std::string>());
  if (it == states.end()) return p.fail("unknown state '" + j["to"].get<std::string>() + "'");
  out.to = it->second;
  if (j.contains("exitTime")) {
    if (!j["exitTime"].is_number() || j["exitTime"].get<float>() < 0) return p.fail("'exitTime' must be a number >= 0");
    // A separate flag is needed because 0 is a valid exit time.
    out.hasExitTime = true;
    out.exitTime = j["exitTime"].get<float>();
  }
  if (j.contains("canTransitionToSelf")) {
    if (!j["canTransitionToSelf"].is_boolean()) return p.fail("'canTransitionToSelf' must be true or false");
    out.canTransitionToSelf = j["canTransitionToSelf"].get<bool>();
  }
  if (j.contains("conditions")) {
    if (!j["conditions"].is_array()) return p.fail("'conditions' must be a list");
    for (const Json& cj : j["conditions"]) {
      if (!cj.is_object() || !p.onlyKeys(cj, {"param", "is", "greater", "less", "equals", "notEquals"})) return false;
      if (!cj.contains("param") || !cj["param"].is_string()) return p.fail("a condition needs \"param\"");
      Condition cond;
      std::string name = cj["param"].get<std::string>();
      cond.param = c.findParameter(name);
      if (cond.param < 0) return p.fail("unknown parameter '" + name + "'");
      const ParamType type = c.parameters[static_cast<size_t>(cond.param)].type;
      // "param" is known to be present, so the other keys are the tests. {"param", "greater",
      // "less"} gives 2 and is refused; a range is written as two conditions, which must both
      // hold.
      const size_t tests = cj.size() - 1;
      if (tests > 1) return p.fail("a condition tests one thing; use several conditions");
      if (type == ParamType::Trigger) {
        if (tests) return p.fail("the trigger '" + name + "' is only tested as set: {\"param\": \"" + name + "\"}");
      } else if (type == ParamType::Bool) {
        if (tests && (!cj.contains("is") || !cj["is"].is_boolean())) return p.fail("the bool '" + name + "' is tested with \"is\": true or false");
        // Only "is": false changes op. Leaving the test out means the same as "is": true.
        if (tests && !cj["is"].get<bool>()) cond.op = CondOp::IsFalse;
      } else {
        static const std::pair<const char*, CondOp> kOps[] = {
            {"greater", CondOp::Greater}, {"less", CondOp::Less}, {"equals", CondOp::Equals}, {"notEquals", CondOp::NotEquals}};
        bool found = false;
        // Runs through the whole table without a break, but the check on tests lets at most one
        // key match. A lone "is" on a number matches none and gets the message below.
        for (const auto& [key, op] : kOps) {
          if (!cj.contains(key)) continue;
          if (!cj[key].is_number()) return p.fail(std::string("'") + key + "' must be a number");
          cond.op = op;
          cond.value = cj[key].get<float>();
          found = true;
        }
        if (!found) return p.fail("the number '" + name + "' is tested with \"greater\", \"less\", \"equals\" or \"notEquals\"");
      }
      out.conditions.push_back(cond);
    }
  }
  // With neither, conditionsHold() would be true at once and the state would be left on the first
  // running update after its entry.
  if (out.conditions.empty() && !out.hasExitTime) return p.fail("a transition needs conditions or an exit time");
  return true;
}

// count is the size of a list of numbers, 1 for a plain number and 0 for texts and bools.
// readCurve() compares it between keys, so that blending two keys works on lists of equal size. An
// empty list is refused.
bool readValueKind(Parser& p, const Json& v, ValueKind& kind, size_t& count) {
  if (v.is_number()) kind = ValueKind::Number, count = 1;
  else if (v.is_boolean()) kind = ValueKind::Bool, count = 0;
  else if (v.is_string()) kind = ValueKind::Text, count = 0;
  else if (v.is_array() && !v.empty() && std::all_of(v.begin(), v.end(), [](const Json& e) { return e.is_number(); })) {
    kind = ValueKind::Numbers, count = v.size();
  } else {
    return p.fail("a key value is a number, a list of numbers, a text or a bool");
  }
  return true;
}

bool readProperty(Parser& p, const std::string& text, Curve& c) {
  static const std::pair<const char*, Property> kBuiltIn[] = {
      {"position", Property::Position}, {"position.x", Property::PositionX}, {"position.y", Property::PositionY},
      {"scale", Property::Scale},       {"scale.x", Property::ScaleX},       {"scale.y", Property::ScaleY},
      {"rotation", Property::Rotation}, {"active", Property::Active}};
  // Fixed names are tried first, because "position.x" also has the shape of a component type and
  // its field.
  for (const auto& [name, prop] : kBuiltIn) {
    if (text == name) {
      c.property = prop;
      return true;
    }
  }
  auto dot = text.find('.');
  // Asks for exactly one dot with text on both sides: "Label.text" gives the type "Label" and the
  // field "text". Whether they exist is found out in Animator::bindCurves(), which has the target
  // object at hand.
  if (dot == std::string::npos || dot == 0 || dot + 1 == text.size() || text.find('.', dot + 1) != std::string::npos) {
    return p.fail("unknown property '" + text +
                  "' (position, position.x, position.y, scale, scale.x, scale.y, rotation, active, Type.enabled, Type.field)");
  }
  c.componentType = text.substr(0, dot);
  c.field = text.substr(dot + 1);
  c.property = c.field == "enabled" ? Property::ComponentEnabled : Property::Field;
  return true;
}

// Brings both ways of writing a curve, "keys" and "frames", into one list of [time, value] pairs,
// then checks that list and stores it. The last step compares the kind of value with what the
// property needs.
bool readCurve(Parser& p, const Json& j, Curve& c) {
  if (!j.is_object() || !p.onlyKeys(j, {"property", "path", "keys", "frames", "fps", "interpolation"})) {
    return p.fail("a curve is {\"property\", \"path\", \"keys\", \"interpolation\"}");
  }
  if (!j.contains("property") || !j["property"].is_string()) return p.fail("a curve needs \"property\"");
  c.label = j["property"].get<std::string>();
  if (!readProperty(p, c.label, c)) return false;
  if (j.contains("path")) {
    if (!j["path"].is_string() || !Assets::isSafeRelativePath(j["path"].get<std::string>())) {
      return p.fail("'path' must name a child such as \"Body/Label\"");
    }
    c.path = j["path"].get<std::string>();
  }
  if (j.contains("interpolation")) {
    const Json& i = j["interpolation"];
    if (i == "linear") c.interpolation = Interpolation::Linear;
    else if (i == "step") c.interpolation = Interpolation::Step;
    else if (i == "smooth") c.interpolation = Interpolation::Smooth;
    else return p.fail("'interpolation' is \"linear\", \"step\" or \"smooth\"");
  }

  Json keys;
  if (j.contains("frames")) {
    if (j.contains("keys")) return p.fail("a curve has either \"keys\" or \"frames\"");
    if (!j["frames"].is_array() || j["frames"].empty()) return p.fail("'frames' must be a list of values");
    float fps = 12;
    if (!p.number(j, "fps", fps)) return false;
    if (fps <= 0) return p.fail("'fps' must be above 0");
    keys = Json::array();
    // Three frames at 12 fps give keys at 0, 0.083 and 0.167. The extra key after the loop lies at
    // 0.25 and repeats the third value, so a clip with no "length" of its own lasts 0.25 s.
    for (size_t i = 0; i < j["frames"].size(); ++i) keys.push_back({static_cast<float>(i) / fps, j["frames"][i]});
    // The last frame shows for its whole frame time.
    keys.push_back({static_cast<float>(j["frames"].size()) / fps, j["frames"].back()});
    // Overrides an "interpolation" given in the file: frames are shown one after the other,
    // without blending.
    c.interpolation = Interpolation::Step;
  } else {
    if (j.contains("fps")) return p.fail("'fps' goes with \"frames\"");
    if (!j.contains("keys") || !j["keys"].is_array() || j["keys"].empty()) return p.fail("a curve needs \"keys\": [[time, value], ...]");
    keys = j["keys"];
  }

  size_t count = 0;
  for (size_t i = 0; i < keys.size(); ++i) {
    const Json& k = keys[i];
    if (!k.is_array() || k.size() != 2 || !k[0].is_number()) return p.fail("key " + std::to_string(i + 1) + " must be [time, value]");
    float t = k[0].get<float>();
    // The binary searches in sampleNumbers() and keyAt() need ascending times. Equal times are
    // allowed and make a jump: with [1, 5] and [1, 9], sampling at 1 gives 9.
    if (t < 0 || (!c.times.empty() && t < c.times.back())) return p.fail("key times must be >= 0 and in order");
    ValueKind kind = ValueKind::Number;
    size_t n = 0;
    if (!readValueKind(p, k[1], kind, n)) return false;
    // The first key fixes the kind and the number count that the later keys must match.
    if (i == 0) {
      c.kind = kind;
      count = n;
    } else if (kind != c.kind || n != count) {
      return p.fail("key " + std::to_string(i + 1) + " has a different kind of value than the first key");
    }
    c.times.push_back(t);
    // A plain number is stored as a list of one, so sampleNumbers() treats both kinds alike. A
    // curve fills either numbers or values, with one entry per time, so an index into times fits
    // the list in use.
    if (kind == ValueKind::Number) c.numbers.push_back({k[1].get<float>()});
    else if (kind == ValueKind::Numbers) c.numbers.push_back(k[1].get<std::vector<float>>());
    else c.values.push_back(k[1]);
  }
  // Texts and bools have nothing between two values, so they step even when the file asks for
  // something else.
  if (c.kind == ValueKind::Text || c.kind == ValueKind::Bool) c.interpolation = Interpolation::Step;

  // Guards Animator::applyCurve(), which reads two numbers for position and scale, and one for a
  // single axis or the rotation, without looking at the size.
  auto expect = [&](ValueKind kind, size_t n, const char* what) {
    if (c.kind != kind || (kind == ValueKind::Numbers && count != n)) return p.fail("'" + c.label + "' keys must be " + what);
    return true;
  };
  switch (c.property) {
    case Property::Position:
    case Property::Scale: return expect(ValueKind::Numbers, 2, "[x, y]");
    case Property::PositionX:
    case Property::PositionY:
    case Property::ScaleX:
    case Property::ScaleY:
    case Property::Rotation: return expect(ValueKind::Number, 1, "numbers");
    case Property::Active:
    case Property::ComponentEnabled: return expect(ValueKind::Bool, 0, "true or false");
    // The field's type is not known here, so a value it can't take comes to light when
    // Animator::writeField() tries it.
    case Property::Field: return true;
  }
  return true;
}

bool readClip(Parser& p, const std::string& name, const Json& j, Clip& clip) {
  clip.name = name;
  if (!j.is_object() || !p.onlyKeys(j, {"length", "loop", "curves", "events"})) return p.fail("a clip is {\"length\", \"loop\", \"curves\", \"events\"}");
  // -1 stands for "not given"; the length is then worked out from the keys and events.
  float length = -1;
  if (!p.number(j, "length", length)) return false;
  if (j.contains("loop")) {
    if (!j["loop"].is_boolean()) return p.fail("'loop' must be true or false");
    clip.loop = j["loop"].get<bool>();
  }
  const std::string base = p.where;
  float last = 0;
  if (j.contains("curves")) {
    if (!j["curves"].is_array()) return p.fail("'curves' must be a list");
    for (size_t i = 0; i < j["curves"].size(); ++i) {
      p.where = base + ", curve " + std::to_string(i + 1);
      Curve c;
      if (!readCurve(p, j["curves"][i], c)) return false;
      // readCurve() has refused empty and unordered key lists, so back() exists and is the curve's
      // latest time.
      last = std::max(last, c.times.back());
      clip.curves.push_back(std::move(c));
    }
  }
  // Back to the clip itself, or a message about the event list would name the last curve.
  p.where = base;
  if (j.contains("events")) {
    if (!j["events"].is_array()) return p.fail("'events' must be a list");
    for (size_t i = 0; i < j["events"].size(); ++i) {
      p.where = base + ", event " + std::to_string(i + 1);
      const Json& e = j["events"][i];
      if (!e.is_object() || !p.onlyKeys(e, {"time", "call"})) return p.fail("an event is {\"time\", \"call\"}");
      ClipEvent ev;
      if (!e.contains("time") || !e["time"].is_number() || e["time"].get<float>() < 0) return p.fail("'time' must be a number >= 0");
      if (!e.contains("call") || !e["call"].is_string() || e["call"].get<std::string>().empty()) {
        return p.fail("'call' must name an operation (\"Type.operation\" or \"operation\")");
      }
      ev.time = e["time"].get<float>();
      ev.call = e["call"].get<std::string>();
      last = std::max(last, ev.time);
      clip.events.push_back(std::move(ev));
    }
    // Animator::fireEvents() calls events in list order, so they are put in order of time,
    // whatever their order in the file. The stable sort keeps the file order for events at the
    // same time.
    std::stable_sort(clip.events.begin(), clip.events.end(), [](const ClipEvent& a, const ClipEvent& b) { return a.time < b.time; });
  }
  p.where = base;
  // With the last key at 0.5 and an event at 0.75, a missing length becomes 0.75 and a given 0.6
  // is refused. A longer one is fine and holds the last values until the end.
  if (length >= 0 && length < last) return p.fail("'length' is shorter than its last key or event");
  clip.length = length >= 0 ? length : last;
  // The animator wraps a looping clip's time with fmod and divides by the length to count rounds,
  // so 0 is ruled out here.
  if (clip.loop && clip.length <= 0) return p.fail("a looping clip needs a length above 0");
  return true;
}

}  // namespace

// Blends the two keys around t; before the first key and from the last one on, that key's numbers
// are used. With [0, 10] and [2, 20] at t = 0.5, x is 0.25: linear gives 12.5, step 10, and smooth
// turns x into 0.15625 for 11.5625. Without numbers, out keeps what it held.
void Curve::sampleNumbers(float t, std::vector<float>& out) const {
  if (numbers.empty()) return;
  // Finds the first key later than t, so the one before it is at or before t.
  auto upper = std::upper_bound(times.begin(), times.end(), t);
  if (upper == times.begin()) {
    out = numbers.front();
    return;
  }
  if (upper == times.end()) {
    out = numbers.back();
    return;
  }
  size_t i = static_cast<size_t>(upper - times.begin()) - 1;
  const auto& a = numbers[i];
  const auto& b = numbers[i + 1];
  float span = times[i + 1] - times[i];
  float x = span > 0 ? (t - times[i]) / span : 1.0f;
  if (interpolation == Interpolation::Step) x = 0;
  else if (interpolation == Interpolation::Smooth) x = x * x * (3.0f - 2.0f * x);
  out.resize(a.size());
  for (size_t k = 0; k < a.size(); ++k) out[k] = a[k] + (b[k] - a[k]) * x;
}

size_t Curve::keyAt(float t) const {
  auto upper = std::upper_bound(times.begin(), times.end(), t + 1e-6f);
  return upper == times.begin() ? 0 : static_cast<size_t>(upper - times.begin()) - 1;
}

// The index is also the parameter's place in the animator's value list and in Condition::param, so
// the list must keep its order once parsed.
int Controller::findParameter(const std::string& name) const {
  for (size_t i = 0; i < parameters.size(); ++i) {
    if (parameters[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int Controller::findState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

// Builds the controller in a local and hands it over at the end, so a failed parse leaves out as
// it was and sets error.
bool parseController(const Json& root, const std::string& file, Controller& out, std::string& error) {
  Parser p(file);
  Controller c;
  c.file = file;
  // Exit for both outcomes. Success moves c away, so done(true) has to be the last step.
  auto done = [&](bool ok) {
    if (ok) out = std::move(c);
    else error = p.error();
    return ok;
  };
  if (!root.is_object()) return done(p.fail("the file must hold an object"));
  if (!p.onlyKeys(root, {"version", "parameters", "defaultState", "states", "anyState", "clips", "comment"})) return done(false);
  if (!root.contains("version") || root["version"] != kVersion) return done(p.fail("'version' must be " + std::to_string(kVersion)));

  if (root.contains("parameters")) {
    if (!root["parameters"].is_object()) return done(p.fail("'parameters' must be an object of name: type"));
    // The JSON library keeps an object's keys sorted, so parameters are numbered by name and not
    // by their place in the file. The same goes for clips and states.
    for (auto it = root["parameters"].begin(); it != root["parameters"].end(); ++it) {
      p.where = "parameter '" + it.key() + "'";
      Parameter param;
      if (!readParameter(p, it.key(), it.value(), param)) return done(false);
      c.parameters.push_back(std::move(param));
    }
  }

  p.where.clear();
  std::map<std::string, int> clipIndex;
  if (root.contains("clips")) {
    if (!root["clips"].is_object()) return done(p.fail("'clips' must be an object of named clips"));
    for (auto it = root["clips"].begin(); it != root["clips"].end(); ++it) {
      p.where = "clip '" + it.key() + "'";
      Clip clip;
      if (!readClip(p, it.key(), it.value(), clip)) return done(false);
      // The size before the push is the index the clip is about to get.
      clipIndex[it.key()] = static_cast<int>(c.clips.size());
      c.clips.push_back(std::move(clip));
    }
  }

  p.where.clear();
  if (!root.contains("states") || !root["states"].is_object() || root["states"].empty()) {
    return done(p.fail("'states' must be an object of named states"));
  }
  std::map<std::string, int> stateIndex;
  // Names go in first and bodies are read in a second pass, so a transition can lead to a state
  // that comes later or to its own state.
  for (auto it = root["states"].begin(); it != root["states"].end(); ++it) {
    stateIndex[it.key()] = static_cast<int>(c.states.size());
    // Starts without a clip (-1), at speed 1 and with no transitions; the second pass overwrites
    // what the file gives.
    c.states.push_back({it.key(), -1, 1, {}});
  }
  for (auto it = root["states"].begin(); it != root["states"].end(); ++it) {
    p.where = "state '" + it.key() + "'";
    State& s = c.states[static_cast<size_t>(stateIndex[it.key()])];
    const Json& j = it.value();
    if (!j.is_object() || !p.onlyKeys(j, {"clip", "speed", "transitions"})) return done(p.fail("a state is {\"clip\", \"speed\", \"transitions\"}"));
    if (j.contains("clip")) {
      if (!j["clip"].is_string()) return done(p.fail("'clip' must be a clip name"));
      auto ci = clipIndex.find(j["clip"].get<std::string>());
      if (ci == clipIndex.end()) return done(p.fail("unknown clip '" + j["clip"].get<std::string>() + "'"));
      s.clip = ci->second;
    }
    if (!p.number(j, "speed", s.speed)) return done(false);
    if (j.contains("transitions")) {
      if (!j["transitions"].is_array()) return done(p.fail("'transitions' must be a list"));
      for (size_t i = 0; i < j["transitions"].size(); ++i) {
        p.where = "state '" + it.key() + "', transition " + std::to_string(i + 1);
        Transition t;
        if (!readTransition(p, j["transitions"][i], c, stateIndex, false, t)) return done(false);
        s.transitions.push_back(std::move(t));
      }
    }
  }
  p.where.clear();
  if (root.contains("anyState")) {
    if (!root["anyState"].is_array()) return done(p.fail("'anyState' must be a list of transitions"));
    for (size_t i = 0; i < root["anyState"].size(); ++i) {
      p.where = "anyState transition " + std::to_string(i + 1);
      Transition t;
      // Read after the states, whose names it needs. The true lets "canTransitionToSelf" through.
      if (!readTransition(p, root["anyState"][i], c, stateIndex, true, t)) return done(false);
      c.anyState.push_back(std::move(t));
    }
  }
  p.where.clear();
  if (root.contains("defaultState")) {
    if (!root["defaultState"].is_string() || !stateIndex.count(root["defaultState"].get<std::string>())) {
      return done(p.fail("'defaultState' must name one of the states"));
    }
    // The name was checked above, so this lookup finds an entry and doesn't add one.
    c.defaultState = stateIndex[root["defaultState"].get<std::string>()];
  } else if (c.states.size() > 1) {
    // States are sorted by name, so falling back to the first would depend on spelling; with
    // several, the file has to say which one starts.
    return done(p.fail("'defaultState' is needed when there is more than one state"));
  }
  return done(true);
}

// "Hero" and "Hero.json" both give "anim/Hero.json". A path that isSafeRelativePath() turns down
// comes back as an empty string, which loadController() reports as an invalid name.
std::string controllerAssetPath(const std::string& name) {
  std::string path = "anim/" + name;
  if (path.size() < 5 || path.compare(path.size() - 5, 5, ".json") != 0) path += ".json";
  return Assets::isSafeRelativePath(path) ? path : std::string();
}

// Gives null with error filled in when the name, the reading or the parsing fails. Failures are
// not cached, so a later call tries the file again.
std::shared_ptr<const Controller> loadController(Assets& assets, const std::string& name, std::string& error) {
  const std::string relative = controllerAssetPath(name);
  // An empty name has to be tested by itself, because controllerAssetPath() turns it into
  // "anim/.json", which is not empty.
  if (relative.empty() || name.empty()) {
    error = "'" + name + "' is not a valid animator controller name";
    return nullptr;
  }
  const std::string full = assets.pathOf(relative);
  // Parsed once and shared while any animator uses it.
  static std::map<std::string, std::weak_ptr<const Controller>> cache;
  // The weak pointers don't keep a controller alive: once its last user lets go, lock() gives null
  // and the file is read again. While it is in use, callers get the same object and changes to the
  // file go unnoticed.
  if (auto it = cache.find(full); it != cache.end()) {
    if (auto alive = it->second.lock()) return alive;
  }
  const std::string shown = "assets/" + relative;
  std::string text, why;
  if (!assets.readText(relative, text, why)) {
    error = shown + ": " + why;
    return nullptr;
  }
  auto parsed = std::make_shared<Controller>();
  try {
    const Json json = Json::parse(text);
    // Done before parseController() narrows the numbers to float.
    if (std::string at; jsonnum::findOversized(json, at)) {
      error = shown + ": the number at " + at + " is too large";
      return nullptr;
    }
    if (!parseController(json, shown, *parsed, error)) return nullptr;
  } catch (const Json::exception& e) {
    // Parse errors, numbers past a double's range, values of an unexpected kind.
    error = shown + ": not valid JSON: " + e.what();
    return nullptr;
  }
  // Reached on success alone; also replaces an expired entry for the same path.
  cache[full] = parsed;
  return parsed;
}

}  // namespace tarvolo::anim
