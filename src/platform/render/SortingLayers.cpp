/*
 * Maps layer names to positions in the drawing order. The built-in list is set up first, and a
 * valid file replaces it as a whole. Lookups of unknown names fall back to the default index.
 */
#include "platform/render/SortingLayers.h"

#include <algorithm>

#include "platform/Assets.h"
#include "platform/Log.h"

namespace tarvolo {

SortingLayers::SortingLayers() : names_{"Background", "Default", "Foreground", "Effects", "UI"}, defaultIndex_(1) {}

SortingLayers::SortingLayers(Assets& assets) : SortingLayers() {
  std::string error;
  auto json = assets.readJson(kFile, error);
  if (!json) {
    log::warn("Sorting layers use the built-in order: {}", error);
    return;
  }
  const auto layers = json->find("layers");
  if (layers == json->end() || !layers->is_array() || layers->empty()) {
    log::warn("{}: 'layers' must be a non-empty list of names; the built-in order is used", kFile);
    return;
  }
  std::vector<std::string> names;
  for (const auto& l : *layers) {
    if (!l.is_string()) {
      log::warn("{}: every layer must be a name; the built-in order is used", kFile);
      return;
    }
    names.push_back(l.get<std::string>());
  }
  // Replaced only after every entry has passed, so a bad entry cannot leave a half-read order.
  names_ = std::move(names);
  auto it = std::find(names_.begin(), names_.end(), "Default");
  if (it == names_.end()) {
    log::warn("{}: there is no 'Default' layer; the first layer stands in for it", kFile);
    defaultIndex_ = 0;
  } else {
    // For the list Sky, Default, UI this gives 1.
    defaultIndex_ = static_cast<int>(it - names_.begin());
  }
}

int SortingLayers::indexOf(const std::string& name) {
  // If a name is listed twice, its first position counts.
  for (size_t i = 0; i < names_.size(); ++i) {
    if (names_[i] == name) return static_cast<int>(i);
  }
  if (warned_.insert(name).second) log::warn("Unknown sorting layer '{}'; it draws in Default", name);
  return defaultIndex_;
}

}  // namespace tarvolo
