// The desktop services' overlays as the player meets them: the house advert
// counts down in real time (also while the game is paused) and is finished
// or skipped by its close button, the share dialog answers with its buttons,
// no press on an overlay reaches the level, and one set of overlays serves
// the whole run.
#include <gtest/gtest.h>

#include <optional>

#include "frontend/HouseAdvertOverlay.h"
#include "frontend/PlatformOverlays.h"
#include "frontend/ShareConfirmOverlay.h"
#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "testkit/UiKit.h"

namespace tarvolo {
namespace {

// Stands in for the level: counts the presses and releases it is shown.
class LevelPressProbe : public Component {
 public:
  // Both counts read the filtered pointer queries, which stay false for a press the UI has taken,
  // so zero means that the overlays kept the press to themselves.
  int presses = 0, releases = 0;
  void update() override {
    if (input().pointerPressedThisFrame()) ++presses;
    if (input().pointerReleasedThisFrame()) ++releases;
  }
};

const ShareLink kOverlayShareLink{"https://example.com/tarvolo", "Tarvolo!", "Download Tarvolo Free on Google Play!",
                      "https://example.com/art/promo.png?v=2"};

// The fixture runs one engine with the desktop services, a probe standing for the level and the
// overlays object. Time moves when a test steps frames, so the countdown can be checked to the
// frame.
class PlatformOverlaysTest : public ::testing::Test {
 protected:
  // A failed ASSERT here keeps the test body from running, so the helpers below can use both
  // overlays without checking them. The overlays are read before the first step, so they have to
  // exist as soon as the component is added.
  void SetUp() override {
    DesktopServicesConfig desktop;
    desktop.language = "en";
    desktop.statsPath = dir.file("stats.jsonl");
    desktop.houseAdvertSeconds = 5.0;
    EngineConfig config;
    config.services = makeDesktopServices(desktop);
    engine = std::make_unique<Engine>(std::move(config));
    testkit::addCamera(*engine);
    level = engine->createObject("Level")->addComponent<LevelPressProbe>();
    overlays = engine->createObject("PlatformOverlays")->addComponent<PlatformOverlays>();
    ASSERT_NE(overlays->advertOverlay(), nullptr);
    ASSERT_NE(overlays->shareOverlay(), nullptr);
    engine->services().adverts().initialise("tarvolo", true);
    engine->step(testkit::kFrame);
  }

  Adverts& adverts() { return engine->services().adverts(); }
  HouseAdvertOverlay& advert() { return *overlays->advertOverlay(); }
  ShareConfirmOverlay& share() { return *overlays->shareOverlay(); }
  GameObject& part(Component& overlay, const std::string& path) {
    Transform* t = overlay.transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t->gameObject();
  }
  bool advertPanelShown() { return part(advert(), "Panel").activeInHierarchy(); }
  std::string countdown() { return part(advert(), "Panel/Card/Countdown/Label").getComponent<Text>()->getText(); }
  // An unseen part records a failure and yields a point off the screen, so the test goes on to its
  // next checks instead of stopping on an empty optional.
  Vec2 onScreen(Component& overlay, const std::string& path) {
    std::optional<Vec2> at = testkit::screenCenterOf(*engine, part(overlay, path));
    EXPECT_TRUE(at) << path << " is not on screen";
    return at.value_or(Vec2{-1, -1});
  }
  // The answer is appended rather than stored over the last one, so comparing the whole list also
  // shows that an advert answered exactly once.
  void showAdvert() {
    adverts().show("rewardedVideo", [this](AdvertResult r) { results.push_back(r); });
  }

  // Members are destroyed in reverse order, so declaring the directory before the engine keeps it
  // alive until the engine, which was given a stats path inside it, is gone.
  testkit::TempDir dir;
  std::unique_ptr<Engine> engine;
  // Both pointers are borrowed: the engine owns the components, and they are valid only as long as
  // their objects live.
  LevelPressProbe* level = nullptr;
  PlatformOverlays* overlays = nullptr;
  std::vector<AdvertResult> results;
};

TEST_F(PlatformOverlaysTest, TheAdvertCountsDownInRealTimeWhileTheGameIsPausedAndFinishes) {
  EXPECT_FALSE(advertPanelShown());
  ASSERT_TRUE(adverts().isReady("rewardedVideo")) << "the overlay makes the desktop advert ready";
  // A time scale of 0 freezes the game clock, so a countdown driven by game time would stay at 5
  // for the whole test.
  engine->time().setTimeScale(0);
  const double gameTime = engine->time().time();
  showAdvert();
  EXPECT_TRUE(advertPanelShown());
  EXPECT_EQ(countdown(), "Reward in 5");

  // Frames run so far -> the label (whole seconds left, rounded up).
  const std::pair<int, const char*> expected[] = {
      {1, "Reward in 5"}, {60, "Reward in 4"}, {61, "Reward in 4"}, {119, "Reward in 4"},
      {120, "Reward in 3"}, {240, "Reward in 1"}, {299, "Reward in 1"},
  };
  // The table holds running totals, so each round runs just the difference: 1 frame, then 59, then
  // 1, then 58. With 300 frames to 5 seconds, frame 119 leaves about 3.02 seconds, shown as 4, and
  // frame 120 leaves 3.
  int ran = 0;
  for (const auto& [frames, label] : expected) {
    engine->runFrames(frames - ran, testkit::kFrame);
    ran = frames;
    EXPECT_EQ(countdown(), label) << "after " << frames << " frames";
  }
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(advertPanelShown());
  EXPECT_EQ(engine->time().time(), gameTime) << "the game stayed paused throughout";

  // This is frame 300, the full 5 seconds. The answer arrives and the panel closes within the same
  // step, and a further advert is ready at once.
  engine->step(testkit::kFrame);
  EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Finished});
  EXPECT_FALSE(advertPanelShown());
  EXPECT_TRUE(adverts().isReady("rewardedVideo"));
}

TEST_F(PlatformOverlaysTest, TappingCloseSkipsAndNoPressReachesTheLevel) {
  engine->time().setTimeScale(0);
  showAdvert();
  // 90 frames are 1.5 seconds, which leaves 3.5 and rounds up to 4.
  engine->runFrames(90, testkit::kFrame);
  EXPECT_EQ(countdown(), "Reward in 4");
  testkit::ScreenPointer pointer(*engine);

  // The backdrop takes a tap beside the card: nothing closes, the level sees nothing.
  pointer.tap({30, 30});
  EXPECT_TRUE(advertPanelShown());

  const Vec2 close = onScreen(advert(), "Panel/Card/Close");
  // Press and release are sent separately, with a frame after each, to look at the state between
  // them: the button acts on the release, so the advert is still up after the press.
  pointer.down(close);
  engine->step(testkit::kFrame);
  EXPECT_FALSE(engine->input().pointerPressedThisFrame()) << "the press on the close button is the UI's";
  EXPECT_TRUE(engine->input().rawPressedThisFrame());
  EXPECT_TRUE(advertPanelShown());
  pointer.up(close);
  engine->step(testkit::kFrame);

  EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Skipped});
  EXPECT_FALSE(advertPanelShown());
  EXPECT_EQ(level->presses, 0);
  // The release closes the panel in its own frame, and even that release must not slip through to
  // the level.
  EXPECT_EQ(level->releases, 0);

  // With the overlay gone the level has its pointer back; the next advert starts afresh.
  pointer.tap(close);
  // The same spot now reaches the probe, which also proves that the zeros above were not due to a
  // probe that counts nothing.
  EXPECT_EQ(level->presses, 1);
  showAdvert();
  EXPECT_TRUE(advertPanelShown());
  EXPECT_EQ(countdown(), "Reward in 5");
}

TEST_F(PlatformOverlaysTest, TheShareDialogShowsTheLinkAndAnswersWithItsButtons) {
  SocialShare& sharing = engine->services().share();
  sharing.initialise();
  // The test logs in before it shares, and gives the login no callback because its answer is not
  // looked at here.
  sharing.logIn({}, nullptr);
  engine->step(testkit::kFrame);
  engine->time().setTimeScale(0);
  testkit::ScreenPointer pointer(*engine);

  struct Case { const char* button; bool cancelled; };
  // The dialog is opened twice in one run, so the second round also shows that it can be used
  // again after an answer.
  for (const Case c : {Case{"Share", false}, Case{"Cancel", true}}) {
    SCOPED_TRACE(c.button);
    std::vector<ShareResult> got;
    ShareLink link = kOverlayShareLink;
    link.title = "<b>Go!</b>";  // shown as written, not as markup
    sharing.shareLink(link, [&](const ShareResult& r) { got.push_back(r); });
    // No frame runs between the call and this check: the dialog must open within shareLink itself.
    ASSERT_TRUE(part(share(), "Panel").activeInHierarchy());
    Text* title = part(share(), "Panel/Card/LinkTitle").getComponent<Text>();
    EXPECT_EQ(title->getText(), link.title);
    EXPECT_FALSE(title->richText);
    EXPECT_EQ(part(share(), "Panel/Card/Description").getComponent<Text>()->getText(), kOverlayShareLink.description);
    // The picture's address ends in "promo.png?v=2"; the dialog shows the file name without the
    // query.
    EXPECT_EQ(part(share(), "Panel/Card/Picture/Name").getComponent<Text>()->getText(), "promo.png");

    pointer.tap(onScreen(share(), std::string("Panel/Card/") + c.button));
    // This must stop the test on an empty list, since the next lines index into it.
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].cancelled, c.cancelled);
    // Cancelling is a normal answer, told by its flag and not by an error text.
    EXPECT_TRUE(got[0].error.empty());
    EXPECT_FALSE(part(share(), "Panel").activeInHierarchy());
  }
  EXPECT_EQ(level->presses, 0);
}

TEST_F(PlatformOverlaysTest, OneSetServesTheRunAcrossSceneLoads) {
  GameObject* second = engine->createObject("PlatformOverlays (2)");
  second->addComponent<PlatformOverlays>();
  engine->step(testkit::kFrame);
  // Comparing pointers and not just the count shows that the first set survives and the newcomer
  // goes.
  ASSERT_EQ(engine->findObjectsOfType<PlatformOverlays>(), std::vector<PlatformOverlays*>{overlays});
  EXPECT_EQ(engine->findObjectsOfType<HouseAdvertOverlay>().size(), 1u);
  EXPECT_TRUE(adverts().isReady("rewardedVideo")) << "the copy going away must not take the presenter with it";

  std::string error;
  ASSERT_TRUE(engine->scenes().loadSceneNow("Sandbox", LoadSceneMode::Single, &error)) << error;
  engine->step(testkit::kFrame);
  EXPECT_EQ(engine->findObjectsOfType<PlatformOverlays>(), std::vector<PlatformOverlays*>{overlays});
  EXPECT_TRUE(adverts().isReady("rewardedVideo"));
  // From here on the level pointer must not be used, because its object went with the scene.
  EXPECT_EQ(engine->find("Level"), nullptr) << "the scene's own objects did go";

  // Taking the overlays away while an advert shows fails it and leaves no advert ready.
  showAdvert();
  // Two frames are run after the destroy call before the answer is read. The caller still gets one
  // answer, so nobody waits for an advert that has no overlay left.
  engine->destroy(&overlays->gameObject());
  engine->runFrames(2, testkit::kFrame);
  EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Failed});
  EXPECT_FALSE(adverts().isReady("rewardedVideo"));
}

TEST(ShareDialogTexts, PictureNamesAndCutTexts) {
  const std::pair<const char*, const char*> pictures[] = {
      {"https://example.com/art/promo.png?v=2", "promo.png"},
      {"https://example.com/promo.png#top", "promo.png"},
      {"promo.png", "promo.png"},
      {"https://example.com/pictures/", "pictures"},
      {"", ""},
  };
  for (const auto& [url, name] : pictures) EXPECT_EQ(pictureNameOf(url), name) << url;

  // The limit includes the ellipsis: 10 leaves 9 characters, "Fling the", and 11 leaves 10, whose
  // trailing space is dropped, so both give the same text. A limit of 0 means no cutting.
  struct Case { const char* text; int max; const char* shown; };
  const Case cuts[] = {
      {"Tarvolo!", 8, "Tarvolo!"},
      {"Tarvolo!", 0, "Tarvolo!"},
      {"Fling the ninja", 10, "Fling the\u2026"},
      {"Fling the ninja", 11, "Fling the\u2026"},  // no space before the ellipsis
      {"Gr\u00FC\u00DFe aus K\u00F6ln", 5, "Gr\u00FC\u00DF\u2026"},  // whole characters, not bytes
  };
  for (const Case& c : cuts) EXPECT_EQ(shortenedText(c.text, c.max), c.shown) << c.text << " / " << c.max;
}

}  // namespace
}  // namespace tarvolo
