#pragma once
// Game content on disk: everything under one assets folder, addressed by
// relative paths such as "scenes/Main.json".
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

namespace tarvolo {

class Assets {
 public:
  explicit Assets(std::string root);
  const std::string& root() const { return root_; }

  // False when the relative path would leave the assets folder or names
  // something odd (absolute, "..", empty segment).
  static bool isSafeRelativePath(const std::string& relative);
  // Full path of an asset; empty when the relative path is not safe.
  std::string pathOf(const std::string& relative) const;
  bool exists(const std::string& relative) const;
  // Reads a whole file; false with a reason in `error`.
  bool readText(const std::string& relative, std::string& out, std::string& error) const;
  // Reads and parses a JSON file, cached; null with a reason in `error`.
  std::shared_ptr<const nlohmann::json> readJson(const std::string& relative, std::string& error);

  // Where the game's content is, the first that holds it:
  // TARVOLO_ASSETS from the environment; "assets" beside the program; the
  // installed data folder relative to the program (<prefix>/bin/../share/
  // tarvolo/assets); else the source checkout the build was made from.
  static std::string defaultRoot();

 private:
  std::string root_;
  std::map<std::string, std::shared_ptr<const nlohmann::json>> jsonCache_;
};

}  // namespace tarvolo
