// Keys: Escape and the phone's back button from SDL and from scripts reach the
// input for one frame; during playback only recorded input gets through.
#include <gtest/gtest.h>

#include "platform/input/SdlInput.h"

namespace tarvolo::key_input_test {

// Builds SDL key events by hand and checks them at two levels: the translation of one event to a
// Key, and an Input that holds what it is fed until the next beginFrame shows it. Scripted keys
// come in through parseScript and setScript and appear when beginFrame is called with their frame
// number. The last test copies what one frame applied into a second Input in playback mode.
// Whatever should count in a frame has to be queued before that frame's beginFrame.
SDL_Event keyEvent(Uint32 type, SDL_Keycode sym, Uint8 repeat = 0) {
  SDL_Event e{};
  e.type = type;
  e.key.keysym.sym = sym;
  e.key.repeat = repeat;
  return e;
}

TEST(KeyInput, EscapeThePhoneBackButtonAndSpaceArePressesOtherKeysAreNot) {
  EXPECT_EQ(translateSdlKeyEvent(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE)), Key::Escape);
  EXPECT_EQ(translateSdlKeyEvent(keyEvent(SDL_KEYDOWN, SDLK_AC_BACK)), Key::Back);
  EXPECT_FALSE(translateSdlKeyEvent(keyEvent(SDL_KEYUP, SDLK_ESCAPE))) << "a release";
  EXPECT_FALSE(translateSdlKeyEvent(keyEvent(SDL_KEYDOWN, SDLK_ESCAPE, 1))) << "a key held down repeating";
  EXPECT_EQ(translateSdlKeyEvent(keyEvent(SDL_KEYDOWN, SDLK_SPACE)), Key::Space);
  EXPECT_FALSE(translateSdlKeyEvent(keyEvent(SDL_KEYDOWN, SDLK_TAB)));

  Input input;
  EXPECT_TRUE(feedSdlKeyEvent(input, keyEvent(SDL_KEYDOWN, SDLK_AC_BACK)));
  input.beginFrame(1, nullptr);
  EXPECT_TRUE(input.backPressedThisFrame());
  EXPECT_TRUE(input.keyPressedThisFrame(Key::Back));
  EXPECT_FALSE(input.keyPressedThisFrame(Key::Escape));
  input.beginFrame(2, nullptr);
  EXPECT_FALSE(input.backPressedThisFrame()) << "a press lasts one frame";
}

TEST(KeyInput, ScriptsCarryKeysAtTheirFrames) {
  std::vector<ScriptedPointerEvent> script;
  std::string error;
  ASSERT_TRUE(Input::parseScript("2 key escape\n3 down 1 1\n4 key back\n5 key space\n", script, error)) << error;
  ASSERT_EQ(script.size(), 4u);
  EXPECT_EQ(script[3].key, Key::Space);
  EXPECT_TRUE(script[0].isKey);
  EXPECT_EQ(script[2].key, Key::Back);
  // In order: no key name, a key name that is not accepted, a word too many, and coordinates that
  // are not finite. The usual C++ float parsing accepts the texts nan and inf, so those two need a
  // refusal of their own.
  for (const char* bad : {"1 key", "1 key tab", "1 key escape now", "1 down nan 0", "1 down 0 inf"}) {
    std::vector<ScriptedPointerEvent> out;
    EXPECT_FALSE(Input::parseScript(bad, out, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos) << error;
  }

  Input input;
  input.setScript(script);
  std::vector<bool> back;
  for (std::uint64_t frame = 1; frame <= 4; ++frame) {
    input.beginFrame(frame, nullptr);
    back.push_back(input.keyPressedThisFrame(Key::Escape) || input.keyPressedThisFrame(Key::Back));
  }
  // Escape comes at frame 2 and Back at frame 4. The pointer press of frame 3 sets neither key,
  // and the loop ends before the space at frame 5.
  EXPECT_EQ(back, (std::vector<bool>{false, true, false, true}));
  EXPECT_EQ(input.pointerEventsThisFrame().size(), 0u);
}

TEST(KeyInput, PlaybackLetsOnlyRecordedInputThrough) {
  Input input;
  input.queue({PointerAction::Down, {5, 5}});
  input.queueKey(Key::Escape);
  input.beginFrame(1, nullptr);
  // What a frame applied is what a recording takes down.
  const std::vector<PointerEvent> pointers = input.pointerEventsThisFrame();
  const std::vector<Key> keys = input.keysThisFrame();
  ASSERT_EQ(pointers.size(), 1u);
  ASSERT_EQ(keys, std::vector<Key>{Key::Escape});

  // Three sources compete for frame 1: a scripted Up at (0, 0), a live Move to (100, 100) with
  // Back, and the recorded Down at (5, 5) with Escape. The position checked below tells which one
  // got through.
  Input replayed;
  replayed.setPlayback(true);
  replayed.setScript({{1, PointerAction::Up, {0, 0}}});
  replayed.queue({PointerAction::Move, {100, 100}});
  replayed.queueKey(Key::Back);
  replayed.queueRecorded(pointers, keys);
  replayed.beginFrame(1, nullptr);
  EXPECT_TRUE(replayed.pointerPressedThisFrame());
  EXPECT_EQ(replayed.pointerPosition(), (Vec2{5, 5}));
  EXPECT_EQ(replayed.keysThisFrame(), std::vector<Key>{Key::Escape});
  EXPECT_EQ(replayed.pointerEventsThisFrame().size(), 1u) << "live and scripted events were dropped";
}

}  // namespace tarvolo::key_input_test
