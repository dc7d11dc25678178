#pragma once
// The per-level star records: 0 (or no key) means not completed, 1 to 3 the
// stars earned. One key per level and star family (progress/SaveKeys.h holds
// the formats); the store is the only truth, nothing is cached.
#include <cstdint>
#include <string>

namespace tarvolo {

class PreferenceStore;

class IMapProgressManager {
 public:
  virtual ~IMapProgressManager() = default;

  virtual std::int32_t LoadLevelStarsCount(std::int32_t level) = 0;
  virtual std::int32_t LoadLevelStarsCountNGP(std::int32_t level) = 0;
  virtual std::int32_t LoadLevelStarsCountCYBER(std::int32_t level) = 0;
  virtual std::int32_t LoadLevelStarsCountCYBER_NGP(std::int32_t level) = 0;
  virtual std::int32_t LoadLevelStarsCountALIEN(std::int32_t level) = 0;
  virtual std::int32_t LoadLevelStarsCountALIEN_NGP(std::int32_t level) = 0;

  virtual void SaveLevelStarsCount(std::int32_t level, std::int32_t starsCount) = 0;
  virtual void SaveLevelStarsCountNGP(std::int32_t level, std::int32_t starsCount) = 0;
  virtual void SaveLevelStarsCountCYBER(std::int32_t level, std::int32_t starsCount) = 0;
  virtual void SaveLevelStarsCountCYBER_NGP(std::int32_t level, std::int32_t starsCount) = 0;
  virtual void SaveLevelStarsCountALIEN(std::int32_t level, std::int32_t starsCount) = 0;
  virtual void SaveLevelStarsCountALIEN_NGP(std::int32_t level, std::int32_t starsCount) = 0;

  // Forgets the regular record of the level; the other five stay.
  virtual void ClearLevelProgress(std::int32_t level) = 0;
};

// Reads and writes the records in the preference store. Holds nothing but
// the store it works on (each engine has its own store).
class StoredMapProgressManager final : public IMapProgressManager {
 public:
  explicit StoredMapProgressManager(PreferenceStore& prefs) : prefs_(prefs) {}

  // Loads return the stored value unchanged (no clamping), 0 when missing.
  std::int32_t LoadLevelStarsCount(std::int32_t level) override;
  std::int32_t LoadLevelStarsCountNGP(std::int32_t level) override;
  std::int32_t LoadLevelStarsCountCYBER(std::int32_t level) override;
  std::int32_t LoadLevelStarsCountCYBER_NGP(std::int32_t level) override;
  std::int32_t LoadLevelStarsCountALIEN(std::int32_t level) override;
  std::int32_t LoadLevelStarsCountALIEN_NGP(std::int32_t level) override;

  // Saves log the key and store the count as given, replacing any earlier
  // value (a higher one too).
  void SaveLevelStarsCount(std::int32_t level, std::int32_t starsCount) override;
  void SaveLevelStarsCountNGP(std::int32_t level, std::int32_t starsCount) override;
  void SaveLevelStarsCountCYBER(std::int32_t level, std::int32_t starsCount) override;
  void SaveLevelStarsCountCYBER_NGP(std::int32_t level, std::int32_t starsCount) override;
  void SaveLevelStarsCountALIEN(std::int32_t level, std::int32_t starsCount) override;
  void SaveLevelStarsCountALIEN_NGP(std::int32_t level, std::int32_t starsCount) override;

  void ClearLevelProgress(std::int32_t level) override;

  // "Level.{0:0000}.StarsCount" and its five family variants.
  static std::string GetLevelKey(std::int32_t number);
  static std::string GetLevelKeyNGP(std::int32_t number);
  static std::string GetLevelKeyCYBER(std::int32_t number);
  static std::string GetLevelKeyCYBER_NGP(std::int32_t number);
  static std::string GetLevelKeyALIEN(std::int32_t number);
  static std::string GetLevelKeyALIEN_NGP(std::int32_t number);

 private:
  void save(const std::string& key, const char* note, std::int32_t starsCount);
  PreferenceStore& prefs_;
};

}  // namespace tarvolo
