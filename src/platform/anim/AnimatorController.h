#pragma once
// An animator controller: parameters, states with transitions on them, and
// the keyframed clips the states play. One JSON file under assets/anim/:
//
//   {"version": 1,
//    "parameters": {"Show": "trigger", "open": "bool", "speed": {"type": "float", "default": 1}, "combo": "int"},
//    "defaultState": "Hidden",
//    "states": {"Hidden": {"clip": "hidden", "speed": 1,
//                          "transitions": [{"to": "Shown", "conditions": [{"param": "Show"}]}]},
//               "Shown": {"clip": "pop", "transitions": [{"to": "Hidden", "exitTime": 1}]}},
//    "anyState": [{"to": "Hidden", "conditions": [{"param": "open", "is": false}], "canTransitionToSelf": false}],
//    "clips": {"pop": {"length": 0.5, "loop": false,
//                      "curves": [{"property": "scale", "path": "Label", "interpolation": "smooth",
//                                  "keys": [[0, [0, 0]], [0.3, [1.2, 1.2]], [0.5, [1, 1]]]}],
//                      "events": [{"time": 0.5, "call": "ComboDisplay.calculateComboTotal"}]}}}
//
// Conditions: {"param": p} (a trigger, or a bool that is true),
//   {"param": p, "is": false}, and for numbers "greater", "less", "equals",
//   "notEquals" with a value. A transition fires when all its conditions
//   hold and, when it has an "exitTime", once the state has played that
//   share of its clip (1 = one whole play); it consumes the triggers it names.
// Curve properties: "position", "scale" ([x, y], local), "position.x",
//   "position.y", "scale.x", "scale.y", "rotation" (local degrees),
//   "active" (bool), "Type.enabled" (bool) and "Type.field" for any field of
//   a registered component type (numbers and [r, g, b, a] / [x, y] lists are
//   interpolated, texts and bools stepped), e.g. "SpriteRenderer.color",
//   "SpriteRenderer.sprite". "path" names a child ("a/b"); none is the
//   animator's own object. "interpolation": "linear" (default), "step",
//   "smooth". Sprite frames may be given as "frames": [...] with "fps".
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace tarvolo {

class Assets;

namespace anim {

enum class ParamType { Bool, Trigger, Float, Int };
enum class CondOp { IsTrue, IsFalse, Greater, Less, Equals, NotEquals };
enum class Interpolation { Linear, Step, Smooth };
enum class Property { Position, PositionX, PositionY, Scale, ScaleX, ScaleY, Rotation, Active, ComponentEnabled, Field };
enum class ValueKind { Number, Numbers, Text, Bool };

struct Parameter {
  std::string name;
  ParamType type = ParamType::Bool;
  float defaultValue = 0;  // bools and triggers: 0 or 1
};

struct Condition {
  int param = -1;
  CondOp op = CondOp::IsTrue;
  float value = 0;
};

struct Transition {
  int to = -1;
  std::vector<Condition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  bool canTransitionToSelf = false;  // anyState transitions only
};

struct Curve {
  std::string path;           // child path, empty for the animator's object
  Property property = Property::Position;
  std::string componentType;  // ComponentEnabled, Field
  std::string field;          // Field
  std::string label;          // as written, for messages
  Interpolation interpolation = Interpolation::Linear;
  ValueKind kind = ValueKind::Number;
  std::vector<float> times;
  std::vector<std::vector<float>> numbers;  // Number (one element), Numbers
  std::vector<nlohmann::json> values;       // Text, Bool

  // Numbers at time t (Number / Numbers kinds).
  void sampleNumbers(float t, std::vector<float>& out) const;
  // Index of the key in force at time t (stepped kinds).
  size_t keyAt(float t) const;
};

struct ClipEvent {
  float time = 0;
  std::string call;  // "Type.operation" or "operation"
};

struct Clip {
  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Curve> curves;
  std::vector<ClipEvent> events;  // sorted by time
};

struct State {
  std::string name;
  int clip = -1;
  float speed = 1;
  std::vector<Transition> transitions;
};

struct Controller {
  std::string file;  // "assets/anim/Name.json", for messages
  std::vector<Parameter> parameters;
  std::vector<State> states;
  std::vector<Clip> clips;
  std::vector<Transition> anyState;
  int defaultState = 0;

  int findParameter(const std::string& name) const;
  int findState(const std::string& name) const;
};

// Parses a controller; on error `error` names the file, the state, clip or
// curve and what is wrong.
bool parseController(const nlohmann::json& root, const std::string& file, Controller& out, std::string& error);

// "Name" or "Folder/Name" (or with ".json") to "anim/Name.json"; empty when
// the name is not a safe asset path.
std::string controllerAssetPath(const std::string& name);

// Loads and parses assets/anim/<name>.json, shared between animators that
// use the same file; null with `error` when it does not load.
std::shared_ptr<const Controller> loadController(Assets& assets, const std::string& name, std::string& error);

}  // namespace anim
}  // namespace tarvolo
