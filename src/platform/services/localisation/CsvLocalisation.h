#pragma once
// Localisation from the CSV tables under assets/translations/ (every *.csv
// there, read in name order). The first row names the columns: the first
// column holds the term, every other column one language code ("en", "de",
// "pt-BR"). An empty cell means "not translated".
//
// The language is, in this order: the one given to the constructor (a command
// line choice), the stored setting (kLanguageKey, written by setLanguage), the
// user's locale ($LANG and friends), English. A language missing from the
// tables uses its base language ("pt-br" -> "pt") or a sibling ("pt-pt");
// a term missing from that column reads in English, else as itself.
#include <map>
#include <string>
#include <vector>

#include "platform/services/localisation/Localisation.h"

namespace tarvolo {

class CsvLocalisation : public Localisation {
 public:
  static constexpr const char* kLanguageKey = "sys.localisation.language";
  static constexpr const char* kFolder = "translations";

  explicit CsvLocalisation(std::string language = "") : requested_(normaliseLanguageCode(language)) {}

  void attach(const ServiceContext& context) override;
  std::string translate(const std::string& term) const override;
  std::string language() const override { return language_; }
  void setLanguage(const std::string& code) override;

  // Adds one table; problems are logged with `sourceName`. Public for tests.
  void addTable(const std::string& csvText, const std::string& sourceName);
  // Languages that have a column in some table.
  std::vector<std::string> languages() const;

 private:
  void choose(const std::string& wanted);
  std::string requested_;
  std::string language_ = "en";
  std::string column_;  // the table column used for language_, "" for none
  PreferenceStore* prefs_ = nullptr;
  // language -> term -> text
  std::map<std::string, std::map<std::string, std::string>> texts_;
};

}  // namespace tarvolo
