// Sprite metadata read from the files themselves, broken sprites, and the
// mapping that letterboxes the picture into any window shape.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Assets.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/WindowMapping.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Follows a sprite from its header to the screen: header text is parsed into a SpriteInfo, the
// library looks files up in an asset folder, and a SpriteRenderer in a headless engine turns a
// sprite into vertices that are checked in screen pixels. The last tests work out where the 1280 x
// 720 logical picture lands in a window. The header readers take plain strings, so they need no
// files, while the renderer tests need a camera before they build a frame.
TEST(SpriteLibrary, ReadsSizePivotBorderAndScaleFromTheSvg) {
  SpriteInfo a;
  ASSERT_TRUE(SpriteLibrary::readSvgHeader(
      R"(<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="128px" height='64' data-pixels-per-unit="64" data-pivot="0.5 0" data-border="1, 2, 3, 4">)",
      a));
  EXPECT_EQ(a.width, 128);
  EXPECT_EQ(a.height, 64);
  EXPECT_EQ(a.pixelsPerUnit, 64);
  EXPECT_EQ(a.pivot, (Vec2{0.5f, 0}));
  EXPECT_EQ(a.border, (std::array<float, 4>{1, 2, 3, 4}));
  // Size divided by pixels per unit: 128 / 64 = 2 wide and 64 / 64 = 1 high.
  EXPECT_EQ(a.worldSize(), (Vec2{2, 1}));

  SpriteInfo b;
  ASSERT_TRUE(SpriteLibrary::readSvgHeader(R"(<svg viewBox="0 0 40 20">)", b));
  // With no width or height the last two viewBox numbers give the size; pixels per unit falls back
  // to 100 and the pivot to the centre.
  EXPECT_EQ(b.width, 40);
  EXPECT_EQ(b.pixelsPerUnit, 100);
  EXPECT_EQ(b.pivot, (Vec2{0.5f, 0.5f}));

  SpriteInfo c;
  EXPECT_FALSE(SpriteLibrary::readSvgHeader(R"(<svg width="10cm" height="5cm">)", c));
  EXPECT_FALSE(SpriteLibrary::readSvgHeader("not a picture", c));
  // The eight signature bytes are right, but the five after them are too few to hold the picture's
  // dimensions.
  EXPECT_FALSE(SpriteLibrary::readPngHeader("\x89PNG\r\n\x1a\nshort", c));
}

TEST(SpriteLibrary, BrokenOrMissingSpritesAreLoggedOnceAndNotDrawn) {
  testkit::TempDir dir;
  std::ofstream(dir.file("broken.svg")) << "<svg>no size</svg>";
  std::ofstream(dir.file("fake.png")) << "this is not a png";
  Assets assets(dir.path());
  SpriteLibrary library(assets);
  // Has to exist before the first get(), or the messages counted below would be missed.
  log::LogCapture logs;
  EXPECT_EQ(library.get("broken.svg"), nullptr);
  // Asked for a second time on purpose: the answer is still null, but the log must not grow.
  EXPECT_EQ(library.get("broken.svg"), nullptr);
  EXPECT_EQ(library.get("fake.png"), nullptr);
  EXPECT_EQ(library.get("missing.svg"), nullptr);
  EXPECT_EQ(library.get("../outside.svg"), nullptr);
  int mentions = 0;
  // Each line that names the file adds 1, so a total of 1 over two requests shows that the failure
  // is remembered.
  for (const auto& line : logs.lines()) mentions += line.find("broken.svg") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  EXPECT_TRUE(logs.contains("fake.png"));
  EXPECT_TRUE(logs.contains("missing.svg"));

  // A sprite renderer pointing at it simply draws nothing.
  auto engine = testkit::makeHeadlessEngine({1, dir.path()});
  testkit::addCamera(*engine);
  engine->createObject("Ghost")->addComponent<SpriteRenderer>()->sprite = "broken.svg";
  EXPECT_TRUE(testkit::buildFrame(*engine).items.empty());
}

TEST(SpriteRenderer, FlipMirrorsAboutThePivotAndScaleAndRotationApply) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::addCamera(*engine);  // 72 px per unit, centre at (640, 360)
  GameObject* o = engine->createObject("Crate");
  auto* s = o->addComponent<SpriteRenderer>();
  s->sprite = "art/sandbox/crate.svg";
  s->size = {2, 1};
  s->pivot = Vec2{0, 0};
  s->color = {1, 0, 0, 0.5f};
  DrawList plain = testkit::buildFrame(*engine);
  ASSERT_EQ(plain.vertices.size(), 4u);
  EXPECT_EQ(plain.vertices[0].position, (Vec2{640, 360}));  // bottom left at the pivot
  // Two units right and one up at 72 pixels each: 144 added to x, and 72 taken from y because
  // screen y grows downwards.
  EXPECT_EQ(plain.vertices[2].position, (Vec2{640 + 144, 360 - 72}));
  // Half of 255 is 127.5, which rounds up to 128.
  EXPECT_EQ(plain.vertices[0].color.a, 128);

  s->flipX = true;
  DrawList flipped = testkit::buildFrame(*engine);
  EXPECT_EQ(flipped.vertices[2].position, (Vec2{640 - 144, 360 - 72}));  // mirrored to the left of the pivot
  // The flip moves the corners and leaves the texture coordinates on their vertices; changing both
  // would cancel the mirroring.
  EXPECT_EQ(flipped.vertices[2].uv, plain.vertices[2].uv);

  s->flipX = false;
  // Halving the scale makes the 2 unit width 1 unit, or 72 pixels. The quarter turn then carries
  // the bottom right corner from (1, 0) to (0, 1), which is y = 360 - 72 on screen.
  o->transform().setLocalScale({0.5f, 0.5f});
  o->transform().setRotation(90);
  DrawList turned = testkit::buildFrame(*engine);
  EXPECT_NEAR(turned.vertices[1].position.x, 640, 1e-3f);  // bottom right turned straight up
  EXPECT_NEAR(turned.vertices[1].position.y, 360 - 72, 1e-3f);
}

struct MappingCase {
  const char* name;
  int windowW, windowH, drawableW, drawableH;
  float scale, offsetX, offsetY;  // drawable pixels
};

class WindowMappingCases : public ::testing::TestWithParam<MappingCase> {};

// The smaller of the two axis ratios is the scale, and the space left over is split evenly. For
// "square", 1000 / 1280 = 0.78125 is less than 1000 / 720, so the picture is 562.5 high and (1000
// - 562.5) / 2 = 218.75 lies above it. For "portraitPhone", 1440 / 1280 = 1.125 gives a height of
// 810 and an offset of (2560 - 810) / 2 = 875.
TEST_P(WindowMappingCases, FitsTheLogicalScreenAndCentresIt) {
  const auto& c = GetParam();
  WindowMapping m;  // 1280 x 720 logical
  m.update(c.windowW, c.windowH, c.drawableW, c.drawableH);
  EXPECT_NEAR(m.scale, c.scale, 1e-4f);
  EXPECT_NEAR(m.offsetX, c.offsetX, 1e-3f);
  EXPECT_NEAR(m.offsetY, c.offsetY, 1e-3f);
  // Drawable pixels for each window point, apart from the scale: "portraitPhone" has 1440 / 720 =
  // 2 here but a scale of 1.125.
  EXPECT_NEAR(m.pixelsPerPoint, static_cast<float>(c.drawableW) / static_cast<float>(c.windowW), 1e-5f);
}

// GoogleTest builds the test names from these strings, so a new case needs a unique name of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Windows, WindowMappingCases,
                         ::testing::Values(MappingCase{"exact", 1280, 720, 1280, 720, 1, 0, 0},
                                           MappingCase{"highDpi", 1280, 720, 2560, 1440, 2, 0, 0},
                                           MappingCase{"square", 1000, 1000, 1000, 1000, 0.78125f, 0, 218.75f},
                                           MappingCase{"portraitPhone", 720, 1280, 1440, 2560, 1.125f, 0, 875},
                                           MappingCase{"wideWindow", 2000, 720, 2000, 720, 1, 360, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolo
