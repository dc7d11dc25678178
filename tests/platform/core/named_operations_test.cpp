// Operations called by name with arguments and results, and reference
// fields read back by name: how game code reaches a collaborator whose class
// it does not know.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Defines two small reflected components, one derived from the other, and reaches them only by
// text names where game code would do the same. reflect() registers methods and fields;
// invokeOperation then looks up a name, converts the OpValue arguments and returns an optional
// result. An empty optional means the call was refused, and a log line says why. referencedObject
// follows a registered reference field to the object behind it.
enum class ParcelKind { Plain, Fancy };

class NamedOpsBase : public Component {
 public:
  int resets = 0;
  void reset() { ++resets; }
  int twice(int v) const { return 2 * v; }
  // These two operations exist only on the base, so calling them on a NamedOps tests inheritance.
  static void reflect(TypeBuilder<NamedOpsBase>& t) {
    t.op("reset", &NamedOpsBase::reset).op("twice", &NamedOpsBase::twice);
  }
};
TARVOLO_COMPONENT(NamedOpsBase);

class NamedOps : public NamedOpsBase {
 public:
  Ref<GameObject> label;
  Ref<NamedOpsBase> other;
  int count = 0;
  float scale = 0;
  ParcelKind kind = ParcelKind::Plain;
  std::string name;
  // count rises with each call that gets through, which lets the tests tell a refused call from an
  // executed one.
  void add(ParcelKind k, float s, const std::string& n) {
    kind = k;
    scale = s;
    name = n;
    ++count;
  }
  std::string describe() { return name + ":" + std::to_string(count); }
  // base<NamedOpsBase>() links in the parent's operations, on which the calls to "twice" and
  // "reset" below rely. Only label, other and count are registered as fields.
  static void reflect(TypeBuilder<NamedOps>& t) {
    t.base<NamedOpsBase>()
        .field("label", &NamedOps::label)
        .field("other", &NamedOps::other)
        .field("count", &NamedOps::count)
        .op("add", &NamedOps::add)
        .op("describe", &NamedOps::describe);
  }
};
TARVOLO_COMPONENT(NamedOps);

TEST(NamedOperations, TakeArgumentsAndReturnResults) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* o = engine->createObject("Thing");
  Component* c = o->findComponent("NamedOps");
  ASSERT_EQ(c, nullptr);
  auto* ops = o->addComponent<NamedOps>();
  c = o->findComponent("NamedOps");
  ASSERT_EQ(c, ops);

  // The 1 converts to ParcelKind::Fancy, as Plain is 0, and the 3 becomes the float 3.0.
  auto r = c->invokeOperation("add", {std::int64_t{1}, std::int64_t{3}, std::string("box")});
  ASSERT_TRUE(r.has_value());
  // A void operation still answers with a filled optional, holding monostate, so success stays
  // distinct from refusal.
  EXPECT_TRUE(std::holds_alternative<std::monostate>(*r));
  EXPECT_EQ(ops->kind, ParcelKind::Fancy) << "enums travel as whole numbers";
  EXPECT_FLOAT_EQ(ops->scale, 3) << "a whole number fills a float parameter";
  EXPECT_EQ(c->invokeOperation("describe"), OpValue(std::string("box:1")));
  // 2.6 is cut to 2 and doubled to 4; rounding it to 3 would have given 6.
  EXPECT_EQ(c->invokeOperation("twice", {2.6}), OpValue(std::int64_t{4})) << "inherited, const, number to int";
  EXPECT_EQ(c->invokeOperation("reset"), OpValue{}) << "parameterless operations answer too";
  EXPECT_EQ(ops->resets, 1);
}

TEST(NamedOperations, WrongCallsAreLoggedAndDoNothing) {
  auto engine = testkit::makeHeadlessEngine();
  auto* ops = engine->createObject("Thing")->addComponent<NamedOps>();
  log::LogCapture logs;
  // The count of arguments fits but their kinds do not: text cannot fill the enum parameter.
  EXPECT_FALSE(ops->invokeOperation("add", {std::string("x"), 1.0, std::string("y")}));
  EXPECT_TRUE(logs.contains("NamedOps: the arguments given to 'add' are not of the kinds it takes"));
  EXPECT_FALSE(ops->invokeOperation("add", {std::int64_t{1}}));
  EXPECT_FALSE(ops->invokeOperation("noSuchThing"));
  EXPECT_FALSE(ops->invokeOperation("reset", {std::int64_t{1}}));
  // A wrong number of arguments is reported like an unknown name, so the three calls above each
  // add one such line.
  EXPECT_EQ(logs.count("NamedOps has no operation"), 3u);
  EXPECT_EQ(ops->count, 0);
  EXPECT_EQ(ops->resets, 0);
}

TEST(NamedOperations, ReferenceFieldsReadBackTheirObject) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* o = engine->createObject("Thing");
  auto* ops = o->addComponent<NamedOps>();
  GameObject* label = engine->createObject("Label");
  GameObject* other = engine->createObject("Other");
  ops->label = label;
  ops->other = other->addComponent<NamedOpsBase>();
  EXPECT_EQ(ops->referencedObject("label"), label);
  EXPECT_EQ(ops->referencedObject("other"), other) << "a component reference gives its object";
  EXPECT_EQ(ops->referencedObject("count"), nullptr) << "not a reference";
  EXPECT_EQ(ops->referencedObject("missing"), nullptr);
  // The object is freed during the step, so the lookup is checked only after it.
  engine->destroy(label);
  engine->step(testkit::kFrame);
  EXPECT_EQ(ops->referencedObject("label"), nullptr) << "a freed object reads as missing";
}

}  // namespace
}  // namespace tarvolo
