#pragma once
// The title scene as the game opens it, driven with the pointer: press its
// buttons where they are drawn, tap the empty screen, step seconds of game
// time.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frontend/TitleScreen.h"
#include "platform/Engine.h"
#include "platform/audio/NullAudio.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Button.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "testkit/UiKit.h"

namespace tarvolo::testkit {

struct TitleFixture : ::testing::Test {
  std::unique_ptr<Engine> engine;
  Ref<TitleScreen> title;  // reads as missing once the level select replaced the title

  // Opens the title on `made` (a fresh headless engine by default).
  void openTitle(std::unique_ptr<Engine> made = nullptr) {
    engine = made ? std::move(made) : makeHeadlessEngine();
    ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
    engine->step(kFrame);
    GameObject* ui = engine->find("UI");
    ASSERT_NE(ui, nullptr);
    title = ui->getComponent<TitleScreen>();
    ASSERT_TRUE(title);
  }

  void seconds(float s) { engine->runFrames(static_cast<int>(s * 60.0f + 0.5f)); }
  // An object below "UI" by its path ("UI/Canvas/TermsWindow"), shown or not.
  GameObject* object(const std::string& path) {
    GameObject* ui = engine->find("UI");
    Transform* t = ui && path.rfind("UI/", 0) == 0 ? ui->transform().find(path.substr(3)) : nullptr;
    return t ? &t->gameObject() : nullptr;
  }
  bool shown(const std::string& path) {
    GameObject* o = object(path);
    return o && o->activeInHierarchy();
  }
  // A tap on the screen where nothing but the title's tap area lies.
  void tapTheScreen() { ScreenPointer(*engine).tap({640, 430}); }
  // Presses a button where the player sees it.
  void press(const std::string& path) {
    GameObject* o = object(path);
    ASSERT_NE(o, nullptr) << path;
    auto at = screenCenterOf(*engine, *o);
    ASSERT_TRUE(at.has_value()) << path << " is not on screen";
    Button* button = o->getComponent<Button>();
    ASSERT_NE(button, nullptr) << path << " is not a button";
    const int before = button->clickCount();
    ScreenPointer(*engine).tap(*at);
    ASSERT_EQ(button->clickCount(), before + 1) << path << " did not take the press";
  }
  // Steps frames until the title asks for a scene (at most `maxSeconds`)
  // and gives the name asked for; empty when it asked for none. Read in the
  // frame of the request: a load that succeeds replaces the title after it.
  std::string sceneAskedFor(float maxSeconds) {
    for (int frame = 0; frame < static_cast<int>(maxSeconds * 60) && title && !title->levelSelectLoad(); ++frame) {
      engine->step(kFrame);
    }
    return title && title->levelSelectLoad() ? title->levelSelectLoad()->sceneName() : std::string();
  }
  NullAudio& audio() { return *NullAudio::of(engine->audio()); }
  const std::vector<std::string>& opened() { return engine->services().scripted()->urls().opened(); }
};

inline constexpr const char* kTerms = "UI/Canvas/TermsWindow";
inline constexpr const char* kAccept = "UI/Canvas/TermsWindow/Panel/Accept";
inline constexpr const char* kSettings = "UI/Canvas/SettingsPage";

}  // namespace tarvolo::testkit
