// The shop of the level select: the ninjas page (buying with a confirmation,
// wearing), the two world packs, the prompt that invites the player to the
// shop, and the level reward chests with their banner and doubled-chest advert.
#include <gtest/gtest.h>

#include "app/RunSummary.h"
#include "ninja/PlayerBlink.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/ScriptedServices.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/BuyFromShop.h"
#include "progress/EquipNinjaSkin.h"
#include "progress/ShopSounds.h"
#include "testkit/LabelFit.h"
#include "worldmap/LevelSelectFixture.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

// Both pointers stay null until openShop has run, and each call looks them up again, so a test
// opens the shop before it uses either.
struct ShopFixture : testkit::LevelSelectFixture {
  EquipNinjaSkin* skins = nullptr;
  BuyFromShop* shop = nullptr;

  // The stored keys must be in place before the scene loads, so the callback goes into beforeLoad
  // ahead of open(). Assigning it even when empty also drops the callback of an earlier call. A
  // failed ASSERT here leaves only this helper, not the calling test.
  void openShop(int gems, std::function<void(PreferenceStore&)> keysBefore = {}) {
    beforeLoad = std::move(keysBefore);
    open(3, gems);
    tap(part("BottomBar/Shop"));
    seconds(0.1f);
    skins = engine->findObjectOfType<EquipNinjaSkin>();
    shop = engine->findObjectOfType<BuyFromShop>();
    ASSERT_NE(skins, nullptr);
    ASSERT_NE(shop, nullptr);
  }
  GameObject& shopPart(const std::string& path) { return part("UiWindowShop/Panel/" + path); }
  // This asks for visibility through all parents: a card that is itself active still counts as
  // hidden while its page is switched off.
  bool shown(const std::string& path) { return shopPart(path).activeInHierarchy(); }
  int stored(const std::string& key) { return static_cast<int>(engine->prefs().getInt(key)); }
  size_t events(const std::string& name) { return engine->services().scripted()->stats().count(name); }
};

// Sounds are named by text, so the compiler cannot notice a renamed SoundManager operation. This
// lookup in the component registry does.
TEST(ShopSounds, EverySoundTheShopNamesIsASoundManagerOperation) {
  const ComponentType* manager = ComponentRegistry::instance().find("SoundManager");
  ASSERT_NE(manager, nullptr);
  for (const char* sound : kShopSounds) EXPECT_NE(manager->findOperation(sound), nullptr) << sound;
}

// The balance equals the price, the lowest amount that may buy: 40 - 40 leaves 0. Owning and
// wearing are separate keys, so the purchase sets the first and leaves the equipped keys alone.
TEST_F(ShopFixture, ExactlyFortyGemsBuyTheSamuraiAfterTheConfirmationWithoutWearingIt) {
  openShop(40);
  EXPECT_EQ(screen->openWindowName(), "shop");
  EXPECT_TRUE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_FALSE(shown("NinjasPage/Basic/Equip")) << "the basic ninja is worn";
  EXPECT_EQ(skins->samuraiSkinPrice->getText(), "40");
  EXPECT_EQ(skins->cyberSkinPrice->getText(), "60");

  tap(shopPart("NinjasPage/Samurai/Buy"));
  ASSERT_TRUE(shown("Confirm"));
  EXPECT_EQ(gems(), 40) << "nothing is spent before the confirmation";
  tap(shopPart("Confirm/Box/Yes"));
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 1);
  EXPECT_FALSE(shown("Confirm"));
  EXPECT_TRUE(shown("SkinReward"));
  EXPECT_TRUE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1) << "buying does not change the worn ninja";
  EXPECT_EQ(stored(keys::SamuraiSkinEquipped), 0);
  EXPECT_EQ(events("BoughtSamurai"), 1u);
  tap(shopPart("SkinReward/Box/Ok"));
  EXPECT_FALSE(shown("SkinReward"));
}

// The same 59 gems land on both sides of the check: one short of 60, the cyber ninja is refused
// before any confirmation, while the old man's price is within reach and opens it. Cancelling must
// leave both the gems and the owned key untouched.
TEST_F(ShopFixture, TooFewGemsOrACancelBuyNothing) {
  openShop(59);
  tap(shopPart("NinjasPage/Cyber/Buy"));
  EXPECT_FALSE(shown("Confirm")) << "59 gems do not reach the cyber ninja's 60";
  tap(shopPart("NinjasPage/OldMan/Buy"));
  ASSERT_TRUE(shown("Confirm"));
  EXPECT_EQ(skins->areYouSureImg->sprite, skins->oldManSkin) << "the confirmation shows the ninja asked for";
  tap(shopPart("Confirm/Box/No"));
  EXPECT_FALSE(shown("Confirm"));
  EXPECT_EQ(gems(), 59);
  EXPECT_EQ(stored(keys::OldManSkinOwned), 0);
}

// The balance is checked at Buy and must be checked again at Yes. Here 40 passes the first time,
// but the store holds 10 when Yes is tapped, so the purchase is refused without taking the
// remainder.
TEST_F(ShopFixture, TheGemsSpentElsewhereWhileTheConfirmationIsOpenAreNotSpentTwice) {
  openShop(40);
  tap(shopPart("NinjasPage/Samurai/Buy"));
  engine->prefs().setInt(keys::PlayerTotalGems, 10);  // spent on another page meanwhile
  tap(shopPart("Confirm/Box/Yes"));
  EXPECT_EQ(gems(), 10);
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 0);
  EXPECT_FALSE(shown("SkinReward"));
}

// One equipped key at a time may hold 1, so putting a ninja on has to clear the one worn before.
// The run summary is read after each change to show that it follows these keys.
TEST_F(ShopFixture, WearingAnOwnedNinjaClearsTheOtherEquippedKeysAndTheSummaryTellsIt) {
  openShop(0, [](PreferenceStore& p) {
    p.setInt(keys::SamuraiSkinOwned, 1);
    p.setInt(keys::CyberNinjaSkinOwned, 1);
  });
  tap(shopPart("NinjasPage/Cyber/Equip"));
  EXPECT_EQ(stored(keys::CyberNinjaSkinEquipped), 1);
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 0);
  EXPECT_FALSE(shown("NinjasPage/Cyber/Equip"));
  EXPECT_TRUE(shown("NinjasPage/Cyber/Worn"));
  EXPECT_TRUE(shown("NinjasPage/Basic/Equip"));
  EXPECT_TRUE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_EQ(buildRunSummary(*engine, 0)["skin"], "cyber");

  tap(shopPart("NinjasPage/Basic/Equip"));
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1);
  EXPECT_EQ(stored(keys::CyberNinjaSkinEquipped), 0);
  EXPECT_EQ(buildRunSummary(*engine, 0)["skin"], "basic");
  // A ninja not owned cannot be worn, whatever calls for it.
  skins->equipOldManSkin();
  // The call above goes past the page and its buttons, so the ownership check has to sit in
  // equipOldManSkin itself, not only in which button is shown.
  EXPECT_EQ(stored(keys::OldManSkinEquipped), 0);
}

// A plain non-zero test would hand the ninja over for a stored 7. Only a proper flag counts as
// owned, and the odd value is reported instead of being overwritten.
TEST_F(ShopFixture, AStoredOwnedValueThatIsNoFlagIsLoggedReadAsNotOwnedAndKept) {
  // The capture starts before the shop opens because the message is expected during the opening.
  log::LogCapture capture;
  openShop(0, [](PreferenceStore& p) { p.setInt(keys::SamuraiSkinOwned, 7); });
  EXPECT_TRUE(shown("NinjasPage/Samurai/Buy"));
  EXPECT_FALSE(shown("NinjasPage/Samurai/Equip"));
  EXPECT_TRUE(capture.contains("'SamuraiSkinOwned' holds 7, not a flag"));
  EXPECT_EQ(stored(keys::SamuraiSkinOwned), 7) << "the value is left for the player to see";
}

TEST_F(ShopFixture, NothingWornStoresTheBasicNinja) {
  // Deleting the key before the load leaves no ninja marked as worn, and opening the shop has to
  // repair that by storing 1 for the basic one.
  openShop(0, [](PreferenceStore& p) { p.deleteKey(keys::NormalSkinEquipped); });
  EXPECT_EQ(stored(keys::NormalSkinEquipped), 1);
}

// With 55 gems and a price of 50, the 5 left over prove that the pack was paid for exactly once.
// Buying a pack sets two keys, one for the pack and one that unlocks its world for travel.
TEST_F(ShopFixture, WorldPacksCostFiftyGemsOpenTravelAndShowBought) {
  struct Case {
    const char* tab;
    const char* card;
    const char* packKey;
    int world;
    const char* reward;
    const char* event;
  };
  const Case cases[] = {
      {"Worlds", "CyberPack", keys::CyberPunkPackBought, keys::kCyberWorld, "You bought Tech City!", "CyberPunkPackBought"},
      {"Worlds", "AlienPack", keys::LavaWorldPackBought, keys::kAlienWorld, "You bought Alien World!",
       "AlienWorldPackBought"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    // Each case opens the shop anew with 55 gems. The expected single BoughtFromStore event relies
    // on this too, since both packs report that same event.
    openShop(55);
    tap(shopPart(std::string("Tabs/") + c.tab));
    EXPECT_FALSE(shown("NinjasPage"));
    // Packs are bought by this one tap; unlike the ninjas, they have no confirmation in between.
    tap(shopPart(std::string("WorldsPage/") + c.card + "/Buy"));
    EXPECT_EQ(gems(), 5);
    EXPECT_EQ(stored(c.packKey), 1);
    EXPECT_EQ(stored(keys::worldUnlocked(c.world)), 1);
    EXPECT_TRUE(shown("PackReward"));
    EXPECT_EQ(shop->rewardText->getText(), c.reward);
    EXPECT_FALSE(shown("Close")) << "the reward panel is closed first";
    EXPECT_EQ(events(c.event), 1u);
    EXPECT_EQ(events("BoughtFromStore"), 1u);
    Text& label = *shopPart(std::string("WorldsPage/") + c.card + "/Buy/Label").getComponent<Text>();
    EXPECT_EQ(label.getText(), "Bought!");
    EXPECT_FALSE(shopPart(std::string("WorldsPage/") + c.card + "/Buy").getComponent<Button>()->interactable);
    tap(shopPart("PackReward/Box/Ok"));
    EXPECT_TRUE(shown("Close"));
    // Bought once: a second call spends nothing.
    if (std::string(c.card) == "CyberPack") shop->BuyCyberPunkPack();
    else shop->BuyVolcanoPack();
    EXPECT_EQ(gems(), 5);
    EXPECT_FALSE(shown("PackReward"));
  }
}

// The pack key alone decides the Bought! label and the disabled button, so it does not matter
// where the pack was bought. For the other pack, 49 gems are one short of 50 and the tap changes
// nothing.
TEST_F(ShopFixture, APackBoughtOnTheTravelWindowShowsBoughtAndTooFewGemsBuyNothing) {
  openShop(49, [](PreferenceStore& p) { p.setInt(keys::LavaWorldPackBought, 1); });
  tap(shopPart("Tabs/Worlds"));
  EXPECT_EQ(shopPart("WorldsPage/AlienPack/Buy/Label").getComponent<Text>()->getText(), "Bought!");
  EXPECT_FALSE(shopPart("WorldsPage/AlienPack/Buy").getComponent<Button>()->interactable);
  tap(shopPart("WorldsPage/CyberPack/Buy"));
  EXPECT_EQ(gems(), 49);
  EXPECT_EQ(stored(keys::CyberPunkPackBought), 0);
  EXPECT_FALSE(shown("PackReward"));
}

// --- The shop prompt ---

TEST_F(ShopFixture, ThePromptShowsAfterFifteenWonLevelsAndOpensTheShop) {
  beforeLoad = [](PreferenceStore& p) { p.setInt(keys::VisitShopTimer, 15); };
  // The map is opened without going through openShop, because the prompt has to appear by itself
  // before anything is tapped.
  open(3, 0);
  GameObject& prompt = part("VisitShopPrompt");
  ASSERT_TRUE(prompt.activeInHierarchy());
  EXPECT_TRUE(screen->windowOpen);
  // The count goes back to 0 as the prompt appears, not when it is answered, so closing it also
  // starts a new count.
  EXPECT_EQ(stored(keys::VisitShopTimer), 0);
  tap(part("VisitShopPrompt/Panel/Go"));
  EXPECT_FALSE(prompt.activeInHierarchy());
  EXPECT_EQ(screen->openWindowName(), "shop");
  // Despite its name this key holds a number of visits, not a flag: going to the shop raises it
  // from 0 to 1, and the prompt stops at 2.
  EXPECT_EQ(stored(keys::NeverVisitShop), 1);
}

// The cases stand at the limits: 14 is one level short, 15 is enough even after one visit, and
// with two visits even 40 won levels bring no prompt.
TEST_F(ShopFixture, ThePromptWaitsForItsCountAndStopsOnceTheShopWasOpenedTwice) {
  struct Case {
    int timer, visits;
    bool shown;
  };
  for (const Case c : {Case{14, 0, false}, Case{15, 1, true}, Case{40, 2, false}}) {
    SCOPED_TRACE(testing::Message() << c.timer << " won levels, " << c.visits << " visits");
    // The case is captured by value because the callback is kept in the fixture's beforeLoad and
    // outlives this turn of the loop.
    beforeLoad = [c](PreferenceStore& p) {
      p.setInt(keys::VisitShopTimer, c.timer);
      p.setInt(keys::NeverVisitShop, c.visits);
    };
    open(3, 0);
    EXPECT_EQ(part("VisitShopPrompt").activeInHierarchy(), c.shown);
    if (c.shown) {
      tap(part("VisitShopPrompt/Panel/Close"));
      EXPECT_FALSE(part("VisitShopPrompt").activeInHierarchy());
      EXPECT_FALSE(screen->windowOpen);
    }
  }
}

}  // namespace
}  // namespace tarvolo

// --- Level reward chests ---

namespace tarvolo {
namespace {

struct ChestFixture : ShopFixture {
  // Back on the map of a world after playing `level`, with every level up to it won.
  void backFrom(int level, int world = 1, int gems = 0, std::function<void(PreferenceStore&)> more = {}) {
    // Everything is copied into the callback, which stays in beforeLoad after the arguments of
    // backFrom are gone.
    beforeLoad = [=](PreferenceStore& p) {
      p.setInt(keys::CurrentWorld, world);
      p.setInt(keys::CurrentLvl, level);
      // The stars are written under the keys of the first playthrough (ngp 0) for the given world,
      // so the cyber and alien maps find their own levels won.
      const keys::StarFamily family = keys::starFamily(world, 0);
      for (int n = 1; n <= level; ++n) p.setInt(keys::levelStars(n, family), 3);
      // The extra keys come last so that a test can override the ones above. The check is needed
      // because calling an empty std::function throws.
      if (more) more(p);
    };
    open(3, gems);
    map = LevelsMap::Instance(*engine);
    ASSERT_NE(map, nullptr);
  }
  // The map opens again on the same store (the player came back from somewhere).
  void reopen() {
    // Loading the scene again on the same engine keeps the store, which is what a returning player
    // has. The screen is looked up afresh since the earlier one belonged to the scene just
    // replaced; map is not looked up again.
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(4);
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
    seconds(0.5f);
  }
  bool bannerShown() { return screen->rewardBanner && screen->rewardBanner->activeInHierarchy(); }
  LevelsMap* map = nullptr;
};

// The player starts with 3 gems, so the claim of 2 must give 5, and it must still be 5 after a
// second claim and after another visit.
TEST_F(ChestFixture, TheChestOfTheLevelPlayedOpensOnceAndItsClaimPaysItsGems) {
  backFrom(5, 1, 3);
  ASSERT_TRUE(bannerShown());
  EXPECT_TRUE(screen->windowOpen) << "the map takes no taps under the banner";
  EXPECT_EQ(stored("LvReward5"), 1) << "stored as the banner shows";
  EXPECT_EQ(screen->rewardText->getText(), "Chest Reward is 2 gems!");
  MapLevel* marker = map->GetLevel(5);
  ASSERT_NE(marker, nullptr);
  EXPECT_TRUE(marker->chestOpen->activeSelf());
  EXPECT_FALSE(marker->chestClosed->activeSelf());
  EXPECT_TRUE(map->GetLevel(15)->chestClosed->activeSelf()) << "a chest still to come is drawn shut";
  EXPECT_FALSE(map->GetLevel(6)->chestClosed->activeSelf()) << "a level without a chest draws none";

  tap(part("Chest Reward/Panel/Buttons/Claim"));
  EXPECT_EQ(gems(), 5);
  EXPECT_FALSE(bannerShown());
  EXPECT_FALSE(screen->windowOpen);
  EXPECT_EQ(engine->find("GetAnyGems/Panel/Amount")->getComponent<Text>()->getText(), "+ 2");
  screen->claimLevelPrize();  // a second claim finds no banner
  EXPECT_EQ(gems(), 5);

  // The next visit of the map offers nothing more.
  reopen();
  EXPECT_FALSE(bannerShown());
  EXPECT_EQ(gems(), 5);
}

// The chest's key is written when the banner appears, not on the claim, so leaving without
// claiming gives up the gems: the second visit shows no banner and the balance stays 0.
TEST_F(ChestFixture, AChestIsOfferedOnceEvenWhenTheBannerIsLeftUnclaimed) {
  backFrom(5);
  ASSERT_TRUE(bannerShown());
  reopen();  // the player left the map without the banner
  EXPECT_FALSE(bannerShown());
  EXPECT_EQ(gems(), 0);
}

// Level 5 of world 1 does offer a chest when nothing else is stored, so the two cases that use it
// each change one key and show that this key alone withholds the banner.
TEST_F(ChestFixture, NoChestOutsideItsRules) {
  struct Case {
    const char* what;
    int level, world;
    std::function<void(PreferenceStore&)> more;
  };
  const Case cases[] = {
      {"a level without a chest", 4, 1, {}},
      {"New Game Plus", 5, 1, [](PreferenceStore& p) { p.setInt(keys::NewGamePlus, 1); }},
      {"a chest already opened", 5, 1, [](PreferenceStore& p) { p.setInt("LvReward5", 1); }},
      {"a level below 2", 1, 1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    backFrom(c.level, c.world, 0, c.more);
    EXPECT_FALSE(bannerShown());
    EXPECT_EQ(gems(), 0);
  }
}

// The same level number is used in both worlds, so only the world can tell the chests apart. The
// ordinary LvReward5 must stay 0, or opening the cyber chest would use up the one in the ordinary
// worlds.
TEST_F(ChestFixture, TheCyberAndAlienWorldsKeepTheirOwnChestKeys) {
  backFrom(5, keys::kCyberWorld);
  EXPECT_TRUE(bannerShown());
  EXPECT_EQ(stored("LvRewardCyber5"), 1);
  EXPECT_EQ(stored("LvReward5"), 0);
  backFrom(5, keys::kAlienWorld);
  EXPECT_TRUE(bannerShown());
  EXPECT_EQ(stored("LvRewardAlien5"), 1);
}

// Doubling turns the chest's 2 gems into 4, paid in place of the single reward. A skipped advert
// pays nothing and keeps the banner up, so the same button can be tried again in the second half.
TEST_F(ChestFixture, TheDoubledChestPaysFourGemsOnlyForAnAdvertWatchedToTheEnd) {
  backFrom(5);
  auto& adverts = engine->services().scripted()->adverts();
  // The result is queued before the tap because the tap starts the advert; the short wait
  // afterwards lets its outcome reach the screen.
  adverts.queueResult(AdvertResult::Skipped);
  tap(part("Chest Reward/Panel/Buttons/Double"));
  seconds(0.2f);
  EXPECT_EQ(gems(), 0) << "an advert closed early grants nothing";
  EXPECT_TRUE(bannerShown());

  adverts.queueResult(AdvertResult::Finished);
  tap(part("Chest Reward/Panel/Buttons/Double"));
  seconds(0.2f);
  EXPECT_EQ(gems(), 4);
  EXPECT_FALSE(bannerShown());
  EXPECT_FALSE(screen->windowOpen);
  EXPECT_EQ(engine->find("GetAnyGems/Panel/Amount")->getComponent<Text>()->getText(), "+ 4");
}

}  // namespace
}  // namespace tarvolo

// --- Every language ---


namespace tarvolo {
namespace {

// The parameter is the language code the headless engine is made with.
class ShopLabelsFit : public ::testing::TestWithParam<const char*> {};

// The shop's pages and panels, the prompt and the chest banner: every label
// stays inside its box in every language (a long word shrinks, it never spills).
TEST_P(ShopLabelsFit, EveryLabelStaysInsideItsBox) {
  struct View {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing and get the
    // engine and the screen as arguments.
    void (*open)(Engine&, LevelSelectUI&);
  };
  const View views[] = {
      {"ninjas", [](Engine&, LevelSelectUI& s) { s.openShopDetails(); }},
      {"worlds-bought", [](Engine& e, LevelSelectUI& s) {
         // The pack is marked as bought before the shop opens, so the measured page includes the
         // Bought! label.
         e.prefs().setInt(keys::CyberPunkPackBought, 1);
         s.openShopDetails();
         e.find("LevelInfoCanvas/UiWindowShop")->getComponent<BuyFromShop>()->showWorldsPage();
       }},
      {"confirm", [](Engine& e, LevelSelectUI& s) {
         // The confirmation opens only when the price can be paid, and 60 is exactly the cyber
         // ninja's; with fewer gems the panel would be missing from the measured view.
         e.prefs().setInt(keys::PlayerTotalGems, 60);
         s.openShopDetails();
         e.runFrames(1);
         e.find("LevelInfoCanvas/UiWindowShop")->getComponent<EquipNinjaSkin>()->buyCyberNinjaSkin();
       }},
      {"prompt", [](Engine&, LevelSelectUI& s) { s.visitShopAlert->setActive(true); }},
      {"chest", [](Engine&, LevelSelectUI& s) { s.showLevelReward(2); }},
  };
  for (const View& view : views) {
    SCOPED_TRACE(view.name);
    // A new engine for each view keeps panels and stored keys of one view out of the next.
    auto engine = testkit::makeHeadlessEngineIn(GetParam());
    engine->prefs().setInt(keys::FirstTimePlay, 1);
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(3);
    auto* screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
    view.open(*engine, *screen);
    engine->runFrames(60);
    int checked = 0;
    // The screen's labels (the map's world-space labels have no box).
    const GameObject* canvas = &screen->gameObject();
    // The walk starts at the label itself and climbs to the root, so a label at any depth under
    // the canvas is taken and one outside it ends at the null parent.
    auto onScreen = [canvas](const GameObject& label) {
      for (const Transform* t = &label.transform(); t; t = t->parent()) {
        if (&t->gameObject() == canvas) return true;
      }
      return false;
    };
    // A fatal failure inside the helper only returns from the helper. The wrapper ends this test
    // too, before the count is judged.
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, onScreen));
    // Without a lower bound, a view that failed to open would pass with no label measured.
    EXPECT_GE(checked, 3) << "the view's labels were measured";
  }
}

// The last argument makes the language code the end of the test's name. GoogleTest accepts only
// unique names of letters, digits and underscores there, so a code with a hyphen would have to be
// converted first.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, ShopLabelsFit, ::testing::Values("en", "fr", "de", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvolo

// --- Wearing a ninja inside a level ---


namespace tarvolo {
namespace {

// The level is reduced to a character with an eyes child, wired by hand. The owned key is needed
// because equipping refuses a ninja the player does not have.
TEST(ShopInALevel, WearingTheLegendNinjaRefreshesTheBlinkOfTheNinjaOnTheLevel) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::OldManSkinOwned, 1);
  GameObject* character = engine->createObject("Character");
  GameObject* eyes = engine->createObject("Eyes", &character->transform());
  auto* sprite = eyes->addComponent<SpriteRenderer>();
  auto* blink = eyes->addComponent<PlayerBlink>();
  blink->ninjaEyes.reset(sprite);
  blink->playerEyesClosed = "art/ninja/eyes-closed.svg";
  blink->oldManEyesClosed = "art/ninja/oldman-eyes-closed.svg";
  GameObject* page = engine->createObject("Skins");
  auto* skins = page->addComponent<EquipNinjaSkin>();
  engine->runFrames(2);

  log::LogCapture capture;
  skins->equipOldManSkin();
  EXPECT_EQ(engine->prefs().getInt(keys::OldManSkinEquipped), 1);
  // No frame runs between equipping and this check, so the sprite has to change within the call
  // itself.
  EXPECT_EQ(sprite->sprite, blink->oldManEyesClosed) << "the eyes blink in the legend ninja's look at once";
  EXPECT_TRUE(capture.contains("'Character' has no costume")) << "a ninja without its costume is told, not hidden";
}

}  // namespace
}  // namespace tarvolo
