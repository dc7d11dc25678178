// The title, its terms window and the settings page (switches on and off)
// in every language of the translation tables: every label stays inside its
// box, laid out with the game's fonts as the renderer draws it.
#include <gtest/gtest.h>

#include "frontend/SettingsPage.h"
#include "frontend/TitleScreen.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "progress/SaveKeys.h"
#include "testkit/LabelFit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct TitleView {
  const char* name;
  int switches;  // stored under the three switch keys: 0 on, 1 off
  void (*open)(TitleScreen&);
};

const TitleView kViews[] = {
    {"title", 0, [](TitleScreen&) {}},
    {"terms", 0, [](TitleScreen& t) { t.tapAnywherePress(); }},
    {"settings-on", 0, [](TitleScreen& t) { t.openSettings(); }},
    {"settings-off", 1, [](TitleScreen& t) { t.openSettings(); }},
};

class TitleLabelsFit : public ::testing::TestWithParam<const char*> {};

TEST_P(TitleLabelsFit, EveryLabelStaysInsideItsBox) {
  for (const TitleView& view : kViews) {
    SCOPED_TRACE(view.name);
    auto engine = testkit::makeHeadlessEngineIn(GetParam());
    for (const char* key : {keys::SoundOnOff, keys::MusicOnOff, keys::Notifications}) engine->prefs().setInt(key, view.switches);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
    engine->runFrames(2);
    TitleScreen* title = engine->find("UI")->getComponent<TitleScreen>();
    ASSERT_NE(title, nullptr);
    view.open(*title);
    engine->runFrames(60);

    int checked = 0;
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked));
    EXPECT_GE(checked, 3) << "the view's labels were measured";
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TitleLabelsFit, ::testing::Values("en", "fr", "de", "es"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace tarvolo
