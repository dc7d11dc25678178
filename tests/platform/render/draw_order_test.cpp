// The order things are drawn in: sorting layer, order in layer, depth, then
// scene order; canvases over the world; UI in hierarchy order.
#include <gtest/gtest.h>

#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Builds small scenes in a headless engine and checks the order in which the frame lists their
// components, without drawing pixels. The fixture's sprite() fills the scene and names() reads the
// order back as object names, so a test is a list of creations followed by an expected list of
// names. Ties fall back to creation order, which makes the sequence of sprite() calls part of the
// test data. The last two tests look at the built DrawList instead, for text scaling and for
// sprites with one texture.
constexpr const char* kCrate = "art/sandbox/crate.svg";

struct DrawOrder : ::testing::Test {
  // GoogleTest constructs a new fixture for each test, so no objects carry over between them.
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  void SetUp() override { testkit::addCamera(*engine); }

  // Returns the component so a caller can go on to hide, disable or recolour it; the object is
  // reached through gameObject().
  SpriteRenderer* sprite(const std::string& name, const std::string& layer, int order, float depth = 0) {
    GameObject* o = engine->createObject(name);
    o->transform().setDepth(depth);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = kCrate;
    s->sortingLayerName = layer;
    s->sortingOrder = order;
    return s;
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const Component* c : testkit::drawOrder(*engine)) out.push_back(c->gameObject().name());
    return out;
  }
};

TEST_F(DrawOrder, LayerThenOrderThenDepthThenSceneOrder) {
  // Created out of order on purpose.
  sprite("fg", "Foreground", -10);
  sprite("default5", "Default", 5);
  sprite("bg", "Background", 100);
  // Greater depth draws earlier: within order 2 the depths run 3, 0, 0, -1, and the two at 0 keep
  // their creation order.
  sprite("default2far", "Default", 2, 3.0f);
  sprite("default2near", "Default", 2, -1.0f);
  sprite("default2first", "Default", 2);
  sprite("default2second", "Default", 2);
  sprite("effects", "Effects", 0);
  // "bg" comes first despite order 100 and "fg" follows "default5" despite order -10, because the
  // layer is compared before the order.
  EXPECT_EQ(names(), (std::vector<std::string>{"bg", "default2far", "default2first", "default2second", "default2near",
                                               "default5", "fg", "effects"}));
}

TEST_F(DrawOrder, TheRubberBandWrapsTheNinjaAndOrderChangesApplyAtOnce) {
  GameObject* back = engine->createObject("bandBack");
  auto* backLine = back->addComponent<LineRenderer>();
  backLine->sortingOrder = 2;
  GameObject* front = engine->createObject("bandFront");
  front->addComponent<LineRenderer>()->sortingOrder = 5;
  sprite("ninja", "Default", 3);
  EXPECT_EQ(names(), (std::vector<std::string>{"bandBack", "ninja", "bandFront"}));

  // No frame runs between this write and the next names() call, so the order must come from the
  // current field values: 3, 5, 6.
  backLine->sortingOrder = 6;
  EXPECT_EQ(names(), (std::vector<std::string>{"ninja", "bandFront", "bandBack"}));
}

TEST_F(DrawOrder, UnknownLayersDrawInDefaultAndHiddenThingsDoNotDraw) {
  // Has to exist before names() is called, or the message about the unknown layer would not be
  // captured.
  log::LogCapture logs;
  sprite("mystery", "NoSuchLayer", 1);
  sprite("default0", "Default", 0);
  sprite("hidden", "Foreground", 0)->gameObject().setActive(false);
  sprite("disabled", "Foreground", 0)->setEnabled(false);
  sprite("transparent", "Foreground", 0)->color.a = 0;
  // "mystery" was created first but has order 1, so it follows "default0" once both count as
  // Default.
  EXPECT_EQ(names(), (std::vector<std::string>{"default0", "mystery"}));
  EXPECT_TRUE(logs.contains("NoSuchLayer"));
}

TEST_F(DrawOrder, CanvasesDrawOverTheWorldInHierarchyOrder) {
  // Even the UI layer with order 1000 stays below a canvas whose sorting order is -1.
  sprite("worldTop", "UI", 1000);
  GameObject* canvas = testkit::addCanvas(*engine, "HUD");
  GameObject* panel = testkit::addUiRect(*engine, *canvas, "panel", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  panel->addComponent<Image>();
  GameObject* label = testkit::addUiRect(*engine, *panel, "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  label->addComponent<Text>()->text = "Hi";
  GameObject* button = testkit::addUiRect(*engine, *canvas, "button", {0, 0}, {0, 0}, {0, 0}, {10, 10}, {50, 50});
  button->addComponent<Image>();
  // A second canvas with a lower sorting order goes under the first.
  GameObject* under = testkit::addCanvas(*engine, "Under");
  // This canvas is created after HUD, so its earlier place comes from the lower order and not from
  // creation.
  under->getComponent<Canvas>()->sortingOrder = -1;
  testkit::addUiRect(*engine, *under, "underImage", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0})->addComponent<Image>();

  EXPECT_EQ(names(), (std::vector<std::string>{"worldTop", "underImage", "panel", "label", "button"}));

  // Moving a sibling first draws it first.
  button->transform().setSiblingIndex(0);
  // "label" moves along behind "panel" because a parent is drawn first, then its children, then
  // the next sibling.
  EXPECT_EQ(names(), (std::vector<std::string>{"worldTop", "underImage", "button", "panel", "label"}));
  // A hidden panel hides its children.
  panel->setActive(false);
  EXPECT_EQ(names(), (std::vector<std::string>{"worldTop", "underImage", "button"}));
}

// A page that pops in or shrinks away scales its labels' letters with its
// rectangles, so the lines break in the same places at every size.
TEST_F(DrawOrder, ALabelInAScaledPanelScalesItsLettersWithItsBox) {
  GameObject* canvas = testkit::addCanvas(*engine, "HUD");
  GameObject* panel = testkit::addUiRect(*engine, *canvas, "panel", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {600, 200});
  // Anchors from 0 to 1 with no extra size make the label fill the 600 x 200 panel.
  GameObject* label = testkit::addUiRect(*engine, *panel, "label", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  auto* text = label->addComponent<Text>();
  text->text = "Mission : 9";
  text->fontSize = 40;
  // ASSERT macros need a function returning void, so this lambda uses EXPECT and returns an empty
  // TextDraw rather than calling front() on an empty list.
  auto drawn = [&] {
    DrawList list = testkit::buildFrame(*engine);
    EXPECT_EQ(list.texts.size(), 1u);
    return list.texts.empty() ? TextDraw{} : list.texts.front();
  };
  const TextDraw full = drawn();
  // The font size stays at 40; the panel's scale alone has to halve the drawn size, width and
  // outline.
  panel->transform().setLocalScale({0.5f, 0.5f});
  const TextDraw half = drawn();
  EXPECT_NEAR(half.pixelSize, full.pixelSize * 0.5f, 1e-3f);
  EXPECT_NEAR(half.width, full.width * 0.5f, 1e-3f);
  EXPECT_NEAR(half.outline, full.outline * 0.5f, 1e-3f);
}

TEST_F(DrawOrder, SpritesAreBatchedWhenTheyShareATexture) {
  for (int i = 0; i < 5; ++i) sprite("crate" + std::to_string(i), "Default", 0);
  DrawList list = testkit::buildFrame(*engine);
  // Stops here on a wrong count, since the loop below would pass without checking anything on an
  // empty list.
  ASSERT_EQ(list.items.size(), 5u);
  for (const auto& item : list.items) {
    EXPECT_EQ(item.sprite, list.items[0].sprite);
    EXPECT_EQ(item.rasterWidth, list.items[0].rasterWidth);
    // Two triangles of three indices make one uncut quad per sprite.
    EXPECT_EQ(item.indexCount, 6u);
  }
}

}  // namespace
}  // namespace tarvolo
