// Adds the level select's figures to the run summary: which world's map is
// shown, the marker the character stands at, and whether a window covers it.
#include <charconv>

#include "app/RunSummary.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "worldmap/LevelSelectLookup.h"
#include "worldmap/LevelsMap.h"

namespace tarvolo {

namespace {

constexpr std::string_view kMapScenePrefix = "LevelSelect";

// The world code in a map scene's name ("LevelSelect999" → 999), or 0.
int worldOfMapScene(const std::string& name) {
  if (name.rfind(kMapScenePrefix, 0) != 0) return 0;
  int world = 0;
  const char* begin = name.data() + kMapScenePrefix.size();
  auto [end, ec] = std::from_chars(begin, name.data() + name.size(), world);
  return ec == std::errc() && end == name.data() + name.size() ? world : 0;
}

void addMapFigures(Engine& engine, nlohmann::json& s) {
  LevelsMap* map = LevelsMap::Instance(engine);
  if (!map) return;  // no world map open
  Scene* scene = map->gameObject().scene();
  s["mapWorld"] = scene ? worldOfMapScene(scene->name) : 0;
  s["characterLevel"] = map->characterLevelNumber();
  LevelSelectScreen* screen = dynamic_cast<LevelSelectScreen*>(findLevelSelectScreen(engine));
  s["windowOpen"] = screen && screen->isWindowOpen();
  s["openWindow"] = screen ? screen->openWindowName() : "";
}

[[maybe_unused]] const bool mapFiguresRegistered = addSummaryContributor(addMapFigures);

}  // namespace
}  // namespace tarvolo
