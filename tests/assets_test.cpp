// Every data file the game ships must load: JSON parses, scenes and templates
// build with every component, field and reference they name.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Assets.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// Lists the data files below a folder of the asset root, and the three tests feed that list to the
// engine's own loaders. Names come back sorted, relative to the folder and without extension, so
// scenes/a/b.json asked for under scenes is "a/b". A missing folder gives an empty list, which the
// JSON and scene tests turn into a failure. Loader errors are reported with the file concerned,
// and the loop goes on to the next one.
std::vector<std::string> filesUnder(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  std::error_code ec;
  fs::path root = fs::path(Assets::defaultRoot()) / folder;
  if (!fs::exists(root, ec)) return out;
  for (const auto& entry : fs::recursive_directory_iterator(root, ec)) {
    if (entry.is_regular_file() && entry.path().extension() == extension) {
      out.push_back(fs::relative(entry.path(), root).replace_extension("").string());
    }
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(GameAssets, EveryJsonFileParses) {
  auto engine = testkit::makeHeadlessEngine();
  auto files = filesUnder("", ".json");
  EXPECT_FALSE(files.empty());
  for (const auto& f : files) {
    std::string error;
    // The names have lost their extension, so it is put back for readJson.
    EXPECT_NE(engine->assets().readJson(f + ".json", error), nullptr) << error;
  }
}

TEST(GameAssets, EverySceneBuilds) {
  auto scenes = filesUnder("scenes", ".json");
  EXPECT_FALSE(scenes.empty());
  for (const auto& name : scenes) {
    SCOPED_TRACE(name);
    // A new engine for each scene keeps the objects of one from being present while the next is
    // built.
    auto engine = testkit::makeHeadlessEngine();
    std::vector<GameObject*> roots;
    std::string error;
    EXPECT_TRUE(engine->scenes().loader().buildScene(name, roots, error)) << error;
  }
}

TEST(GameAssets, EveryTemplateLoads) {
  auto engine = testkit::makeHeadlessEngine();
  for (const auto& name : filesUnder("templates", ".json")) {
    std::string error;
    EXPECT_NE(engine->scenes().loader().loadTemplate(name, error), nullptr) << name << ": " << error;
  }
}

}  // namespace
}  // namespace tarvolo
