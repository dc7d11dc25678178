// The travel window in every language of the translation tables and on a
// 1280x720 and a phone-shaped 1170x540 screen: every label stays inside its
// box (laid out with the game's fonts as drawn), and the destination cards
// keep clear of each other and of the row below them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "progress/SaveKeys.h"
#include "testkit/LabelFit.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {
namespace {

struct TravelView {
  const char* name;
  int coins, gems;
  void (*open)(LevelSelectUI&);
};

const TravelView kTravelViews[] = {
    // Prices on every card.
    {"prices", 0, 0, [](LevelSelectUI& s) { s.openTravelDetails(1, true); }},
    // Too few coins: the price, the travel button's "Use Coins" and the error box.
    {"refused", 0, 0, [](LevelSelectUI& s) {
       s.openTravelDetails(2, true);
       s.clickLevelDestination("Mountain");
       s.displayCoinCost();
     }},
    // Bought: "Paid!", "Go!" and the bursts.
    {"bought", 1000, 0, [](LevelSelectUI& s) {
       s.openTravelDetails(1, true);
       s.clickLevelDestination("Village");
       s.displayCoinCost();
     }},
    // A world pack chosen without gems: "Use Gems".
    {"pack", 0, 60, [](LevelSelectUI& s) {
       s.openTravelDetails(999, false);
       s.setTravelDestination("LevelSelect998");
       s.displayCoinCost();
     }},
};

struct Box {
  float left, bottom, right, top;
  bool overlaps(const Box& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
};

// Canvas rectangles of the shown parts of the window that must keep clear of each other.
std::vector<std::pair<std::string, Box>> partBoxes(Engine& engine, GameObject& window) {
  std::vector<std::pair<std::string, Box>> out;
  Canvas* canvas = window.getComponentInParent<Canvas>();
  if (!canvas) return out;
  const UiRect root = ui::canvasRect(*canvas, static_cast<float>(engine.logicalWidth()),
                                     static_cast<float>(engine.logicalHeight()));
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
    Transform* parent = o.transform().parent();
    if (!o.activeInHierarchy() || !parent) return;
    const std::string& in = parent->gameObject().name();
    const bool card = in == "Destinations";
    const bool row = in == "Panel" && parent->parent() && &parent->parent()->gameObject() == &window &&
                     (o.name() == "NewGamePlus" || o.name() == "Cost" || o.name() == "Travel" || o.name() == "Close");
    if (card || row) out.push_back({o.name(), Box{r.x, r.y, r.max().x, r.max().y}});
  });
  return out;
}

struct LayoutCase {
  const char* language;
  int width, height;
};

class TravelWindowLayout : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TravelWindowLayout, LabelsFitAndCardsKeepClear) {
  const LayoutCase& c = GetParam();
  for (const TravelView& view : kTravelViews) {
    SCOPED_TRACE(view.name);
    auto engine = testkit::makeHeadlessEngineIn(c.language);
    engine->setLogicalSize(c.width, c.height);
    engine->prefs().setInt(keys::FirstTimePlay, 1);
    engine->prefs().setInt(keys::PlayerTotalCoins, view.coins);
    engine->prefs().setInt(keys::PlayerTotalGems, view.gems);
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(3);
    auto* screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
    screen->closeDetails();  // a calendar that opened by itself
    view.open(*screen);
    engine->runFrames(2);

    const auto parts = partBoxes(*engine, *screen->travelWindow);
    EXPECT_GE(parts.size(), 4u);
    for (size_t i = 0; i < parts.size(); ++i) {
      for (size_t j = i + 1; j < parts.size(); ++j) {
        EXPECT_FALSE(parts[i].second.overlaps(parts[j].second)) << parts[i].first << " overlaps " << parts[j].first;
      }
    }
    int checked = 0;
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [](const GameObject& label) {
      for (const Transform* t = &label.transform(); t; t = t->parent()) {
        if (t->gameObject().name() == "TravelWindow") return true;
      }
      return false;
    }));
    EXPECT_GE(checked, 8) << "the window's labels were measured";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TravelWindowLayout,
                         ::testing::Values(LayoutCase{"en", 1280, 720}, LayoutCase{"de", 1170, 540},
                                           LayoutCase{"fr", 1170, 540}, LayoutCase{"es", 1280, 720}),
                         [](const ::testing::TestParamInfo<LayoutCase>& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.param.width);
                         });

}  // namespace
}  // namespace tarvolo
