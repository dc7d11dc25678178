// The Village's map (world 2, "LevelSelect2") and its shipped levels: every
// marker whose level ships asks for that level's window and that level opens
// in the level play scene as world 2's; a marker shows the level's stars and
// coin tally.
#include <filesystem>

#include "WorldMapFixture.h"
#include "level/GameController.h"
#include "level/Map.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"

namespace tarvolo::testing {
namespace {

constexpr int kVillageFirst = 50;

bool shipped(int number) {
  return std::filesystem::exists(std::string(TARVOLO_ASSET_DIR) + "/scenes/Level " + std::to_string(number) + ".json");
}

TEST_F(WorldMapTest, EveryShippedVillageMarkerOpensItsLevel) {
  prefs().setInt(keys::CurrentWorld, 2);
  giveStars(1, 99);  // every marker open
  openMap("LevelSelect2");
  std::vector<int> levels;
  for (MapLevel* m : map->GetMapLevels()) {
    if (!m->isTravelLevel && shipped(m->Number)) levels.push_back(m->Number);
  }
  ASSERT_GE(levels.size(), 25u);
  EXPECT_EQ(levels.front(), kVillageFirst);

  for (int number : levels) {
    SCOPED_TRACE("marker " + std::to_string(number));
    const size_t before = screen->count("openLevelDetails");
    map->TeleportToLevelInternal(number, false);  // as a tap on a far marker
    ASSERT_TRUE(runUntil([&] { return screen->count("openLevelDetails") > before; }, 1.5f));
    const ScreenCall* call = screen->last("openLevelDetails");
    EXPECT_EQ(call->number, number);
    EXPECT_EQ(call->sceneName, "Level " + std::to_string(number));
    screen->setWindowOpen(false);
  }

  // The window's play button stores the level and loads "Main", which adds
  // the level's own scene with its map description.
  for (int number : levels) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto game = testkit::makeHeadlessEngine();
    game->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
    game->prefs().setInt(keys::CurrentWorld, 2);
    game->prefs().setInt(keys::CurrentLvl, number);
    ASSERT_TRUE(game->scenes().loadSceneNow("Main"));
    GameController* gc = nullptr;
    for (int i = 0; i < 30 && !(gc && gc->levelReady()); ++i) {
      game->step(testkit::kFrame);
      gc = GameController::Instance(*game);
    }
    ASSERT_TRUE(gc && gc->levelReady());
    EXPECT_EQ(gc->levelSceneName(), "Level " + std::to_string(number));
    EXPECT_EQ(gc->lifeTotal, 5);
  }
}

TEST_F(WorldMapTest, VillageMarkersShowTheirStarsAndCoinTally) {
  prefs().setInt(keys::CurrentWorld, 2);
  giveStars(1, 51);
  giveStars(52, 52, 2);
  prefs().setInt(keys::totalCoins(52, 2), 3);
  openMap("LevelSelect2");
  MapLevel* m = marker(52);
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->IsLocked);
  EXPECT_EQ(m->StarsCount, 2);
  EXPECT_EQ(m->Star2->getSprite(), m->gotStarSprite);
  EXPECT_EQ(m->Star3->getSprite(), m->emptyStarSprite);
  EXPECT_EQ(m->coinsFoundTxt->getText(), "3/5");
  EXPECT_TRUE(m->coinsFoundTxt->gameObject().activeSelf());
  EXPECT_EQ(marker(53)->coinsFoundTxt->getText(), "0/5");
  EXPECT_FALSE(marker(54)->coinsFoundTxt->gameObject().activeSelf()) << "54 is still locked";
}

}  // namespace
}  // namespace tarvolo::testing
