#pragma once
// Named sorting layers in drawing order (first drawn first), read from
// assets/art/sorting-layers.json: {"version": 1, "layers": ["Background", ...]}.
// An unknown layer name draws in "Default" and is logged once.
#include <set>
#include <string>
#include <vector>

namespace tarvolo {

class Assets;

class SortingLayers {
 public:
  static constexpr const char* kFile = "art/sorting-layers.json";
  // The built-in order, used when the file is missing or broken.
  SortingLayers();
  explicit SortingLayers(Assets& assets);

  int indexOf(const std::string& name);
  const std::vector<std::string>& names() const { return names_; }

 private:
  std::vector<std::string> names_;
  int defaultIndex_ = 0;
  std::set<std::string> warned_;
};

}  // namespace tarvolo
