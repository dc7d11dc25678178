/*
 * Fills a scratch folder with symbolic links, so no asset is copied. The game's entries are linked
 * first and the test's scenes last, so that these win. root_ is set as the final step, and each
 * early return leaves it empty with a reason in error_.
 */
#include "testkit/AssetOverlay.h"

#include <filesystem>

#include "platform/Assets.h"

namespace tarvolo::testkit {

namespace fs = std::filesystem;

AssetOverlay::AssetOverlay(const std::vector<std::string>& sceneNames) {
  const fs::path game = Assets::defaultRoot();
  const fs::path own = fs::path(__FILE__).parent_path().parent_path() / "assets" / "scenes";
  if (dir_.path().empty()) {
    error_ = "no scratch folder";
    return;
  }
  const fs::path root = dir_.path();
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(game, ec)) {
    // A linked scenes folder would send the changes below into the game's own folder.
    if (entry.path().filename() == "scenes") continue;
    fs::create_symlink(entry.path(), root / entry.path().filename(), ec);
    if (ec) break;
  }
  if (!ec) fs::create_directory(root / "scenes", ec);
  for (auto it = fs::directory_iterator(game / "scenes", ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    fs::create_symlink(it->path(), root / "scenes" / it->path().filename(), ec);
  }
  for (const std::string& name : sceneNames) {
    if (ec) break;
    const fs::path file = own / (name + ".json");
    if (!fs::exists(file)) {
      error_ = "no test scene " + file.string();
      return;
    }
    const fs::path link = root / "scenes" / file.filename();
    // Creating a link fails where the name exists. Removing takes away the link, not its target,
    // and a missing name is no error.
    fs::remove(link, ec);
    if (!ec) fs::create_symlink(file, link, ec);
  }
  if (ec) {
    error_ = ec.message();
    return;
  }
  root_ = root.string();
}

}  // namespace tarvolo::testkit
