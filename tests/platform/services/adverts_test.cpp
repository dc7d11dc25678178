// The desktop house advert as a state machine driven by frames, and the
// scripted adverts that game tests queue results on.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/adverts/HouseAdverts.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Stands in for the UI overlay: records what it was asked to draw.
struct FakeAdvertOverlay : AdvertPresenter {
  // Keeps closeFn so that a test can call it as the player's press on close. The next advert
  // overwrites it, so a test that wants an earlier one must copy it first.
  void showAdvert(const std::string& placement, double seconds, std::function<void()> closeFn) override {
    shownPlacement = placement;
    shownSeconds = seconds;
    close = std::move(closeFn);
    ++shows;
  }
  void updateAdvert(double left) override { secondsLeft.push_back(left); }
  // Only counts, and leaves close in place, so it can still be called after the advert has gone.
  void hideAdvert() override { ++hides; }

  std::string shownPlacement;
  double shownSeconds = 0;
  std::function<void()> close;
  std::vector<double> secondsLeft;
  int shows = 0, hides = 0;
};

// The callbacks hold a pointer to this object, so it must stay where it is until the last result
// has been delivered.
struct Results {
  std::vector<AdvertResult> got;
  AdvertCallback callback() {
    return [this](AdvertResult r) { got.push_back(r); };
  }
};

class HouseAdvertsTest : public ::testing::Test {
 protected:
  // Both calls are needed before isReady() turns true: initialising alone leaves nothing to draw
  // the advert.
  void ready() {
    ads.initialise("tarvolo", false);
    ads.setPresenter(&overlay);
  }
  // Three seconds is the full countdown that the frame steps in the tests add up to.
  HouseAdverts ads{3.0};
  FakeAdvertOverlay overlay;
  Results results;
};

TEST_F(HouseAdvertsTest, NotReadyWithoutInitialiseOrOverlay) {
  EXPECT_FALSE(ads.isReady("rewardedVideo"));
  ads.initialise("tarvolo", false);
  EXPECT_FALSE(ads.isReady("rewardedVideo"));  // nothing to draw it with
  // A request that cannot be met still gets its answer, but in the next frame(), so callers see
  // the same order of events on success and on failure.
  ads.show("rewardedVideo", results.callback());
  EXPECT_TRUE(results.got.empty());  // never from inside show()
  ads.frame(0.016);
  EXPECT_EQ(results.got, std::vector<AdvertResult>{AdvertResult::Failed});
  ads.setPresenter(&overlay);
  EXPECT_TRUE(ads.isReady("rewardedVideo"));
  EXPECT_FALSE(ads.isReady(""));
}

TEST_F(HouseAdvertsTest, CountdownToTheEndFinishes) {
  ready();
  ads.show("rewardedVideo", results.callback());
  EXPECT_EQ(overlay.shownPlacement, "rewardedVideo");
  EXPECT_DOUBLE_EQ(overlay.shownSeconds, 3.0);
  EXPECT_FALSE(ads.isReady("rewardedVideo"));  // one at a time
  ads.frame(1.0);
  ads.frame(1.0);
  EXPECT_TRUE(results.got.empty());
  EXPECT_EQ(overlay.secondsLeft, (std::vector<double>{2.0, 1.0}));
  // Only 1.0 second is left, so a frame of 1.5 runs past the end and must still finish the advert
  // once.
  ads.frame(1.5);
  EXPECT_EQ(results.got, std::vector<AdvertResult>{AdvertResult::Finished});
  EXPECT_EQ(overlay.hides, 1);
  EXPECT_TRUE(ads.isReady("rewardedVideo"));
}

TEST_F(HouseAdvertsTest, ClosedEarlyIsSkippedAndAStaleCloseDoesNothing) {
  ready();
  ads.show("rewardedVideo", results.callback());
  ads.frame(1.0);
  // Copied because the second show() below replaces overlay.close.
  auto firstClose = overlay.close;
  firstClose();
  // Closing hides the overlay at once, while the result waits for the next frame.
  EXPECT_EQ(overlay.hides, 1);
  EXPECT_TRUE(results.got.empty());
  ads.frame(0.016);
  EXPECT_EQ(results.got, std::vector<AdvertResult>{AdvertResult::Skipped});

  ads.show("rewardedVideo", results.callback());
  firstClose();  // the overlay of the earlier advert, pressed late
  EXPECT_TRUE(ads.showing());
  // A full 3.0 seconds ends in Finished, so the late press did not cut the second advert short.
  ads.frame(3.0);
  EXPECT_EQ(results.got.back(), AdvertResult::Finished);
}

TEST_F(HouseAdvertsTest, SecondRequestWhileShowingFails) {
  ready();
  Results second;
  ads.show("rewardedVideo", results.callback());
  // The refusal goes to the second caller's own callback; the running advert keeps its overlay and
  // its countdown.
  ads.show("rewardedVideo", second.callback());
  ads.frame(0.5);
  EXPECT_EQ(second.got, std::vector<AdvertResult>{AdvertResult::Failed});
  EXPECT_TRUE(results.got.empty());
  EXPECT_EQ(overlay.shows, 1);
}

TEST_F(HouseAdvertsTest, OverlayGoingAwayFailsTheAdvert) {
  ready();
  ads.show("rewardedVideo", results.callback());
  // Removing the presenter ends the running advert, and its callback hears of it in the next
  // frame.
  ads.setPresenter(nullptr);
  EXPECT_EQ(overlay.hides, 0);  // it is gone: not called again
  ads.frame(0.016);
  EXPECT_EQ(results.got, std::vector<AdvertResult>{AdvertResult::Failed});
  EXPECT_FALSE(ads.isReady("rewardedVideo"));
}

TEST_F(HouseAdvertsTest, ACallbackMayShowTheNextAdvert) {
  ready();
  ads.show("rewardedVideo", [&](AdvertResult r) {
    results.got.push_back(r);
    // Called from inside the first advert's callback, so that advert must already have made room,
    // or this request would fail as a second one at the same time.
    ads.show("second", results.callback());
  });
  ads.frame(3.0);
  EXPECT_EQ(overlay.shownPlacement, "second");
  ads.frame(2.9);
  EXPECT_EQ(results.got.size(), 1u);  // the second counts from the frame after it began
  ads.frame(0.1);
  EXPECT_EQ(results.got, (std::vector<AdvertResult>{AdvertResult::Finished, AdvertResult::Finished}));
}

TEST(HouseAdvertsInEngine, CountsRealTimeWhileTheGameIsPaused) {
  ServiceSet set;
  auto house = std::make_unique<HouseAdverts>(2.0);
  // Taken before the pointer is moved into the set. Moving a unique_ptr leaves the object where it
  // is, so the reference stays good while the engine owns it.
  HouseAdverts& ads = *house;
  set.adverts = std::move(house);
  EngineConfig config;
  config.services = std::make_unique<Services>(std::move(set));
  Engine engine(std::move(config));
  FakeAdvertOverlay overlay;
  Results results;
  ads.initialise("tarvolo", false);
  ads.setPresenter(&overlay);
  engine.time().setTimeScale(0);
  engine.services().adverts().show("rewardedVideo", results.callback());
  // At 60 frames a second, 119 frames are about 1.98 seconds, just short of the 2.0 asked for; two
  // more bring it to about 2.02.
  engine.runFrames(119);
  EXPECT_TRUE(results.got.empty());
  engine.runFrames(2);
  EXPECT_EQ(results.got, std::vector<AdvertResult>{AdvertResult::Finished});
  // overlay is destroyed before engine, which owns the advert service, so the service must let go
  // of it first.
  ads.setPresenter(nullptr);
}

TEST(ScriptedAdvertsTest, HandsOutQueuedResultsInTheNextFrame) {
  auto engine = testkit::makeHeadlessEngine();
  // The same service seen twice: the scripted class to set results up, and the plain interface
  // that game code uses.
  ScriptedAdverts& ads = engine->services().scripted()->adverts();
  Adverts& asGameSeesIt = engine->services().adverts();
  asGameSeesIt.initialise("tarvolo", false);
  EXPECT_TRUE(asGameSeesIt.isInitialised());
  EXPECT_EQ(ads.initialisations(), std::vector<std::string>{"tarvolo"});

  ads.queueResult(AdvertResult::Skipped);
  ads.queueResult(AdvertResult::Failed);
  Results results;
  // Three requests for two queued results: they are used in order, and the third gets Finished as
  // the default.
  for (int i = 0; i < 3; ++i) asGameSeesIt.show("rewardedVideo", results.callback());
  EXPECT_TRUE(results.got.empty());
  EXPECT_EQ(ads.undelivered(), 3u);
  engine->step(testkit::kFrame);
  EXPECT_EQ(results.got, (std::vector<AdvertResult>{AdvertResult::Skipped, AdvertResult::Failed, AdvertResult::Finished}));

  // Not ready: Failed, and the queued result waits for a ready advert.
  ads.setReady(false);
  ads.queueResult(AdvertResult::Skipped);
  EXPECT_FALSE(asGameSeesIt.isReady("rewardedVideo"));
  asGameSeesIt.show("rewardedVideo", results.callback());
  // Ready again before anything is delivered, yet the earlier request still fails: the outcome is
  // fixed when show() is called.
  ads.setReady(true);
  asGameSeesIt.show("rewardedVideo", results.callback());
  // Hands out the waiting results without an engine step; two more make five.
  ads.deliverPending();
  EXPECT_EQ(results.got.size(), 5u);
  EXPECT_EQ(results.got[3], AdvertResult::Failed);
  EXPECT_EQ(results.got[4], AdvertResult::Skipped);
  // The request made while not ready is recorded too.
  EXPECT_EQ(ads.shown().size(), 5u);
}

}  // namespace
}  // namespace tarvolo
