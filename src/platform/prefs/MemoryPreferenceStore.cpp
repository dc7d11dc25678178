// The preference store kept in a map: used by tests, and by a game whose disk
// store could not be opened, so the session still behaves normally.
#include <map>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

namespace tarvolo {

namespace {

class MemoryPreferenceStore final : public PreferenceStore {
 public:
  using PreferenceStore::getInt;

  std::int32_t getInt(const std::string& key, std::int32_t defaultValue) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const auto* number = std::get_if<std::int32_t>(&it->second);
    return number ? *number : defaultValue;
  }

  std::string getString(const std::string& key) const override {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const auto* text = std::get_if<std::string>(&it->second);
    return text ? *text : std::string();
  }

  void setInt(const std::string& key, std::int32_t value) override { values_[key] = value; }
  void setString(const std::string& key, const std::string& value) override { values_[key] = value; }
  void deleteKey(const std::string& key) override { values_.erase(key); }
  void deleteAll() override { values_.clear(); }

 protected:
  // Every batch level keeps the values as they were at its begin.
  void beginBatch() override { batchStarts_.push_back(values_); }
  void commitBatch() override {
    if (!batchStarts_.empty()) batchStarts_.pop_back();
  }
  void rollbackBatch() override {
    if (batchStarts_.empty()) return;
    values_ = std::move(batchStarts_.back());
    batchStarts_.pop_back();
  }

 private:
  using Values = std::map<std::string, std::variant<std::int32_t, std::string>>;
  Values values_;
  std::vector<Values> batchStarts_;
};

}  // namespace

std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore() {
  return std::make_unique<MemoryPreferenceStore>();
}

}  // namespace tarvolo
