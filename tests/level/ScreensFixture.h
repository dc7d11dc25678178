#pragma once
// The level play scene "Main" as the game opens it, for the in-level screens'
// tests: a level number, hearts and gems in the store, then the scene.
#include <gtest/gtest.h>

#include "level/GameController.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "testkit/UiTaps.h"

namespace tarvolo::testkit {

struct ScreensFixture : UiTaps {
  UIManager* ui = nullptr;
  GameController* gc = nullptr;

  void open(int level, int hearts = 3, int gems = 0, bool offscreen = false) {
    engine = offscreen ? makeOffscreenEngine() : makeHeadlessEngine();
    ASSERT_NE(engine, nullptr);
    engine->prefs().setInt(keys::CurrentLvl, level);
    engine->prefs().setInt(keys::PlayerLives, hearts);
    engine->prefs().setInt(keys::PlayerTotalGems, gems);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(4);  // starts run, the level scene (if any) opens
    ui = UIManager::Instance(*engine);
    gc = GameController::Instance(*engine);
    ASSERT_NE(ui, nullptr);
    ASSERT_NE(gc, nullptr);
    // A refill period starts now, so no heart comes back during a test (a
    // store without one refills at once).
    if (ui->playerHeartsCounter) ui->playerHeartsCounter->setNewSavedTime();
    engine->prefs().setInt(keys::PlayerLives, hearts);
  }

  // The level play scene was replaced by the level select "OverWorldUI".
  void expectOnTheLevelSelect() {
    EXPECT_NE(engine->find("LevelInfoCanvas"), nullptr) << "the level select is open";
    EXPECT_EQ(UIManager::Instance(*engine), nullptr) << "the level play scene is gone";
  }
  // A part of a page by its path below the page ("Buttons/Next").
  GameObject& child(const Ref<GameObject>& page, const std::string& path) {
    Transform* t = page ? page->transform().find(path) : nullptr;
    if (!t) ADD_FAILURE() << "no '" << path << "' on the page";
    return t ? t->gameObject() : *page;
  }
};

}  // namespace tarvolo::testkit
