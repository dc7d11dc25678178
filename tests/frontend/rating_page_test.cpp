// The rating page of the level play scene, reached as a player reaches it:
// a run of won levels, the victory page's next button, the curtain. Each
// answer is pressed on the page; what it pays, stores and opens is read back,
// and every answer ends in the next level. Its labels fit in every language.
#include <gtest/gtest.h>

#include <algorithm>

#include "frontend/ReviewGame.h"
#include "frontend/WebAddresses.h"
#include "level/ScreensFixture.h"
#include "platform/Log.h"
#include "platform/audio/NullAudio.h"
#include "platform/services/ScriptedServices.h"
#include "platform/text/Text.h"
#include "testkit/LabelFit.h"

namespace tarvolo {
namespace {

using testkit::ScreensFixture;

// Adds the way to the rating page to the shared screens fixture. The page is remembered by plain
// pointer, so it must be fetched again each time the page is reached.
struct RatingPage : ScreensFixture {
  GameObject* page = nullptr;

  // Level 2 won after a run of 17 wins: the next button brings the page.
  void reachThePage(std::unique_ptr<Engine> made = nullptr, int gemsBefore = 5) {
    // A caller can hand in its own engine, for example one in another language. The level and gems
    // are then stored before the scene loads, so that the scene starts from them; otherwise the
    // fixture opens the level.
    if (made) {
      engine = std::move(made);
      engine->prefs().setInt(keys::CurrentLvl, 2);
      engine->prefs().setInt(keys::PlayerTotalGems, gemsBefore);
      ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
      engine->runFrames(4);
      ui = UIManager::Instance(*engine);
    } else {
      open(2, 3, gemsBefore);
    }
    // The run is stored before Next is pressed, because that press is what leads to the page
    // instead of the next level.
    engine->prefs().setInt(keys::RateMyGameTimer, 17);
    ui->victoryMenu->setActive(true);
    tap(child(ui->victoryMenu, "Buttons/Next"));
    // The page comes up some time after the press, so the curtain is given time to close first.
    seconds(1.6f);
    ASSERT_TRUE(ui->rateGamePage && ui->rateGamePage->activeInHierarchy()) << "the rating page shows";
    page = ui->rateGamePage.get();
    engine->runFrames(2);
  }
  GameObject& part(const std::string& path) { return child(ui->rateGamePage, "Panel/" + path); }
  bool showing(const std::string& path) { return part(path).activeInHierarchy(); }
  std::string question() { return part("Question").getComponent<Text>()->getText(); }
  // The next level was loaded: "Main" again, one level on.
  void expectTheNextLevel() {
    engine->runFrames(4);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 3);
    ASSERT_NE(UIManager::Instance(*engine), nullptr);
    // The old manager's address is only compared here, never followed, as its scene has been
    // replaced.
    EXPECT_NE(UIManager::Instance(*engine), ui) << "a fresh level play scene";
  }
};

TEST_F(RatingPage, OpensAboveTheCurtainAsksTheQuestionAndResetsTheRun) {
  reachThePage();
  // The run is reset by showing the page, not by answering it, so a player who leaves without an
  // answer starts a new run too.
  EXPECT_EQ(engine->prefs().getInt(keys::RateMyGameTimer), 0);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 2) << "the level waits for the answer";
  EXPECT_EQ(question(), "How's The Game?");
  EXPECT_TRUE(showing("Enjoying/Buttons/Yes"));
  EXPECT_FALSE(showing("Rating"));
  EXPECT_FALSE(showing("Thanks"));
  EXPECT_FALSE(showing("Buttons"));
  EXPECT_TRUE(engine->find("TopHud/Gems")->activeInHierarchy()) << "the gem balance shows";
  // Passing false also counts clips that were asked for while they could not be heard.
  const auto clips = NullAudio::of(engine->audio())->playedClips(false);
  EXPECT_NE(std::find(clips.begin(), clips.end(), "getCalendarReward"), clips.end()) << "the page opens with its sound";

  // The curtain closed on the way here: the page is drawn after it.
  const auto order = testkit::drawOrder(*engine);
  // Finds the first entry in the draw order that belongs to the object. A later position means
  // drawn on top, and both lookups are checked against the end before they are compared.
  auto at = [&](const GameObject& o) {
    return std::find_if(order.begin(), order.end(), [&](const Component* c) { return &c->gameObject() == &o; });
  };
  const GameObject* curtain = ui->loadingScreen.get();
  ASSERT_NE(at(*curtain), order.end()) << "the curtain covers the level";
  ASSERT_NE(at(part("Question")), order.end());
  EXPECT_GT(at(part("Question")), at(*curtain));
}

// One row of the table below: the buttons pressed in order, and what must be true afterwards.
struct Answer {
  const char* name;
  std::vector<const char*> presses;  // below the page's panel
  int gems;                          // paid
  int neverAgain;                    // "NeverRateGame" afterwards
  bool storeOpened;
  bool thanks;                       // ends on the thanks, with the way on
};

TEST_F(RatingPage, EveryAnswerStoresItsChoicePaysOnlyForARatingAndGoesOn) {
  const Answer answers[] = {
      {"rate now", {"Enjoying/Buttons/Yes", "Rating/Buttons/RateNow"}, 3, 1, true, true},
      {"not enjoying", {"Enjoying/Buttons/No"}, 0, 1, false, true},
      {"never", {"Enjoying/Buttons/Yes", "Rating/Buttons/Never"}, 0, 1, false, false},
      {"later", {"Enjoying/Buttons/Yes", "Rating/Buttons/Later"}, 0, 0, false, false},
      {"the cross before answering", {"Enjoying/Close"}, 0, 0, false, false},
      {"the cross on the rating step", {"Enjoying/Buttons/Yes", "Rating/Close"}, 0, 0, false, false},
  };
  for (const Answer& a : answers) {
    SCOPED_TRACE(a.name);
    // The page is reached anew for every answer, so the gems start at 5 and the list of opened
    // stores is empty. Rating then ends at 5 + 3 = 8 gems, and the others stay at 5.
    reachThePage();
    for (const char* path : a.presses) tap(part(path));
    EXPECT_EQ(gems(), 5 + a.gems);
    EXPECT_EQ(engine->prefs().getInt(keys::NeverRateGame), a.neverAgain);
    const auto& stores = engine->services().scripted()->urls().storePagesOpened();
    EXPECT_EQ(stores, a.storeOpened ? std::vector<std::string>{web::StorePage} : std::vector<std::string>{});
    // Answers that end on the thanks wait for one more press on Next; the others close the page by
    // themselves.
    if (a.thanks) {
      EXPECT_TRUE(showing("Thanks"));
      EXPECT_FALSE(showing("Enjoying"));
      EXPECT_FALSE(showing("Rating"));
      tap(part("Buttons/Next"));
    }
    // This has to be read before expectTheNextLevel, which runs the frames that replace the scene
    // and the page with it.
    EXPECT_FALSE(page->activeSelf());
    expectTheNextLevel();
  }
}

TEST_F(RatingPage, YesAsksForTheRatingAndTheRewardIsPaidOnce) {
  reachThePage();
  tap(part("Enjoying/Buttons/Yes"));
  EXPECT_EQ(question(), "Rate it now?");
  EXPECT_FALSE(showing("Enjoying"));
  EXPECT_TRUE(showing("Rating/Buttons/RateNow"));
  ReviewGame* review = page->getComponent<ReviewGame>();
  ASSERT_NE(review, nullptr);
  // The method is called directly because the first call moves the page on to the thanks, where a
  // second tap would no longer find the button.
  review->sendToRateGame();
  review->sendToRateGame();  // a second call (a double press) pays nothing more
  EXPECT_EQ(gems(), 5 + ReviewGame::kRatingGems);
}

TEST_F(RatingPage, EscapeAnswersLaterOnEveryStepAndGoesOnAfterTheThanks) {
  for (bool rateFirst : {false, true}) {
    SCOPED_TRACE(rateFirst ? "after rating" : "before answering");
    reachThePage();
    if (rateFirst) {
      tap(part("Enjoying/Buttons/Yes"));
      tap(part("Rating/Buttons/RateNow"));
    }
    engine->input().queueKey(Key::Escape);
    engine->step(testkit::kFrame);
    EXPECT_FALSE(page->activeSelf());
    // Escape stores no refusal, so the flag stays 0 before an answer, and after a rating it keeps
    // the 1 that the rating set.
    EXPECT_EQ(engine->prefs().getInt(keys::NeverRateGame), rateFirst ? 1 : 0);
    expectTheNextLevel();
  }
}

TEST_F(RatingPage, AStoreThatCannotOpenIsLoggedAndTheRatingStillCounts) {
  reachThePage();
  // The failure is set after the page is reached, since reaching it opens the game whose services
  // are used here.
  engine->services().scripted()->urls().setSucceeds(false);
  log::LogCapture capture;
  tap(part("Enjoying/Buttons/Yes"));
  tap(part("Rating/Buttons/RateNow"));
  EXPECT_TRUE(capture.contains("the store page did not open"));
  EXPECT_EQ(gems(), 5 + ReviewGame::kRatingGems);
  EXPECT_TRUE(showing("Thanks"));
}

// The parameter is the language code the engine is made with.
class RatingPageLabels : public RatingPage, public ::testing::WithParamInterface<const char*> {};

TEST_P(RatingPageLabels, FitOnEveryStep) {
  struct Step {
    const char* name;
    std::vector<const char*> presses;
  };
  for (const Step& step : {Step{"question", {}}, Step{"rating", {"Enjoying/Buttons/Yes"}},
                           Step{"thanks", {"Enjoying/Buttons/No"}}}) {
    SCOPED_TRACE(step.name);
    // A fatal failure inside a helper only returns from that helper; the macro makes it end this
    // test as well.
    ASSERT_NO_FATAL_FAILURE(reachThePage(testkit::makeHeadlessEngineIn(GetParam())));
    for (const char* path : step.presses) tap(part(path));
    int checked = 0;
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
      // Walks up from the label to the root and accepts it if the page is among its parents, which
      // leaves out labels of the top bar and other screens.
      for (const Transform* t = &label.transform(); t; t = t->parent()) {
        if (&t->gameObject() == page) return true;
      }
      return false;
    }));
    // Without a minimum, a filter that matched nothing would let the test pass with no label
    // checked.
    EXPECT_GE(checked, 2);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, RatingPageLabels, ::testing::Values("en", "fr", "de", "es"));

}  // namespace
}  // namespace tarvolo
