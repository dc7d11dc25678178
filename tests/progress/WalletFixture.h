#pragma once
// The real top bar (template "ui/TopHud") in a headless engine whose clock
// stands still unless a test moves it.
#include <gtest/gtest.h>

#include "platform/services/ScriptedServices.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo::testkit {

struct WalletFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = makeHeadlessEngine();
  GameObject* hud = nullptr;

  WalletFixture() { clock().setRunning(false); }

  ScriptedClock& clock() { return engine->services().scripted()->clock(); }
  PreferenceStore& prefs() { return engine->prefs(); }

  // A store that has been played before: the first-start gift is spent.
  void returningPlayer(int hearts) {
    prefs().setInt(keys::FirstTimePlay, 1);
    prefs().setInt(keys::PlayerLives, hearts);
  }
  // The running refill period began `minutesAgo` before the clock's now.
  void periodBegan(double minutesAgo) {
    prefs().setString(keys::SavedHeartTime, clock().now().addMinutes(-minutesAgo).toPackedText());
  }

  // Puts a top bar into the scene and lets it start (its first refill check).
  GameObject* openHud() {
    GameObject* proto = engine->findTemplate("ui/TopHud");
    EXPECT_NE(proto, nullptr);
    hud = proto ? engine->instantiate(*proto) : nullptr;
    engine->runFrames(1);
    return hud;
  }
  // Lets the refill routine run its next once-a-second check.
  void nextCheck() { engine->runFrames(61); }

  PlayerCoinsCounter& coins() { return *hud->getComponent<PlayerCoinsCounter>(); }
  PlayerGemsCounter& gems() { return *hud->getComponent<PlayerGemsCounter>(); }
  PlayerHeartsCounter& hearts() { return *hud->getComponent<PlayerHeartsCounter>(); }
  int storedHearts() { return prefs().getInt(keys::PlayerLives); }

  std::string label(const std::string& path) {
    Transform* t = hud->transform().find(path);
    Text* text = t ? t->gameObject().getComponent<Text>() : nullptr;
    return text ? text->getText() : "<no label " + path + ">";
  }
  // How many heart images are drawn faint.
  int fadedHearts() {
    int faded = 0;
    for (const Ref<Image>& image : hearts().hearts) {
      if (image && image->color.a < 0.5f) ++faded;
    }
    return faded;
  }
};

}  // namespace tarvolo::testkit
