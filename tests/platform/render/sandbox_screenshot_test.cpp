// The Sandbox scene drawn offscreen by the game binary, as a player would
// ask for a picture: the PNG's size and colours in known places.
#include <gtest/gtest.h>

#include <filesystem>

#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

int run(const std::string& args, std::string& out) {
  testkit::ProgramRun r = testkit::runProgram(std::string(TARVOLO_BINARY) + " " + args);
  out = r.output;
  return r.exitCode;
}

using testkit::hex;

TEST(SandboxScreenshot, TheOffscreenPictureShowsTheScene) {
  testkit::TempDir dir;
  const std::string png = std::string(TARVOLO_BUILD_DIR) + "/sandbox-screenshot.png";
  std::filesystem::remove(png);
  std::string out;
  int code = run("--headless --scene Sandbox --frames 30 --screenshot " + png + " --prefs " + dir.file("p.sqlite") +
                     " --log " + dir.file("game.log"),
                 out);
  ASSERT_EQ(code, 0) << out;

  testkit::Picture pic;
  std::string error;
  ASSERT_TRUE(testkit::readPng(png, pic, error)) << error;
  EXPECT_EQ(pic.width, 1280);
  EXPECT_EQ(pic.height, 720);

  // Frame 30 is half a second in: the clock is 55% round (clockwise from the
  // bottom, so its left half is filled) and the slider stands at about 72%.
  const std::vector<testkit::ColorProbe> probes = {
      {"sky", 640, 330, hex("#7EC8F0"), 0.02f},
      {"ground dirt", 640, 690, hex("#A0683A"), 0.03f},
      {"ground grass", 900, 626, hex("#6CC24A"), 0.05f},
      {"crate", 185, 560, hex("#B8712A"), 0.05f},
      {"ball", 880, 570, hex("#E84A5F"), 0.05f},
      {"info panel", 480, 60, hex("#FFF4DC"), 0.03f},
      {"clock filled (left)", 1143, 107, hex("#FFB347"), 0.05f},
      {"clock empty (right)", 1197, 107, hex("#E8DCC2"), 0.05f},
      {"slider filled", 130, 658, hex("#FFCC33"), 0.05f},
      {"slider empty", 390, 658, hex("#5B4A7A"), 0.05f},
      {"button", 1010, 618, hex("#4FCF5A"), 0.05f},
  };
  EXPECT_EQ(testkit::pixelMisses(pic, probes), "");
}

}  // namespace
}  // namespace tarvolo
