/*
 * Loads the translation tables into one map of language to term to text, picks the column that
 * best serves the wanted language, and looks terms up in it. attach reads the tables first and
 * makes its choice afterwards, since choose can only pick columns already in texts_. language_
 * keeps what was asked for while column_ names what is used, so a table added later can bring a
 * better match.
 */
#include "platform/services/localisation/CsvLocalisation.h"

#include <algorithm>
#include <filesystem>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/localisation/Csv.h"

namespace tarvolo {

namespace {

// Without a hyphen find gives npos, and substr then returns the whole code.
std::string baseLanguage(const std::string& code) { return code.substr(0, code.find('-')); }

}  // namespace

void CsvLocalisation::attach(const ServiceContext& context) {
  prefs_ = &context.prefs;
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  std::error_code ec;
  const fs::path folder = context.assets.pathOf(kFolder);
  if (!folder.empty() && fs::is_directory(folder, ec)) {
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
      if (entry.is_regular_file(ec) && entry.path().extension() == ".csv") files.push_back(entry.path().filename().string());
    }
  }
  // Directory order is unspecified; sorting fixes which table wins when two give the same term.
  std::sort(files.begin(), files.end());
  if (files.empty()) log::warn("localisation: no tables under {}; terms are shown as written", folder.string());
  for (const auto& name : files) {
    const std::string relative = std::string(kFolder) + "/" + name;
    std::string text, error;
    if (!context.assets.readText(relative, text, error)) {
      log::error("localisation: {} not read: {}", relative, error);
      continue;
    }
    addTable(text, relative);
  }

  // An empty string means no choice, and each source is asked only when the ones before it gave
  // none.
  std::string wanted = requested_;
  if (wanted.empty()) wanted = normaliseLanguageCode(prefs_->getString(kLanguageKey));
  if (wanted.empty()) wanted = languageFromEnvironment();
  choose(wanted);
  if (column_.empty()) {
    log::warn("localisation: no texts in '{}'; the terms are shown as written", language_);
  } else if (baseLanguage(column_) != baseLanguage(language_)) {
    log::warn("localisation: no texts in '{}'; shown from '{}'", language_, column_);
  } else {
    log::info("Texts shown in '{}' (table column '{}')", language_, column_);
  }
}

void CsvLocalisation::addTable(const std::string& csvText, const std::string& sourceName) {
  CsvParse csv = parseCsv(csvText);
  for (const auto& p : csv.problems) log::warn("localisation: {}: {}", sourceName, p);
  if (csv.rows.empty()) {
    log::warn("localisation: {} has no header row", sourceName);
    return;
  }
  std::vector<std::string> columns;
  for (const auto& cell : csv.rows[0]) columns.push_back(normaliseLanguageCode(cell));
  for (size_t r = 1; r < csv.rows.size(); ++r) {
    const auto& row = csv.rows[r];
    // Each row from parseCsv has at least one cell, so row[0] exists.
    const std::string& term = row[0];
    if (term.empty()) continue;
    if (row.size() > columns.size()) {
      log::warn("localisation: {}: term '{}' has {} cells for {} columns; the extra ones are ignored", sourceName, term,
                row.size(), columns.size());
    }
    for (size_t c = 1; c < row.size() && c < columns.size(); ++c) {
      // Skipped before texts_ creates the column, so a language whose cells are all empty does not
      // count as present.
      if (row[c].empty() || columns[c].empty()) continue;
      auto& slot = texts_[columns[c]][term];
      if (!slot.empty() && slot != row[c]) {
        log::warn("localisation: {}: term '{}' in '{}' given again; the later text wins", sourceName, term, columns[c]);
      }
      slot = row[c];
    }
  }
  if (!language_.empty()) choose(language_);  // a new table may bring the column
}

std::vector<std::string> CsvLocalisation::languages() const {
  std::vector<std::string> out;
  for (const auto& [code, terms] : texts_) out.push_back(code);
  return out;
}

void CsvLocalisation::choose(const std::string& wanted) {
  language_ = wanted.empty() ? "en" : wanted;
  column_.clear();
  if (texts_.count(language_)) {
    column_ = language_;
    return;
  }
  const std::string base = baseLanguage(language_);
  if (texts_.count(base)) {
    column_ = base;
    return;
  }
  // The map is ordered by code, so the first sibling wins: with pt-ao and pt-br loaded, pt-pt
  // reads pt-ao.
  for (const auto& [code, terms] : texts_) {
    if (baseLanguage(code) == base) {
      column_ = code;
      return;
    }
  }
  if (texts_.count("en")) column_ = "en";
}

void CsvLocalisation::setLanguage(const std::string& code) {
  const std::string normal = normaliseLanguageCode(code);
  choose(normal);
  // Before attach prefs_ is null, so a choice made then holds only until attach chooses again.
  if (prefs_) prefs_->setString(kLanguageKey, normal);
}

std::string CsvLocalisation::translate(const std::string& term) const {
  // An empty column_ matches nothing, because addTable skips columns without a code, so the search
  // goes on to English.
  for (const std::string& code : {column_, std::string("en")}) {
    auto column = texts_.find(code);
    if (column == texts_.end()) continue;
    auto text = column->second.find(term);
    if (text != column->second.end()) return text->second;
  }
  return term;
}

}  // namespace tarvolo
