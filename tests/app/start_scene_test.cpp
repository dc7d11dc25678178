// The game binary opens on the title screen; --scene still opens any other
// scene. A scripted player taps the title and accepts the terms, and the
// acceptance is in the store afterwards.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/RunSummaryLine.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct StartScene : ::testing::Test {
  testkit::TempDir dir;
  testkit::ProgramRun run(const std::string& flags) {
    return testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --prefs " + dir.file("prefs.sqlite") +
                               " --log " + dir.file("game.log") + " " + flags);
  }
};

TEST_F(StartScene, NoFlagsOpenTheTitleAndSceneStillPicksAnother) {
  for (const auto& [flags, scene] : {std::pair{"--frames 3", "Title"}, std::pair{"--frames 3 --scene Sandbox", "Sandbox"}}) {
    testkit::ProgramRun r = run(flags);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    EXPECT_EQ(testkit::runSummaryLine(r.output)["scene"], scene) << flags;
  }
}

TEST_F(StartScene, AScriptedPlayerAcceptsTheTermsOnTheTitle) {
  // World units of the title's camera (72 pixels a unit): the empty middle
  // of the screen, then the accept button of the terms window.
  std::ofstream(dir.file("taps.txt")) << "60 down 0 -1\n61 up 0 -1\n90 down 0 -2.43\n91 up 0 -2.43\n";
  testkit::ProgramRun r = run("--frames 200 --input " + dir.file("taps.txt"));
  ASSERT_EQ(r.exitCode, 0) << r.output;
  auto store = openPreferenceStore(dir.file("prefs.sqlite"));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt(keys::Agreement), 1);
  EXPECT_EQ(store->getInt(keys::VisitShopTimer), 1);
  std::ifstream log(dir.file("game.log"));
  const std::string text((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(text.find("OverWorldUI"), std::string::npos) << "the title asked for the level select:\n" << text;
}

}  // namespace
}  // namespace tarvolo
