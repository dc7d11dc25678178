// A level-like frame (500 sprites, 30 trajectory dots, 2 band lines, 3
// particle emitters, 20 labels) rendered offscreen through the engine,
// against a bare SDL2 program in the same process that draws the same
// textures the same way (geometry batches per texture, one texture per
// label). The last line is the ratio of the two frame times.
//
// Then a level's start to its first drawn frame, twice on the same sprite
// cache folder: the first start rasterises the SVG art and keeps it, the
// second reads it back. Its line is the ratio of the two start times.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Assets.h"
#include "platform/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

constexpr int kW = 1280, kH = 720;
// 720 / (2 * 5) gives 72 pixels per world unit. The view therefore spans 10 units in height and
// about 17.8 in width, and the sprite positions in makeLevel stay inside it.
constexpr float kOrtho = 5, kUnit = kH / (2 * kOrtho);  // pixels per world unit
// The order matters: Quad::texture indexes this list on the engine side and BareSdl::textures on
// the bare side. The bare side appends the dot as entry 5 and the particle as entry 6, and frame()
// uses those two numbers directly, so adding a sprite here shifts both.
const char* const kSprites[] = {"art/sandbox/crate.svg", "art/sandbox/ball.svg", "art/sandbox/star.svg",
                                "art/sandbox/cloud.svg", "art/ui/panel.svg"};
const char* const kDot = "art/ui/dot.svg";

struct Quad {
  // Dots store 0 here, but neither side reads it for them: the engine side uses kDot and the bare
  // side flushes them with textures[5].
  int texture;  // index into the bare side's textures
  Vec2 pos;
  float size, rotation;
};

// The frame, described once for both sides.
struct LevelFrame {
  std::vector<Quad> sprites, dots;
  std::vector<std::pair<Vec2, Vec2>> lines;
  std::vector<Vec2> emitters;
  std::vector<std::pair<Vec2, std::string>> labels;
};

LevelFrame makeLevel() {
  LevelFrame f;
  // A fixed seed makes the same layout on every run. The braces below evaluate their range() calls
  // from left to right, so reordering the fields would change the picture.
  Random rnd(42);
  // With (i / 25) % 5, sprites 0 to 24 use texture 0, 25 to 49 use texture 1, and 125 starts again
  // at 0. That makes 20 runs, hence 20 sprite batches on the bare side.
  for (int i = 0; i < 500; ++i) {
    // Runs of one texture, as a level's tiles and props tend to be.
    f.sprites.push_back({(i / 25) % 5, {rnd.range(-8.5f, 8.5f), rnd.range(-4.5f, 4.5f)}, rnd.range(0.4f, 1.0f), rnd.range(0.0f, 360.0f)});
  }
  for (int i = 0; i < 30; ++i) {
    // The dots follow a thrown ball's path, sampled every 0.1 s. For i = 10, t is 1.03 and the dot
    // lands at about (-1.88, -1.02).
    float t = 0.03f + 0.1f * static_cast<float>(i);
    f.dots.push_back({0, {-6 + 4 * t, -2 + 6 * t - 4.9f * t * t}, 0.2f, 0});
  }
  f.lines = {{{-6.3f, -1.6f}, {-6.0f, -2.0f}}, {{-5.7f, -1.6f}, {-6.0f, -2.0f}}};
  f.emitters = {{-4, -4}, {2, -4}, {6, 1}};
  // The texts run from "+100" to "+2000" and are all different, so no two labels could share a
  // texture. Every four labels step down through four rows, 0.35 units apart.
  for (int i = 0; i < 20; ++i) {
    f.labels.push_back({{-7.5f + 0.8f * static_cast<float>(i), 3.5f - 0.35f * static_cast<float>(i % 4)}, "+" + std::to_string(100 * (i + 1))});
  }
  return f;
}

// At 40 particles a second, each living 0.8 to 1.0 s, about 36 are alive per emitter once it is
// steady, just under the limit of 40.
void configureEmitter(ParticleEmitter& e) {
  e.rateOverTime = 40;
  e.startLifetime = {0.8f, 1.0f};
  e.startSize = {0.3f, 0.5f};
  e.maxParticles = 40;
}

// ------------------------------------------------------------ the engine side

std::unique_ptr<Engine> buildEngine(const LevelFrame& f) {
  auto engine = testkit::makeOffscreenEngine(7);
  if (!engine) return nullptr;
  testkit::addCamera(*engine, {0, 0}, kOrtho);
  for (const Quad& q : f.sprites) {
    GameObject* o = engine->createObject("Prop");
    o->transform().setPositionAndRotation(q.pos, q.rotation);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = kSprites[q.texture];
    s->size = {q.size, q.size};
  }
  for (const Quad& d : f.dots) {
    GameObject* o = engine->createObject("Dot");
    o->transform().setPosition(d.pos);
    auto* s = o->addComponent<SpriteRenderer>();
    s->sprite = kDot;
    s->size = {d.size, d.size};
    s->sortingOrder = 4;
  }
  for (const auto& [a, b] : f.lines) {
    auto* l = engine->createObject("Band")->addComponent<LineRenderer>();
    l->positions = {a, b};
    // This is the full width; the bare side builds the same band from 0.06 on each side of the
    // line.
    l->setWidth(0.12f);
    l->sortingOrder = 5;
  }
  for (Vec2 p : f.emitters) {
    GameObject* o = engine->createObject("Fx");
    o->transform().setPosition(p);
    configureEmitter(*o->addComponent<ParticleEmitter>());
  }
  for (const auto& [p, text] : f.labels) {
    GameObject* o = engine->createObject("Label");
    o->transform().setPosition(p);
    auto* t = o->addComponent<Text>();
    t->text = text;
    t->fontSize = 36;
    t->outlineWidth = 2;
    t->sortingLayerName = "Foreground";
  }
  log::setConsoleLevel(log::Level::Warn);
  engine->runFrames(90);  // textures made, particles in their steady state
  return engine;
}

// -------------------------------------------------------------- the bare side

struct BareSdl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::vector<SDL_Texture*> textures;  // kSprites..., then the dot, then the particle
  std::vector<SDL_Texture*> labels;
  std::vector<SDL_Rect> labelRects;
  // The pending batch: quad() and the band loop append to vertices and indices, and flush() draws
  // and empties both together.
  std::vector<SDL_Vertex> vertices;
  std::vector<int> indices;
  int particles = 0;
  TTF_Font* font = nullptr;
  TTF_Font* outlineFont = nullptr;
  // Runs parallel to labels and labelRects: one index names the same label in all three.
  std::vector<SDL_Texture*> outlines;

  // Must succeed before frame() is called. On false, whatever was already made stays in the
  // members for the destructor to release.
  bool start(const LevelFrame& f, int particleCount) {
    // The hints have to be set before the video subsystem starts, because SDL picks its video
    // driver at that moment.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || TTF_Init() != 0) return false;
    window = SDL_CreateWindow("bare", 0, 0, kW, kH, SDL_WINDOW_HIDDEN);
    renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE) : nullptr;
    if (!renderer) return false;
    const std::string root = Assets::defaultRoot() + "/";
    // Returns null if the file, the SVG or the texture fails. The null still takes its place in
    // textures, so later indices hold, and the destructor skips it.
    auto load = [&](const std::string& path, int size) {
      SDL_RWops* rw = SDL_RWFromFile((root + path).c_str(), "rb");
      SDL_Surface* s = rw ? IMG_LoadSizedSVG_RW(rw, size, size) : nullptr;
      // IMG_LoadSizedSVG_RW leaves the stream open, so it is closed here whether or not the load
      // worked.
      if (rw) SDL_RWclose(rw);
      SDL_Texture* t = s ? SDL_CreateTextureFromSurface(renderer, s) : nullptr;
      if (s) SDL_FreeSurface(s);
      if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
      return t;
    };
    // The largest sprite is 1.0 unit, or 72 pixels, so art rasterised at 76 is only ever scaled
    // down. Likewise a dot is 14.4 pixels wide against 16, and a particle 28.8 against 38.
    for (const char* p : kSprites) textures.push_back(load(p, 76));
    textures.push_back(load(kDot, 16));
    textures.push_back(load("art/fx/particle.svg", 38));
    font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 26);
    outlineFont = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 26);
    if (!font || !outlineFont) return false;
    // The outline is a setting of the font handle itself, which is why the same file is opened
    // twice.
    TTF_SetFontOutline(outlineFont, 1);
    for (const auto& [p, text] : f.labels) {
      SDL_Surface* s = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
      SDL_Surface* o = TTF_RenderUTF8_Blended(outlineFont, text.c_str(), SDL_Color{255, 255, 255, 255});
      labels.push_back(SDL_CreateTextureFromSurface(renderer, s));
      outlines.push_back(SDL_CreateTextureFromSurface(renderer, o));
      // World y points up and screen y down, hence the minus. A label at (-7.5, 3.5) is centred on
      // pixel (100, 108), then moved by half its size to get the top left corner.
      labelRects.push_back({static_cast<int>(kW / 2 + p.x * kUnit) - s->w / 2, static_cast<int>(kH / 2 - p.y * kUnit) - s->h / 2, s->w, s->h});
      SDL_FreeSurface(s);
      SDL_FreeSurface(o);
    }
    particles = particleCount;
    return true;
  }

  // Only adds to the batch; nothing is drawn until flush() is called with the texture.
  void quad(Vec2 centre, float size, float rotation) {
    const float h = size * 0.5f;
    const Vec2 corners[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    // The corners start at the bottom left and go anticlockwise. Texture v grows downwards, so the
    // bottom corners take v = 1.
    const Vec2 uvs[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    // Indices count from the start of the whole batch. The second quad has base 4 and so uses
    // vertices 4, 5, 7 and 5, 6, 7.
    const int base = static_cast<int>(vertices.size());
    for (int i = 0; i < 4; ++i) {
      Vec2 w = centre + corners[i].rotated(rotation);
      vertices.push_back({{kW * 0.5f + w.x * kUnit, kH * 0.5f - w.y * kUnit}, {255, 255, 255, 255}, {uvs[i].x, uvs[i].y}});
    }
    // Split as the engine splits a sprite: through the corner at the texture
    // origin (the last one here), which comes last in both triangles, so
    // SDL's software blitter takes both at any size.
    indices.insert(indices.end(), {base + 0, base + 1, base + 3, base + 1, base + 2, base + 3});
  }
  // An empty batch makes no draw call. A null texture draws the shapes in their plain vertex
  // colour.
  void flush(SDL_Texture* t) {
    if (!indices.empty()) SDL_RenderGeometry(renderer, t, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
    vertices.clear();
    indices.clear();
  }

  void frame(const LevelFrame& f) {
    SDL_SetRenderDrawColor(renderer, 126, 200, 240, 255);
    SDL_RenderClear(renderer);
    // Needs at least one sprite; makeLevel always gives 500.
    int current = f.sprites.front().texture;
    for (const Quad& q : f.sprites) {
      // The waiting quads belong to the previous texture, so they are drawn before this sprite
      // joins a new batch.
      if (q.texture != current) {
        flush(textures[static_cast<size_t>(current)]);
        current = q.texture;
      }
      quad(q.pos, q.size, q.rotation);
    }
    // The last run has no texture change after it to trigger its drawing.
    flush(textures[static_cast<size_t>(current)]);
    for (const Quad& d : f.dots) quad(d.pos, d.size, 0);
    flush(textures[5]);
    for (int i = 0; i < particles; ++i) quad(f.emitters[static_cast<size_t>(i) % f.emitters.size()] + Vec2{0, 0.02f * static_cast<float>(i % 40)}, 0.4f, 0);
    flush(textures[6]);
    for (const auto& [a, b] : f.lines) {
      // The direction turned a quarter and cut to half the band's width. For the first line, b - a
      // is (0.3, -0.4), so n is (0.048, 0.036).
      Vec2 n = Vec2{-(b - a).y, (b - a).x}.normalized() * 0.06f;
      const Vec2 pts[4] = {a - n, b - n, b + n, a + n};
      const int base = static_cast<int>(vertices.size());
      for (Vec2 p : pts) vertices.push_back({{kW * 0.5f + p.x * kUnit, kH * 0.5f - p.y * kUnit}, {255, 255, 255, 255}, {0, 0}});
      indices.insert(indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    flush(nullptr);
    for (size_t i = 0; i < labels.size(); ++i) {
      SDL_Rect o = labelRects[i];
      o.x -= 1;
      o.y -= 1;
      // The outline texture was rendered white, so a black colour mod turns it black; the white
      // text is then copied over it.
      SDL_SetTextureColorMod(outlines[i], 0, 0, 0);
      SDL_RenderCopy(renderer, outlines[i], nullptr, &o);
      SDL_RenderCopy(renderer, labels[i], nullptr, &labelRects[i]);
    }
    // SDL queues render commands. Without a present call, this flush is what makes the drawing
    // happen inside the timed frame.
    SDL_RenderFlush(renderer);
  }

  // Textures go before the renderer that owns them, the renderer before its window, and the fonts
  // before TTF_Quit. The null checks let it also clean up after a start() that stopped halfway.
  ~BareSdl() {
    for (auto* t : textures) if (t) SDL_DestroyTexture(t);
    for (auto* t : labels) if (t) SDL_DestroyTexture(t);
    for (auto* t : outlines) if (t) SDL_DestroyTexture(t);
    if (font) TTF_CloseFont(font);
    if (outlineFont) TTF_CloseFont(outlineFont);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
    TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
};

// Built on the first call and then shared, so both sides draw the very same frame.
const LevelFrame& level() {
  static const LevelFrame f = makeLevel();
  return f;
}

// Carries the engine's live particle count over to the bare benchmark, which must therefore be
// registered after the engine one.
int particleCount = 0;

void BM_EngineOffscreenFrame(benchmark::State& state) {
  auto engine = buildEngine(level());
  if (!engine) {
    state.SkipWithError("SDL offscreen renderer did not start");
    return;
  }
  // The library may call this function several times while it looks for an iteration count, so the
  // sum starts from zero each time.
  particleCount = 0;
  for (auto* e : engine->findObjectsOfType<ParticleEmitter>()) particleCount += e->particleCount();
  for (auto _ : state) engine->step(1.0f / 60.0f);
  state.counters["particles"] = particleCount;
}
// MinTime becomes part of the reported name, as "/min_time:2.000". main() looks up that exact
// name, so change both together; the same holds for the bare benchmark.
BENCHMARK(BM_EngineOffscreenFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_BareSdlFrame(benchmark::State& state) {
  BareSdl bare;
  // If the engine benchmark was filtered out, the count is still 0 and 120 is used: three emitters
  // at their limit of 40.
  if (!bare.start(level(), particleCount > 0 ? particleCount : 120)) {
    state.SkipWithError("SDL did not start");
    return;
  }
  for (auto _ : state) bare.frame(level());
}
BENCHMARK(BM_BareSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// ------------------------------------------------------- a level's first frame

// Seconds from making the engine to the end of the first frame that draws
// the level (as `tarvolo --level 1` opens it).
double levelStartSeconds(const std::string& spriteCache) {
  auto start = std::chrono::steady_clock::now();
  auto engine = testkit::makeOffscreenEngine(7, spriteCache);
  if (!engine) return -1;
  // Stored before the scene loads, the same order runGame uses to open a chosen level.
  engine->prefs().setInt(keys::CurrentLvl, 1);
  engine->prefs().setInt(keys::CurrentWorld, 1);
  if (!engine->scenes().loadSceneNow("Main", LoadSceneMode::Single)) return -1;
  for (int i = 0; i < 600; ++i) {
    // Asked before the step, so a level that opens during one step is timed to the end of the
    // next, which is a whole frame with the level in place.
    const bool levelOpen = engine->scenes().findScene("Level 1") != nullptr;
    engine->step(1.0f / 60.0f);
    if (levelOpen) return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  // The level did not open within 600 steps, ten seconds of game time. Callers treat any result of
  // zero or less as a failure.
  return -1;
}

// Medians in seconds, left at 0 if the benchmark did not run or failed, which main() reports as
// unavailable.
double g_firstStart = 0, g_secondStart = 0;

void BM_LevelStartTwice(benchmark::State& state) {
  log::setConsoleLevel(log::Level::Warn);
  levelStartSeconds("");  // the process's own first-use costs (libraries, fonts) are paid here
  std::vector<double> first, second;
  for (auto _ : state) {
    // A new folder for each iteration keeps the first start cold; the second must follow it on the
    // same folder to find what it stored.
    testkit::TempDir cache;
    const double a = levelStartSeconds(cache.path());
    const double b = levelStartSeconds(cache.path());
    if (a <= 0 || b <= 0) {
      state.SkipWithError("the level did not open offscreen");
      return;
    }
    first.push_back(a);
    second.push_back(b);
    state.SetIterationTime(a + b);
  }
  std::sort(first.begin(), first.end());
  std::sort(second.begin(), second.end());
  // With five sorted times this takes index 2, the median, so one slow start does not move the
  // result.
  g_firstStart = first[first.size() / 2];
  g_secondStart = second[second.size() / 2];
  state.counters["first_ms"] = g_firstStart * 1e3;
  state.counters["second_ms"] = g_secondStart * 1e3;
}
// The fixed count also guarantees that the two lists are not empty when their middle is read.
BENCHMARK(BM_LevelStartTwice)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// Keeps each benchmark's mean time per frame.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  // No colour codes: the closing ratio line must read cleanly in a pipe.
  RatioReporter() : ConsoleReporter(OO_Tabular) {}
  // Values are in each benchmark's own display unit. Both frame benchmarks use milliseconds, so
  // their ratio needs no conversion, but giving one a different unit would skew it.
  std::map<std::string, double> seconds;
  void ReportRuns(const std::vector<Run>& runs) override {
    // Runs that failed or had no iterations are left out, so main() finds no entry for them
    // instead of a false time.
    for (const auto& r : runs) {
      if (r.iterations > 0 && !r.error_occurred) seconds[r.benchmark_name()] = r.GetAdjustedRealTime();
    }
    // The base class still prints the usual table.
    ConsoleReporter::ReportRuns(runs);
  }
};

}  // namespace
}  // namespace tarvolo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  tarvolo::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto& s = reporter.seconds;
  // Becomes 1 when either closing line has no figures, so a run filtered down to some of the
  // benchmarks also exits with 1.
  int status = 0;
  auto engine = s.find("BM_EngineOffscreenFrame/min_time:2.000"), bare = s.find("BM_BareSdlFrame/min_time:2.000");
  if (engine == s.end() || bare == s.end() || bare->second <= 0) {
    std::printf("offscreen/bare frame ratio: unavailable\n");
    status = 1;
  } else {
    std::printf("offscreen/bare frame ratio: %.2f\n", engine->second / bare->second);
  }
  if (tarvolo::g_firstStart > 0) {
    std::printf("level start to first frame: first %.1f ms, second %.1f ms, second/first ratio: %.2f\n", tarvolo::g_firstStart * 1e3,
                tarvolo::g_secondStart * 1e3, tarvolo::g_secondStart / tarvolo::g_firstStart);
  } else {
    std::printf("level start to first frame: unavailable\n");
    status = 1;
  }
  return status;
}
