// The include-cycle check (scripts/check-include-cycles.py) on small source
// trees: it passes a tree whose folders depend one way, and fails, naming the
// include, on a cycle between folders or on the engine boundary including a
// game folder. (CTest runs it on src/ as the test include_cycles.)
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

struct TreeCase {
  const char* name;
  std::vector<std::pair<const char*, const char*>> files;  // path under src/, included header
  int exitCode;
  std::vector<const char*> reported;
};

TEST(IncludeCycleCheck, FailsOnACycleBetweenFoldersOrAPlatformIncludeOfTheGame) {
  const std::string script =
      (fs::path(__FILE__).parent_path().parent_path().parent_path() / "scripts" / "check-include-cycles.py").string();
  const TreeCase cases[] = {
      {"one way", {{"level/A.cpp", "ninja/B.h"}, {"ninja/B.h", "platform/P.h"}, {"platform/P.h", "platform/Q.h"}}, 0, {}},
      {"two folders",
       {{"level/A.cpp", "ninja/B.h"}, {"ninja/B.cpp", "level/A.h"}},
       1,
       {"include cycle among the folders level, ninja", "src/ninja/B.cpp:1 includes level/A.h"}},
      {"three folders",
       {{"level/A.h", "ninja/B.h"}, {"ninja/B.h", "objects/C.h"}, {"objects/C.cpp", "level/A.h"}, {"audio/S.h", "level/A.h"}},
       1,
       {"include cycle among the folders level, ninja, objects", "objects -> level"}},
      {"platform includes the game", {{"platform/P.cpp", "level/A.h"}}, 1, {"src/platform/ includes a game folder: src/platform/P.cpp:1"}},
  };
  for (const TreeCase& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::TempDir dir;
    const fs::path src = fs::path(dir.path()) / "src";
    for (const char* folder : {"level", "ninja", "objects", "audio", "platform"}) fs::create_directories(src / folder);
    for (auto [path, included] : c.files) std::ofstream(src / path) << "#include \"" << included << "\"\n";
    const testkit::ProgramRun run = testkit::runProgram("python3 '" + script + "' '" + src.string() + "'");
    EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
    for (const char* text : c.reported) EXPECT_NE(run.output.find(text), std::string::npos) << text << "\n" << run.output;
  }
}

}  // namespace
}  // namespace tarvolo
