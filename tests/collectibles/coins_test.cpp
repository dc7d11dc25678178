// The level's coins played as in a level: the ninja takes a coin, the coin
// pays once and is remembered under the level's key, coins taken in an
// earlier play are ghosts, the magnet pulls coins to the ninja, and a stored
// memory that does not decode costs nothing but itself.
#include <gtest/gtest.h>

#include <algorithm>

#include "../level/ScreensFixture.h"
#include "../ninja/NinjaFixture.h"
#include "collectibles/CoinMemory.h"
#include "collectibles/GetCoin.h"
#include "collectibles/MasterCoinHolder.h"
#include "ninja/GiveNinjaCostume.h"
#include "platform/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/SaveKeys.h"

namespace tarvolo {
namespace {

constexpr Vec2 kCoinsAt{200, 60};  // far from the level's own pieces
constexpr int kCoinLevel = 4;

// A text that does not decode fails the test here without stopping it, and the empty result then
// fails the caller's comparison too. A key that was not stored also gives an empty result, but
// without an error.
std::vector<std::int32_t> coinMemoryIn(const PreferenceStore& prefs, const std::string& key) {
  const coinmemory::Decoded d = coinmemory::decode(prefs.getString(key));
  EXPECT_TRUE(d.ok()) << d.error;
  return d.entries;
}

bool sameCoinColor(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f && std::abs(a.a - b.a) < 1e-4f;
}

// Objects already marked as destroyed can still be in the engine's list, so they are left out of
// the count.
size_t liveCopiesOf(const Engine& e, const std::string& name) {
  size_t n = 0;
  for (const GameObject* o : e.allObjects()) n += o->name() == name && !o->isDestroyed() ? 1 : 0;
  return n;
}

// The level's coin holder (template world1/CoinsHolder) in a level play
// world with the top bar, the first ninja in flight and held in play.
class CoinsTest : public NinjaFixture {
 protected:
  CoinsTest() : NinjaFixture(testkit::NinjaWorldOptions{.level = kCoinLevel}) {}

  // The base set-up comes first because it makes the world and the ninja used here. The top bar is
  // in place before a test starts a holder, so the holder can find the coin counter it updates.
  void SetUp() override {
    NinjaFixture::SetUp();
    GameObject* hud = w.engine->findTemplate("ui/TopHud");
    ASSERT_NE(hud, nullptr);
    w.engine->instantiate(*hud)->setName("TopHud");
    flick(anchor());
    ASSERT_TRUE(ninja->isBallThrown);
    ninja->isInteracting = true;  // never used up while a test moves it about
  }

  PreferenceStore& prefs() { return w.engine->prefs(); }

  // The level scene starts with this holder.
  MasterCoinHolder* startHolder() {
    // The step after instantiating lets the holder and its coins start, which is when the stored
    // memory is read. Preferences a test wants to be seen must therefore be set before this call.
    // A missing template is reported with EXPECT because ASSERT cannot be used in a function that
    // returns a value; callers assert on the returned pointer.
    GameObject* proto = w.engine->findTemplate("world1/CoinsHolder");
    EXPECT_NE(proto, nullptr);
    if (!proto) return nullptr;
    GameObject* made = w.engine->instantiate(*proto, kCoinsAt, 0);
    w.step();
    holder = made->getComponent<MasterCoinHolder>();
    return holder;
  }
  // Coin numbers run from 1 while the list starts at 0, so coin 5 is entry 4. A number outside the
  // list throws from at(), since 0 becomes a huge index after the cast.
  GetCoin& coin(int coinNum) { return *holder->coins.at(static_cast<size_t>(coinNum - 1))->getComponent<GetCoin>(); }
  SpriteRenderer& spriteOf(int coinNum) { return *coin(coinNum).gameObject().getComponent<SpriteRenderer>(); }
  float radiusOf(int coinNum) { return coin(coinNum).gameObject().getComponent<CircleCollider2D>()->radius(); }

  // The ninja flies through `at` (slowly, from just above) and on out of
  // reach.
  void passThrough(Vec2 at) {
    // The slow start just above the coin keeps the two areas overlapping for the three frames,
    // where a fast ninja could jump across between steps. Moving five units up afterwards ends the
    // contact, so the next pass over the same place is a new touch.
    ninja->transform().setPosition(at + Vec2{0, 0.2f});
    body().setVelocity({0, -1});
    w.step(3);
    ninja->transform().setPosition(at + Vec2{0, 5});
    body().setVelocity({0, 0});
    w.step(2);
  }
  // This is the stored total over all levels, not the number shown in the top bar, which is
  // checked separately.
  int wallet() { return prefs().getInt(keys::PlayerTotalCoins); }

  // Set by startHolder and owned by the engine. It dangles once a test destroys the holder, until
  // startHolder is called again.
  MasterCoinHolder* holder = nullptr;
  const std::string levelKey = keys::coinArray(kCoinLevel, 1);
  const std::string totalKey = keys::totalCoins(kCoinLevel, 1);
};

TEST_F(CoinsTest, FirstPlayTakesACoinOnceAndRemembersItForTheLevel) {
  ASSERT_NE(startHolder(), nullptr);
  EXPECT_EQ(holder->GetLevelKey(), "Level.0004.CoinArray");
  EXPECT_TRUE(holder->LoadLevelCoinsCount().empty()) << "nothing stored: the menus show 0/0";
  // The array in play is filled up to five zeros even though nothing is stored, while
  // LoadLevelCoinsCount reports just what the preferences hold.
  EXPECT_EQ(holder->levelCoinsArray, std::vector<std::int32_t>(5, 0));
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(coin(n).available()) << n;
    EXPECT_TRUE(sameCoinColor(spriteOf(n).color, Color::white())) << n;
  }

  // Read before the pickup, so that the second pass and the later position check do not depend on
  // what the taken coin does.
  const Vec2 coin2At = coin(2).transform().position();
  passThrough(coin2At);
  EXPECT_FALSE(coin(2).available());
  EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{0, 1, 0, 0, 0}));
  EXPECT_EQ(prefs().getString(levelKey).size(), 28u);
  EXPECT_EQ(prefs().getInt(totalKey), 1);
  EXPECT_EQ(wallet(), 1);
  EXPECT_EQ(holder->playerCoinsCounter->playersCoins, 1) << "the top bar shows the coin";
  EXPECT_EQ(plays("coin1"), 1u) << "the first coin of a level plays the lowest pitch";
  EXPECT_EQ(holder->coinsCollectedThisInstance(), 1);
  EXPECT_EQ(liveCopiesOf(*w.engine, "CoinHit"), 1u);
  for (int n : {1, 3, 4, 5}) EXPECT_TRUE(coin(n).available()) << n;

  passThrough(coin2At);
  EXPECT_EQ(wallet(), 1) << "a coin pays once";
  EXPECT_EQ(plays("coin1"), 1u);
  EXPECT_EQ(holder->coinsCollectedThisInstance(), 1);

  // A coin taken without the magnet pops away and stays gone.
  w.stepSeconds(5);
  // Five seconds is longer than the four after which a magnetised coin returns as a ghost, so a
  // plain coin wrongly taking that path would be visible again here.
  EXPECT_FALSE(spriteOf(2).enabled());
  EXPECT_EQ(coin(2).transform().position(), coin2At);
  EXPECT_FALSE(coin(2).available());
}

TEST_F(CoinsTest, ReplayShowsEarlierCoinsAsGhostsAndEachCoinSoundsHigher) {
  // The three values are stored before the holder starts and agree with each other: two entries
  // are taken and the level's total is 2. The wallet of 10 is separate, as it also covers other
  // levels.
  prefs().setString(levelKey, coinmemory::encode(std::vector<std::int32_t>{1, 0, 1, 0, 0}));
  prefs().setInt(totalKey, 2);
  prefs().setInt(keys::PlayerTotalCoins, 10);
  ASSERT_NE(startHolder(), nullptr);
  w.step(10);
  for (int n : {1, 3}) {
    EXPECT_FALSE(coin(n).available()) << n;
    EXPECT_TRUE(sameCoinColor(spriteOf(n).color, GetCoin::kGhostColor)) << n;
    EXPECT_FALSE(coin(n).gameObject().getComponent<ParticleEmitter>()->isPlaying()) << n;
  }
  for (int n : {2, 4, 5}) {
    EXPECT_TRUE(coin(n).available()) << n;
    EXPECT_TRUE(coin(n).gameObject().getComponent<ParticleEmitter>()->isPlaying()) << n;
  }

  passThrough(coin(1).transform().position());
  EXPECT_EQ(wallet(), 10) << "a ghost cannot be taken";

  passThrough(coin(2).transform().position());
  EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{1, 1, 1, 0, 0}));
  EXPECT_EQ(prefs().getInt(totalKey), 3);
  // The clip follows the number of coins already remembered for the level, not the coin's own
  // number or the coins of this play. Two remembered coins make the next one "coin3"; coin 5,
  // taken after it with three remembered, plays "coin4".
  EXPECT_EQ(plays("coin3"), 1u) << "coin sound index 2";
  EXPECT_EQ(wallet(), 11);
  EXPECT_EQ(holder->coinsCollectedThisInstance(), 1) << "counts this play only";

  passThrough(coin(5).transform().position());
  EXPECT_EQ(plays("coin4"), 1u);
  EXPECT_EQ(prefs().getInt(totalKey), 4);
}

TEST_F(CoinsTest, MagnetisedCoinFliesToTheNinjaAndComesBackAsAGhost) {
  ASSERT_NE(startHolder(), nullptr);
  // The holder passes the change on to its five coins at once, so their flags and radii can be
  // checked without a step.
  holder->makeCoinsMagnetic();
  for (int n = 1; n <= 5; ++n) {
    EXPECT_TRUE(coin(n).isMagnetic);
    EXPECT_FLOAT_EQ(radiusOf(n), GetCoin::kMagnetRadius);
  }
  const Vec2 start = coin(3).transform().position();
  // Within the magnet's reach but outside a plain coin's (and the neighbours').
  ninja->transform().setPosition(start + Vec2{0, 1.2f});
  // With no speed the ninja hardly moves while the two steps let the physics report the overlap.
  // That touch just starts the coin's flight; the payment comes on arrival.
  body().setVelocity({0, 0});
  w.step(2);
  ASSERT_TRUE(coin(3).magnetizeToPlayer);
  EXPECT_EQ(wallet(), 0) << "not taken before it arrives";

  // The frame limit turns a coin that does not arrive into a failed test instead of an endless
  // loop.
  int frames = 0;
  while (coin(3).available() && frames < 120) {
    w.step();
    ++frames;
  }
  ASSERT_FALSE(coin(3).available()) << "the coin reached the ninja";
  // The coin is taken at the ninja and not at its own place, which is why the return to `start`
  // has to be checked again later.
  EXPECT_LT(Vec2::distance(coin(3).transform().position(), ninja->transform().position()), 0.2f);
  EXPECT_EQ(wallet(), 1);
  EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
  // A coin that arrives by magnet leaves "CoinExplosion", while one taken by touch leaves
  // "CoinHit".
  EXPECT_EQ(liveCopiesOf(*w.engine, "CoinExplosion"), 1u);
  EXPECT_FALSE(spriteOf(3).enabled());

  // The two waits bracket the four-second return: 3.8 seconds is just short of it and 3.8 + 0.4 =
  // 4.2 is just past it.
  w.stepSeconds(3.8f);
  EXPECT_FALSE(spriteOf(3).enabled()) << "still gone before four seconds";
  w.stepSeconds(0.4f);
  EXPECT_TRUE(spriteOf(3).enabled());
  EXPECT_TRUE(sameCoinColor(spriteOf(3).color, GetCoin::kGhostColor));
  EXPECT_EQ(coin(3).transform().position(), start);
  EXPECT_FALSE(coin(3).available()) << "a ghost for the rest of the play";
  EXPECT_EQ(wallet(), 1);
}

TEST_F(CoinsTest, AMagnetisedCoinWhoseNinjaIsGoneIsTakenWhereTheNinjaWasLast) {
  ASSERT_NE(startHolder(), nullptr);
  holder->makeCoinsMagnetic();
  // A second flyer (a ninja, by its tag) that vanishes in the coin's flight.
  ninja->transform().setPosition(kCoinsAt + Vec2{0, 20});
  // The tag, a body and a collider are enough for the coin to follow this object. Without gravity
  // it stays at the place noted in `lastSeen`, and the real ninja is far above, so it cannot take
  // the coin instead.
  GameObject* flyer = w.engine->createObject("Flyer");
  flyer->setTag("Skull");
  flyer->addComponent<Rigidbody2D>()->setGravityScale(0);
  flyer->addComponent<CircleCollider2D>()->setRadius(0.3f);
  const Vec2 lastSeen = coin(4).transform().position() + Vec2{0, 1.2f};
  flyer->transform().setPosition(lastSeen);
  w.step(2);
  ASSERT_TRUE(coin(4).magnetizeToPlayer);
  // Destroyed after the coin has begun its flight, so the coin has to finish towards a remembered
  // position without reading the vanished object.
  w.engine->destroy(flyer);
  w.step();
  for (int i = 0; i < 120 && coin(4).available(); ++i) w.step();
  ASSERT_FALSE(coin(4).available());
  // The coin counts as arrived once it is within the arrival distance, so it need not lie exactly
  // on the point.
  EXPECT_LE(Vec2::distance(coin(4).transform().position(), lastSeen), GetCoin::kArrivalDistance);
  EXPECT_EQ(wallet(), 1);
  EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{0, 0, 0, 1, 0}));
}

TEST_F(CoinsTest, SwitchingTheAbilitiesOffTakesTheMagnetAway) {
  ASSERT_NE(startHolder(), nullptr);
  holder->makeCoinsMagnetic();
  GiveNinjaCostume* costume = ninja->gameObject().getComponent<GiveNinjaCostume>();
  ASSERT_NE(costume, nullptr);
  // Called on the ninja's costume component, yet it has to reach the coins in the scene, restoring
  // both the flag and the plain radius.
  costume->deactivateAllAbilities();
  for (int n = 1; n <= 5; ++n) {
    EXPECT_FALSE(coin(n).isMagnetic);
    EXPECT_FLOAT_EQ(radiusOf(n), GetCoin::kPlainRadius);
  }
  // A plain coin again: taken on touch, without a flight.
  passThrough(coin(1).transform().position());
  EXPECT_EQ(wallet(), 1);
  EXPECT_FALSE(coin(1).magnetizeToPlayer);
}

TEST_F(CoinsTest, UndecodableMemoryIsLoggedOnceAndCostsNothingElse) {
  // The values fail in different ways: a character outside the alphabet, a wrong marker, a length
  // that is no whole number of entries, and plain words.
  const char* bad[] = {"AQAAAA!AAAAAAAAAAAAAAAAAAAAA", "AgEAAAAAAAAAAAAAAAAAAAAAAAAA", "AQAAAAAB", "not a coin memory"};
  for (const char* value : bad) {
    SCOPED_TRACE(value);
    prefs().setString(levelKey, value);
    prefs().setInt(totalKey, 3);
    prefs().setInt(keys::PlayerTotalCoins, 7);
    // Made inside the loop and before the holder starts, so the counts below belong to one value
    // and include what is logged during the start.
    log::LogCapture logs;
    ASSERT_NE(startHolder(), nullptr);
    EXPECT_EQ(logs.count("the coin memory under 'Level.0004.CoinArray' does not decode"), 1u);
    EXPECT_TRUE(logs.contains(value)) << "the line keeps the stored value";
    EXPECT_EQ(holder->levelCoinsArray, std::vector<std::int32_t>(5, 0));
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(coin(n).available()) << n;
    EXPECT_TRUE(holder->LoadLevelCoinsCount().empty());
    EXPECT_EQ(logs.count("does not decode"), 1u) << "read again, logged once";
    EXPECT_EQ(prefs().getString(levelKey), value) << "nothing is written before a pickup";
    EXPECT_EQ(prefs().getInt(totalKey), 3);
    EXPECT_EQ(wallet(), 7);

    // Calling collectCoin directly skips the flight. This first pickup replaces the unreadable
    // text with a fresh array in which coin 4 alone is taken.
    holder->collectCoin(4);
    EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{0, 0, 0, 1, 0}));
    // The level's total is counted again from the array, not raised by one: the stored 3 becomes 1
    // because the new array has one taken entry. The wallet is raised by one instead, from 7 to 8.
    EXPECT_EQ(prefs().getInt(totalKey), 1);
    EXPECT_EQ(wallet(), 8);
    // The old holder has to be gone before the next value is stored, or two holders would share
    // the same key.
    w.engine->destroy(&holder->gameObject());
    w.step();
  }
}

TEST_F(CoinsTest, CoinNumbersOutsideTheMemoryAndMislistedCoinsAreRefused) {
  GameObject* proto = w.engine->findTemplate("world1/CoinsHolder");
  ASSERT_NE(proto, nullptr);
  log::LogCapture logs;
  GameObject* made = w.engine->instantiate(*proto, kCoinsAt, 0);
  MasterCoinHolder* h = made->getComponent<MasterCoinHolder>();
  // Swapped before the first step because the order is checked when the holder starts. Position 0
  // then holds the coin whose number is 2.
  std::swap(h->coins[0], h->coins[1]);
  w.step();
  EXPECT_TRUE(logs.contains("coin 'Coin2' has coinNum 2 but is listed at position 0"));
  // The numbers lie just outside both ends of the range, plus a negative one. A refused pickup
  // must leave the wallet, the stored memory and the count of this play as they were, without even
  // writing an array of zeros.
  for (int bad : {0, -1, 6}) h->collectCoin(bad);
  EXPECT_EQ(logs.count("is outside 1 to 5; the pickup is not counted"), 3u);
  EXPECT_EQ(wallet(), 0);
  EXPECT_EQ(prefs().getString(levelKey), "");
  EXPECT_EQ(h->coinsCollectedThisInstance(), 0);

  // A shorter stored array keeps its entries; the missing coins count as not taken.
  w.engine->destroy(made);
  w.step();
  // The two stored entries are filled up to {1, 1, 0, 0, 0} on start. Taking coin 5 then writes
  // the full five entries back, and the total becomes 3.
  prefs().setString(levelKey, coinmemory::encode(std::vector<std::int32_t>{1, 1}));
  ASSERT_NE(startHolder(), nullptr);
  EXPECT_FALSE(coin(2).available());
  holder->collectCoin(5);
  EXPECT_EQ(coinMemoryIn(prefs(), levelKey), (std::vector<std::int32_t>{1, 1, 0, 0, 1}));
  EXPECT_EQ(prefs().getInt(totalKey), 3);
}

// Each world keeps its own memory; New Game Plus shares the normal one.
TEST(CoinKeys, EachWorldKeepsItsOwnMemoryAndNewGamePlusSharesIt) {
  struct Case {
    int world, newGamePlus;
    const char* suffix;
    const char* arrayKey;
    const char* totalKey;
  };
  // The level number is padded to four digits in the array key but not in the total key. The
  // world's suffix ends the array key yet stands before the number in the total key, so level 7
  // with "CYBER" gives "Level.0007.CoinArrayCYBER" and "TotalCoinsCYBER7".
  const Case cases[] = {
      {1, 0, "", "Level.0007.CoinArray", "TotalCoins7"},
      {3, 1, "", "Level.0007.CoinArray", "TotalCoins7"},
      {999, 0, "CYBER", "Level.0007.CoinArrayCYBER", "TotalCoinsCYBER7"},
      {999, 1, "CYBER", "Level.0007.CoinArrayCYBER", "TotalCoinsCYBER7"},
      {998, 0, "ALIEN", "Level.0007.CoinArrayALIEN", "TotalCoinsALIEN7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrayKey + std::string(" world ") + std::to_string(c.world));
    // A new engine for each row keeps the pickups of one case out of the next, which expects to
    // find nothing stored.
    auto e = testkit::makeHeadlessEngine();
    PreferenceStore& prefs = e->prefs();
    prefs.setInt(keys::CurrentLvl, 7);
    prefs.setInt(keys::CurrentWorld, c.world);
    prefs.setInt(keys::NewGamePlus, c.newGamePlus);
    // Another world's memory of the same level number.
    const std::string otherKey = c.world == 999 ? "Level.0007.CoinArray" : "Level.0007.CoinArrayCYBER";
    // Five taken coins make a mix-up visible both ways: reading the wrong key would give a memory
    // that is not empty, and recounting the wrong array would give a total above 1.
    prefs.setString(otherKey, coinmemory::encode(std::vector<std::int32_t>{1, 1, 1, 1, 1}));
    // This holder has no coin objects at all, so the pickup below works on the memory alone.
    auto* h = e->createObject("CoinsHolder")->addComponent<MasterCoinHolder>();
    e->runFrames(1, testkit::kFrame);
    EXPECT_EQ(h->getCurrentWorldSuffix(), c.suffix);
    EXPECT_EQ(h->GetLevelKey(), c.arrayKey);
    EXPECT_TRUE(h->LoadLevelCoinsCount().empty());
    h->collectCoin(3);
    EXPECT_EQ(coinMemoryIn(prefs, c.arrayKey), (std::vector<std::int32_t>{0, 0, 1, 0, 0}));
    EXPECT_EQ(prefs.getInt(c.totalKey), 1);
    EXPECT_EQ(coinMemoryIn(prefs, otherKey), std::vector<std::int32_t>(5, 1)) << "untouched";
    EXPECT_EQ(prefs.getInt(keys::PlayerTotalCoins), 1) << "paid without a top bar too";
  }
}

// The level's screens read the holder through its object and component name.
class CoinScreensTest : public testkit::ScreensFixture {};

TEST_F(CoinScreensTest, ResultScreenCountsTheCoinsOfTheLevel) {
  open(kCoinLevel);
  GameObject* proto = engine->findTemplate("world1/CoinsHolder");
  ASSERT_NE(proto, nullptr);
  auto* h = engine->instantiate(*proto, kCoinsAt, 0)->getComponent<MasterCoinHolder>();
  // One frame lets the holder start before the screen reads it.
  engine->runFrames(1);
  ui->setCoinsCollected();
  ASSERT_TRUE(ui->coinsFoundTxt);
  // The second number is the count of stored entries, not of coins in the scene: nothing stored
  // gives "0/0", and the first pickup stores five entries, giving "1/5".
  EXPECT_EQ(ui->coinsFoundTxt->getText(), "0/0") << "no coin of this level was ever stored";
  h->collectCoin(2);
  // The text is filled in by this call, so it has to be repeated after the pickup.
  ui->setCoinsCollected();
  EXPECT_EQ(ui->coinsFoundTxt->getText(), "1/5");
  EXPECT_EQ(ui->getCoinsCollected(), 1);
}

}  // namespace
}  // namespace tarvolo
