// Coins and gems: labels, spending clamped at zero, every operation
// re-reading the store, and the gem pop-up.
#include <fmt/format.h>
#include <limits>

#include "platform/GameObject.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/WalletFixture.h"

namespace tarvolo {
namespace {

using testkit::WalletFixture;

// With nothing stored, coins and gems count as 0, while hearts start full at 3.
TEST_F(WalletFixture, FreshStoreShowsNoCoinsNoGemsAndThreeHearts) {
  openHud();
  EXPECT_EQ(label("Coins/Count"), "x0");
  EXPECT_EQ(label("Gems/Count"), "x0");
  EXPECT_EQ(coins().getPlayersCoins(), 0);
  EXPECT_EQ(gems().getPlayersGems(), 0);
  EXPECT_EQ(hearts().getHeartsRemaining(), 3);
}

// The balance is written straight to the store, so each spend has to read it there. Spending 15 of
// 40 leaves 25, while 50 of 40 stops at 0 instead of reaching -10.
TEST_F(WalletFixture, SpendingMoreThanTheBalanceStoresZero) {
  struct Case { int balance, spend, after; };
  const Case cases[] = {{40, 50, 0}, {40, 40, 0}, {40, 15, 25}, {0, 1, 0}};
  openHud();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.balance << " - " << c.spend);
    prefs().setInt(keys::PlayerTotalGems, c.balance);
    prefs().setInt(keys::PlayerTotalCoins, c.balance);
    gems().subPlayersGems(c.spend);
    coins().subPlayersCoins(c.spend);
    EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), c.after);
    EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), c.after);
    EXPECT_EQ(label("Gems/Count"), fmt::format("x{}", c.after));
    EXPECT_EQ(label("Coins/Count"), fmt::format("x{}", c.after));
  }
  prefs().setInt(keys::PlayerTotalGems, 3);
  prefs().setInt(keys::PlayerTotalCoins, 3);
  gems().DEBUGsubPlayersGems();
  coins().DEBUGsubPlayersCoins();
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), 0);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), 0);
}

// Both counters have seen 10 when the store changes behind them. Adding one coin must give 125 + 1
// = 126, not 11, and four gems 7 + 4 = 11, not 14; working from the remembered number would erase
// the other change.
TEST_F(WalletFixture, EveryChangeStartsFromTheStoredBalance) {
  openHud();
  coins().addPlayersCoinsAmt(10);
  gems().addPlayersGems(10);
  // Another counter, or another screen, changes the store meanwhile.
  prefs().setInt(keys::PlayerTotalCoins, 125);
  prefs().setInt(keys::PlayerTotalGems, 7);
  coins().addPlayersCoins();
  gems().addPlayersGems(4);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), 126);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), 11);
  EXPECT_EQ(label("Coins/Count"), "x126");
  EXPECT_EQ(label("Gems/Count"), "x11");
  EXPECT_EQ(coins().playersCoins, 126);
  EXPECT_EQ(gems().playersGems, 11);

  // The debug gains are 150 coins and 5 gems: 126 becomes 276 and 11 becomes 16.
  coins().DEBUGaddPlayersCoins();
  gems().DEBUGaddPlayersGems();
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), 276);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), 16);
}

// The first HUD is kept aside because the fixture's helpers then speak to the one opened last. The
// gems are added through the first, so the second must show a balance it did not write.
TEST_F(WalletFixture, TwoCountersShowTheSameStore) {
  openHud();
  GameObject* first = hud;
  openHud();
  first->getComponent<PlayerGemsCounter>()->addPlayersGems(9);
  EXPECT_EQ(gems().getPlayersGems(), 9);
  EXPECT_EQ(label("Gems/Count"), "x9");
}

// Results are held between 0 and the largest 32-bit value. One below that limit plus 1000 would
// wrap to a negative number. Taking away the smallest int from 0 means a gain of 2147483648, one
// more than fits, and negating that int directly would overflow.
TEST_F(WalletFixture, BalancesNeitherWrapNorStayNegative) {
  openHud();
  prefs().setInt(keys::PlayerTotalCoins, std::numeric_limits<std::int32_t>::max() - 1);
  coins().addPlayersCoinsAmt(1000);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), std::numeric_limits<std::int32_t>::max());
  gems().subPlayersGems(std::numeric_limits<int>::min());  // a negative spend is a gain, saturated
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), std::numeric_limits<std::int32_t>::max());

  log::LogCapture log;
  prefs().setInt(keys::PlayerTotalGems, -20);
  EXPECT_EQ(gems().getPlayersGems(), 0);
  EXPECT_TRUE(log.contains("\"PlayerTotalGems\" holds -20"));
  EXPECT_EQ(label("Gems/Count"), "x0");
  // The gain starts from the corrected 0, so the store gets 5 and not -15.
  gems().addPlayersGems(5);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), 5) << "a broken negative balance counts as 0, not -20";
}

// The object has no Coins/Count child, so there is no label to write to; the store must be updated
// all the same.
TEST_F(WalletFixture, CounterWithoutALabelStillCounts) {
  GameObject* o = engine->createObject("TopHud");
  auto* c = o->addComponent<PlayerCoinsCounter>();
  engine->runFrames(1);
  c->addPlayersCoins();
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), 1);
}

// Buttons call operations by name, so each must be registered under exactly this text. From a
// fresh store one call each gives 150 coins, 5 gems and 3 - 1 = 2 hearts.
TEST_F(WalletFixture, ButtonsReachTheParameterlessOperations) {
  openHud();
  EXPECT_TRUE(coins().callOperation("DEBUGaddPlayersCoins"));
  EXPECT_TRUE(gems().callOperation("DEBUGaddPlayersGems"));
  EXPECT_TRUE(hearts().callOperation("subPlayersHearts"));
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalCoins), 150);
  EXPECT_EQ(prefs().getInt(keys::PlayerTotalGems), 5);
  EXPECT_EQ(storedHearts(), 2);
}

TEST_F(WalletFixture, GemPopUpShowsTheAmountAndPops) {
  GameObject* proto = engine->findTemplate("ui/GetAnyGems");
  ASSERT_NE(proto, nullptr);
  // The copy has to carry the plain name GetAnyGems, with nothing added by instantiation, or the
  // lookup by name below would miss it.
  GameObject* popUp = engine->instantiate(*proto);
  engine->runFrames(2);
  Transform* panel = popUp->transform().find("Panel");
  ASSERT_NE(panel, nullptr);
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "hidden until gems arrive";

  ASSERT_EQ(engine->find("GetAnyGems"), popUp) << "callers find it by name";
  popUp->getComponent<GetAnyGemsTextAlert>()->setAmountOfGems(4);
  EXPECT_EQ(popUp->getComponent<GetAnyGemsTextAlert>()->gemsRecivedTxt->getText(), "+ 4");
  engine->runFrames(30);
  EXPECT_TRUE(panel->gameObject().activeSelf());
  engine->runFrames(120);
  EXPECT_FALSE(panel->gameObject().activeSelf()) << "it goes away by itself";
}

// Both messages come from one call: a missing label must not end it before the animator is looked
// for.
TEST_F(WalletFixture, GemPopUpWithoutItsPartsLogs) {
  GameObject* o = engine->createObject("GetAnyGems");
  auto* alert = o->addComponent<GetAnyGemsTextAlert>();
  log::LogCapture log;
  alert->setAmountOfGems(2);
  EXPECT_TRUE(log.contains("no gem label"));
  EXPECT_TRUE(log.contains("has no animator"));
}

}  // namespace
}  // namespace tarvolo
