// The primary pointer and touches as the game sees them, scripted input
// against a real drag, and pointer hooks on objects with colliders.
#include <gtest/gtest.h>

#include "platform/Camera.h"
#include "platform/input/SdlInput.h"
#include "testkit/PhysicsKit.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Runs pointer input through whole engine frames: events are queued on the engine's Input, and
// Engine::step turns them into pressed, released and held states, touch phases and hook calls on
// objects. The drag test sends one path through two engines, as a script and as SDL mouse events,
// and compares them frame by frame. The hook test lets several components write to one shared
// list, which is emptied after each phase. The camera built here is off the origin, so world and
// screen points differ and the conversions are exercised.
std::unique_ptr<Engine> engineWithCamera() {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* cam = engine->createObject("MainCamera");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>()->orthographicSize = 5;
  cam->transform().setPosition({2, 1});
  return engine;
}

struct FrameState {
  bool pressed, released, held;
  Vec2 world;
  bool operator==(const FrameState&) const = default;
};

// Steps before it reads, so on a fresh engine entry 0 is the state in frame 1 and entry i the
// state in frame i + 1.
std::vector<FrameState> record(Engine& engine, int frames) {
  std::vector<FrameState> out;
  for (int i = 0; i < frames; ++i) {
    engine.step(testkit::kFrame);
    Input& in = engine.input();
    Vec2 w = engine.screenToWorld(in.pointerPosition());
    out.push_back({in.pointerPressedThisFrame(), in.pointerReleasedThisFrame(), in.pointerHeld(),
                   {std::round(w.x * 1000) / 1000, std::round(w.y * 1000) / 1000}});
  }
  return out;
}

TEST(Pointer, ScriptedDragMatchesARealMouseDrag) {
  // A drag from (1, 1) to (3, 0) in world units: press on frame 2, five
  // moves, release on frame 8.
  auto scripted = engineWithCamera();
  std::vector<ScriptedPointerEvent> script;
  std::string error;
  ASSERT_TRUE(Input::parseScript("2 down 1 1\n3 move 1.4 0.8\n4 move 1.8 0.6\n5 move 2.2 0.4\n6 move 2.6 0.2\n7 move 3 0\n8 up 3 0\n", script, error))
      << error;
  scripted->input().setScript(script);
  std::vector<FrameState> fromScript = record(*scripted, 10);

  // The same drag as SDL mouse events on a 1920 x 1080 window.
  auto real = engineWithCamera();
  PointerMapping mapping = PointerMapping::fit(1920, 1080, 1280, 720);
  // Goes the opposite way to the mapping: 1920 / 1280 is 1.5, so a logical screen point times 1.5
  // is the window pixel a mouse would report.
  auto window = [&](Vec2 w) { return real->worldToScreen(w) * 1.5f; };
  std::vector<FrameState> fromMouse;
  const Vec2 path[] = {{1, 1}, {1.4f, 0.8f}, {1.8f, 0.6f}, {2.2f, 0.4f}, {2.6f, 0.2f}, {3, 0}};
  for (int frame = 1; frame <= 10; ++frame) {
    SDL_Event e{};
    if (frame == 2 || frame == 8) {
      Vec2 p = window(frame == 2 ? path[0] : path[5]);
      e.type = frame == 2 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = static_cast<Sint32>(std::lround(p.x));
      e.button.y = static_cast<Sint32>(std::lround(p.y));
      feedSdlPointerEvent(real->input(), e, mapping);
    } else if (frame >= 3 && frame <= 7) {
      // Frames 3 to 7 use path[1] to path[5], so the last move already reaches (3, 0) and the
      // release on frame 8 happens in place, as in the script.
      Vec2 p = window(path[frame - 2]);
      e.type = SDL_MOUSEMOTION;
      e.motion.x = static_cast<Sint32>(std::lround(p.x));
      e.motion.y = static_cast<Sint32>(std::lround(p.y));
      feedSdlPointerEvent(real->input(), e, mapping);
    }
    // One step for each turn of the loop, after the event is fed, keeps the event in the frame
    // with the loop's number.
    auto one = record(*real, 1);
    fromMouse.push_back(one.front());
  }
  ASSERT_EQ(fromScript.size(), fromMouse.size());
  for (size_t i = 0; i < fromScript.size(); ++i) {
    EXPECT_EQ(fromScript[i].pressed, fromMouse[i].pressed) << "frame " << i + 1;
    EXPECT_EQ(fromScript[i].released, fromMouse[i].released) << "frame " << i + 1;
    EXPECT_EQ(fromScript[i].held, fromMouse[i].held) << "frame " << i + 1;
    // The mouse points were rounded to whole window pixels and the scripted ones were not, so
    // positions can agree only within a tolerance.
    EXPECT_NEAR(fromScript[i].world.x, fromMouse[i].world.x, 0.01f) << "frame " << i + 1;
    EXPECT_NEAR(fromScript[i].world.y, fromMouse[i].world.y, 0.01f) << "frame " << i + 1;
  }
  // Entries 1, 7 and 8 are frames 2, 8 and 9. Without these checks two runs that both missed the
  // drag would still count as equal.
  EXPECT_TRUE(fromScript[1].pressed);
  EXPECT_TRUE(fromScript[7].released);
  EXPECT_FALSE(fromScript[8].held);
}

TEST(Pointer, TouchPhasesFollowTheFinger) {
  auto engine = testkit::makeHeadlessEngine();
  Input& in = engine->input();
  PointerMapping m = PointerMapping::identity(1280, 720);
  auto send = [&](Uint32 type, float x, SDL_FingerID id) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.x = x;
    e.tfinger.y = 0.5f;
    e.tfinger.fingerId = id;
    // Any ordinary device id will do here, but not SDL_MOUSE_TOUCHID, since touches made from the
    // mouse are ignored.
    e.tfinger.touchId = 1;
    feedSdlPointerEvent(in, e, m);
  };
  send(SDL_FINGERDOWN, 0.1f, 1);
  engine->step(testkit::kFrame);
  ASSERT_EQ(in.touchCount(), 1);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(in.pointerPressedThisFrame());
  engine->step(testkit::kFrame);
  // No event came for the finger since the last step; a touch that is still down then stays listed
  // as Stationary.
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Stationary);
  send(SDL_FINGERMOTION, 0.2f, 1);
  send(SDL_FINGERDOWN, 0.8f, 2);  // a second finger does not move the primary pointer
  engine->step(testkit::kFrame);
  EXPECT_EQ(in.touchCount(), 2);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(in.touch(1).phase, TouchPhase::Began);
  // 0.2 of the 1280 wide area is 256. Had the second finger taken over, this would be 0.8 * 1280 =
  // 1024.
  EXPECT_FLOAT_EQ(in.pointerPosition().x, 256);
  send(SDL_FINGERUP, 0.2f, 1);
  engine->step(testkit::kFrame);
  EXPECT_EQ(in.touch(0).phase, TouchPhase::Ended);
  // The first finger was listed for one more frame so that Ended could be read. This step drops
  // it, and the touch that remains is the second finger, which is still down.
  engine->step(testkit::kFrame);
  EXPECT_EQ(in.touchCount(), 1) << "an ended touch goes the frame after";
}

// Records the pointer hooks its object receives.
class HookRecorder : public Component {
 public:
  // Owned by the test, which sets it right after adding the component; note() uses it unchecked,
  // so it has to be set before the first hook arrives.
  std::vector<std::string>* lines = nullptr;
  void onPointerDown() override { note("down"); }
  void onPointerUp() override { note("up"); }
  void onPointerUpAsButton() override { note("upAsButton"); }
  void onPointerEnter() override { note("enter"); }
  void onPointerExit() override { note("exit"); }

 private:
  void note(const char* hook) { lines->push_back(gameObject().name() + ":" + hook); }
};

TEST(Pointer, HooksReachObjectsUnderThePointer) {
  auto engine = engineWithCamera();
  std::vector<std::string> lines;
  GameObject* marker = testkit::makeCircle(*engine, "Marker", {3, 2}, 0.5f, std::nullopt, true);
  // Spans x 1 to 5 and y 0 to 4, so it lies under the pointer at (3, 2) as well. Only its depth
  // keeps the hooks there for the marker.
  GameObject* back = testkit::makeBox(*engine, "Back", {3, 2}, {4, 4}, std::nullopt);
  back->transform().setDepth(5);  // behind the marker
  GameObject* other = testkit::makeBox(*engine, "Other", {-1, 0}, {1, 1}, std::nullopt);
  for (GameObject* o : {marker, back, other}) o->addComponent<HookRecorder>()->lines = &lines;
  testkit::Pointer pointer(*engine);

  pointer.move({3, 2});
  engine->step(testkit::kFrame);
  pointer.down({3, 2});
  engine->step(testkit::kFrame);
  pointer.up({3.1f, 2});
  engine->step(testkit::kFrame);
  // The release at x 3.1 is 0.1 from the marker's centre, inside its radius of 0.5, so it still
  // counts as a click. std::exchange leaves the list empty for the next phase.
  EXPECT_EQ(std::exchange(lines, {}), (std::vector<std::string>{"Marker:enter", "Marker:down", "Marker:up", "Marker:upAsButton"}));

  // Pressed on the marker, released over another object: up, not a click.
  pointer.down({3, 2});
  engine->step(testkit::kFrame);
  pointer.move({-1, 0});
  pointer.up({-1, 0});
  engine->step(testkit::kFrame);
  // The up hook goes to the object that was pressed, not to the one under the pointer, and it
  // comes after the exit and enter that the move caused.
  EXPECT_EQ(std::exchange(lines, {}), (std::vector<std::string>{"Marker:down", "Marker:exit", "Other:enter", "Marker:up"}));

  // The back box is hit where the marker is not.
  pointer.move({4.5f, 3.5f});
  engine->step(testkit::kFrame);
  // (4.5, 3.5) is about 2.1 from the marker's centre, well outside its radius, but inside the back
  // box.
  EXPECT_EQ(std::exchange(lines, {}), (std::vector<std::string>{"Other:exit", "Back:enter"}));
}

}  // namespace
}  // namespace tarvolo::test
