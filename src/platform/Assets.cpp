#include "platform/Assets.h"

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace tarvolo {

namespace fs = std::filesystem;

Assets::Assets(std::string root) : root_(root.empty() ? defaultRoot() : std::move(root)) {}

namespace {

// A folder holding the game's content (and not some other "assets" folder).
bool isAssetFolder(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder / "scenes", ec) && fs::is_regular_file(folder / "fonts.json", ec);
}

// The folder of the running program, empty when it cannot be told.
fs::path programFolder() {
  char* base = SDL_GetBasePath();
  if (!base) return {};
  fs::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace

std::string Assets::defaultRoot() {
  if (const char* env = std::getenv("TARVOLO_ASSETS"); env && *env) return env;
  // An installed or moved copy carries its content with it: beside the
  // program, or in the data folder of the prefix it was installed to.
  if (fs::path bin = programFolder(); !bin.empty()) {
    for (const fs::path& candidate : {bin / "assets", bin / TARVOLO_INSTALLED_ASSET_DIR}) {
      if (isAssetFolder(candidate)) return candidate.lexically_normal().string();
    }
  }
  // A build run from its build folder uses the checkout it was built from.
  return TARVOLO_ASSET_DIR;
}

bool Assets::isSafeRelativePath(const std::string& relative) {
  if (relative.empty() || relative.front() == '/' || relative.find('\\') != std::string::npos) return false;
  if (relative.find('\0') != std::string::npos) return false;
  std::stringstream parts(relative);
  std::string segment;
  while (std::getline(parts, segment, '/')) {
    if (segment.empty() || segment == "." || segment == "..") return false;
  }
  return relative.back() != '/';
}

std::string Assets::pathOf(const std::string& relative) const {
  if (!isSafeRelativePath(relative)) return {};
  return (fs::path(root_) / relative).string();
}

bool Assets::exists(const std::string& relative) const {
  std::string p = pathOf(relative);
  std::error_code ec;
  return !p.empty() && fs::is_regular_file(p, ec);
}

bool Assets::readText(const std::string& relative, std::string& out, std::string& error) const {
  std::string p = pathOf(relative);
  if (p.empty()) {
    error = "'" + relative + "' is not a valid asset path";
    return false;
  }
  std::ifstream in(p, std::ios::binary);
  if (!in) {
    error = "cannot open " + p;
    return false;
  }
  std::ostringstream buffer;
  buffer << in.rdbuf();
  out = buffer.str();
  return true;
}

std::shared_ptr<const nlohmann::json> Assets::readJson(const std::string& relative, std::string& error) {
  if (auto it = jsonCache_.find(relative); it != jsonCache_.end()) return it->second;
  std::string text;
  if (!readText(relative, text, error)) return nullptr;
  try {
    auto parsed = std::make_shared<const nlohmann::json>(nlohmann::json::parse(text));
    jsonCache_[relative] = parsed;
    return parsed;
  } catch (const nlohmann::json::exception& e) {
    // Parse errors and numbers past a double's range (out_of_range) alike.
    error = pathOf(relative) + ": not valid JSON: " + e.what();
    return nullptr;
  }
}

}  // namespace tarvolo
