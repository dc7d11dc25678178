#pragma once
// Localisation for tests: texts set by the test, every other term as itself;
// records each term looked up.
#include <map>
#include <string>
#include <vector>

#include "platform/services/localisation/Localisation.h"

namespace tarvolo {

class ScriptedLocalisation : public Localisation {
 public:
  void setText(const std::string& term, const std::string& text) { texts_[term] = text; }
  const std::vector<std::string>& lookups() const { return lookups_; }

  std::string translate(const std::string& term) const override;
  std::string language() const override { return language_; }
  void setLanguage(const std::string& code) override { language_ = normaliseLanguageCode(code); }

 private:
  std::map<std::string, std::string> texts_;
  mutable std::vector<std::string> lookups_;
  std::string language_ = "en";
};

}  // namespace tarvolo
