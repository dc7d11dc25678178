// Large sprites drawn by SDL's software renderer (the offscreen pictures):
// every part of a quad, in both of its triangles and along its diagonals,
// shows the texel that belongs there. The texture spells each texel's own
// coordinates in its colour, so a shifted triangle reads as wrong places.
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareTriangleFit.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// 1024 px: a box drawn 922 x 576 px with it broke one of its triangles.
constexpr int kTexture = 1024;
constexpr float kUnit = 72;  // pixels per world unit with orthographic size 5 on 720 lines
constexpr float kToleranceTexels = 6;  // a level is 4 texels

// Red: x, green: y, a level per 4 texels. Smooth, so filtering between
// neighbouring texels still reads as a place between them.
bool writeCoordinateTexture(const std::string& path) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kTexture, kTexture, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return false;
  for (int y = 0; y < kTexture; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + static_cast<ptrdiff_t>(y) * s->pitch;
    for (int x = 0; x < kTexture; ++x) {
      Uint8* p = row + x * 4;
      p[0] = static_cast<Uint8>(x / 4);
      p[1] = static_cast<Uint8>(y / 4);
      p[2] = 0;
      p[3] = 255;
    }
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  SDL_FreeSurface(s);
  return ok;
}

Vec2 texelShownAt(const testkit::Picture& pic, int x, int y) {
  const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(pic.width) + static_cast<size_t>(x)) * 4;
  return {pic.rgba[i] * 4.0f + 1.5f, pic.rgba[i + 1] * 4.0f + 1.5f};
}

// Distance on a texture that repeats.
float wrappedDistance(float a, float b) {
  float d = std::fmod(std::fabs(a - b), static_cast<float>(kTexture));
  return std::min(d, kTexture - d);
}

float fraction(float x) { return x - std::floor(x); }

struct Placement {
  const char* name;
  bool uiImage;     // a UI image stretched over the screen instead of a world sprite
  Vec2 size;        // world units
  float rotation;   // degrees
  Vec2 textureOffset;
};

class LargeSpriteCases : public ::testing::TestWithParam<Placement> {};

TEST_P(LargeSpriteCases, EveryPartOfTheQuadShowsItsOwnTexels) {
  const Placement& c = GetParam();
  testkit::TempDir dir;
  ASSERT_TRUE(writeCoordinateTexture(dir.file("coords.png"))) << IMG_GetError();
  EngineConfig config;
  config.assetRoot = dir.path();
  config.renderer = makeSdlRenderer(false, config.logicalWidth, config.logicalHeight, std::string());
  ASSERT_TRUE(config.renderer) << "SDL offscreen renderer did not start";
  Engine engine(std::move(config));
  testkit::addCamera(engine);

  // The quad's screen corners (bottom left, bottom right, top right, top
  // left) and the texture's place across it.
  Vec2 corners[4];
  Vec2 uvMin = c.textureOffset, uvMax = c.textureOffset + Vec2{1, 1};
  if (c.uiImage) {
    GameObject* canvas = testkit::addCanvas(engine);
    GameObject* o = testkit::addUiRect(engine, *canvas, "Backdrop", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    o->addComponent<Image>()->sprite = "coords.png";
    const Vec2 screen[4] = {{0, 720}, {1280, 720}, {1280, 0}, {0, 0}};
    std::copy(std::begin(screen), std::end(screen), corners);
  } else {
    GameObject* o = engine.createObject("Box");
    o->transform().setRotation(c.rotation);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = "coords.png";
    s->size = c.size;
    s->textureOffset = c.textureOffset;
    const Vec2 half = c.size * 0.5f;
    const Vec2 local[4] = {{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}};
    for (int i = 0; i < 4; ++i) {
      const Vec2 w = local[i].rotated(c.rotation);
      corners[i] = {640 + w.x * kUnit, 360 - w.y * kUnit};
    }
  }
  engine.runFrames(1);
  const std::string png = dir.file("shot.png");
  ASSERT_TRUE(engine.renderer().saveScreenshot(png));
  testkit::Picture pic;
  std::string error;
  ASSERT_TRUE(testkit::readPng(png, pic, error)) << error;

  // Probes at fractions (s across from the left, t up from the bottom):
  // both diagonals, and a grid over both triangles of either split.
  std::vector<Vec2> probes;
  for (int i = 1; i < 40; ++i) {
    const float f = static_cast<float>(i) / 40.0f;
    probes.push_back({f, f});
    probes.push_back({f, 1 - f});
  }
  for (int i = 0; i < 12; ++i) {
    for (int j = 0; j < 12; ++j) probes.push_back({0.04f + 0.08f * static_cast<float>(i), 0.04f + 0.08f * static_cast<float>(j)});
  }

  const Vec2 across = corners[1] - corners[0], up = corners[3] - corners[0];
  const float det = across.x * up.y - across.y * up.x;
  int checked = 0, wrong = 0;
  std::ostringstream report;
  for (Vec2 f : probes) {
    const Vec2 p = corners[0] + across * f.x + up * f.y;
    const int px = static_cast<int>(std::floor(p.x)), py = static_cast<int>(std::floor(p.y));
    if (px < 0 || py < 0 || px >= pic.width || py >= pic.height) continue;
    // The texel belonging to the pixel's centre.
    const Vec2 d = Vec2{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f} - corners[0];
    const float s = (d.x * up.y - d.y * up.x) / det, t = (across.x * d.y - across.y * d.x) / det;
    const Vec2 expected{fraction(uvMin.x + s * (uvMax.x - uvMin.x)) * kTexture,
                        fraction(uvMax.y - t * (uvMax.y - uvMin.y)) * kTexture};
    const Vec2 shown = texelShownAt(pic, px, py);
    ++checked;
    if (wrappedDistance(shown.x, expected.x) > kToleranceTexels || wrappedDistance(shown.y, expected.y) > kToleranceTexels) {
      if (++wrong <= 5) {
        report << "\n  pixel " << px << "," << py << " (" << f.x << ", " << f.y << " across the quad) shows texel "
               << shown.x << "," << shown.y << ", expected " << expected.x << "," << expected.y;
      }
    }
  }
  // No seam between triangles lets the background (blue; the texture has
  // none) through anywhere inside the quad.
  const float margin = 3.0f / std::min(std::sqrt(across.x * across.x + across.y * across.y), std::sqrt(up.x * up.x + up.y * up.y));
  int gaps = 0;
  for (int py = 0; py < pic.height; ++py) {
    for (int px = 0; px < pic.width; ++px) {
      const Vec2 d = Vec2{static_cast<float>(px) + 0.5f, static_cast<float>(py) + 0.5f} - corners[0];
      const float s = (d.x * up.y - d.y * up.x) / det, t = (across.x * d.y - across.y * d.x) / det;
      if (s < margin || s > 1 - margin || t < margin || t > 1 - margin) continue;
      gaps += pic.rgba[(static_cast<size_t>(py) * static_cast<size_t>(pic.width) + static_cast<size_t>(px)) * 4 + 2] > 64;
    }
  }
  EXPECT_EQ(gaps, 0) << "pixels inside the quad show the background";
  EXPECT_GT(checked, 100);
  EXPECT_EQ(wrong, 0) << wrong << " of " << checked << " probes show the wrong place of the texture:" << report.str();
}

INSTANTIATE_TEST_SUITE_P(
    Placements, LargeSpriteCases,
    ::testing::Values(Placement{"boxAtTheReportedSize", false, {12.8f, 8}, 0, {0, 0}},
                      Placement{"turnedAndOverTheEdges", false, {15, 9}, 25, {0, 0}},
                      Placement{"scrolledAndOverTheEdges", false, {24, 13.5f}, 0, {0.25f, 0.5f}},
                      Placement{"uiImageOverTheScreen", true, {0, 0}, 0, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// Windows without a GPU use the same rasteriser at their own pixel scale.
TEST(SoftwareTriangleFit, KeepsEveryTriangleInTheRasterisersRangeAtAnyScale) {
  auto corner = [](Vec2 p, Vec2 uv) {
    DrawVertex v;
    v.position = p;
    v.uv = uv;
    return v;
  };
  const std::vector<DrawVertex> quad = {corner({0, 720}, {0, 1}), corner({1280, 720}, {1, 1}), corner({1280, 0}, {1, 0}),
                                        corner({0, 0}, {0, 0})};
  auto doubledArea = [](const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) {
    return static_cast<double>(b.position.x - a.position.x) * (c.position.y - a.position.y) -
           static_cast<double>(b.position.y - a.position.y) * (c.position.x - a.position.x);
  };
  constexpr int kTex = 2048;
  for (float scale : {1.0f, 2.0f, 3.0f}) {
    SCOPED_TRACE(scale);
    // Split through the origin corner, a full-screen quad never needs more.
    std::vector<int> throughOrigin = {1, 2, 3, 2, 0, 3};
    SoftwareTriangleFit fit;
    EXPECT_FALSE(fit.fit(quad, throughOrigin, {6}, kTex, kTex, scale));

    // Split through the other diagonal it is cut up, within range, covering
    // the same area with the same winding.
    std::vector<int> otherDiagonal = {0, 1, 2, 0, 2, 3};
    ASSERT_TRUE(fit.fit(quad, otherDiagonal, {6}, kTex, kTex, scale));
    const auto& out = fit.vertices();
    ASSERT_EQ(out.size() % 3, 0u);
    const double original = doubledArea(quad[0], quad[1], quad[2]) + doubledArea(quad[0], quad[2], quad[3]);
    double total = 0;
    double worst = 0;
    for (size_t i = 0; i < out.size(); i += 3) {
      const double area = doubledArea(out[i], out[i + 1], out[i + 2]);
      EXPECT_GT(area * original, 0);
      total += area;
      const DrawVertex& last = out[i + 2];
      const double texel = std::max(std::fabs(last.uv.x), std::fabs(last.uv.y)) * kTex;
      worst = std::max(worst, texel * std::fabs(area) * 4 * scale * scale);
    }
    EXPECT_NEAR(total, original, 1e-6 * std::fabs(original));
    EXPECT_LT(worst, 2147483648.0);
  }
}

}  // namespace
}  // namespace tarvolo
