// CSV tables (quoting, damage) and the localisation built on them: language
// choice, fallbacks, and the tables the game ships.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "platform/Log.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/services/localisation/Csv.h"
#include "ServiceBench.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each pair holds raw text and the exact rows it must give, with no problem reported. Together
// they fix the dialect: a quoted field may hold commas and line breaks, CRLF inside quotes turns
// into a plain newline, a doubled quote stands for one, a leading byte order mark is dropped,
// blank lines give no row, and a quote in the middle of an unquoted field is an ordinary
// character.
TEST(CsvParser, ReadsQuotedFields) {
  const std::pair<std::string, Rows> cases[] = {
      {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
      {"a,b\r\nc,d\r\n", {{"a", "b"}, {"c", "d"}}},
      {"\"x, y\",z", {{"x, y", "z"}}},
      {"\"line 1\nline 2\",z\nnext", {{"line 1\nline 2", "z"}, {"next"}}},
      {"\"line 1\r\nline 2\"", {{"line 1\nline 2"}}},
      {"\"say \"\"hi\"\"\",\"\"\"\"", {{"say \"hi\"", "\""}}},
      {"a,,c\n,,", {{"a", "", "c"}, {"", "", ""}}},
      {"\"\",b", {{"", "b"}}},
      {"\xEF\xBB\xBFTerm,en", {{"Term", "en"}}},
      {"a\n\n\r\nb\n", {{"a"}, {"b"}}},
      {"it's a \"b\",c", {{"it's a \"b\"", "c"}}},
      {"<br><color=red> New Game + </color>,\"<color=#FFBB00> x</color>\"",
       {{"<br><color=red> New Game + </color>", "<color=#FFBB00> x</color>"}}},
  };
  for (const auto& [text, rows] : cases) {
    CsvParse csv = parseCsv(text);
    EXPECT_EQ(csv.rows, rows) << text;
    EXPECT_TRUE(csv.problems.empty()) << text;
  }
}

TEST(CsvParser, DamageLosesOnlyWhatItMust) {
  // The quote before "never closed" swallows the rest of the text, so that record and the "e,f"
  // after it are lost, while the two records before it are kept.
  CsvParse open = parseCsv("a,b\n\"fine\nstill fine\",c\n\"never closed,d\ne,f");
  EXPECT_EQ(open.rows, (Rows{{"a", "b"}, {"fine\nstill fine", "c"}}));
  ASSERT_EQ(open.problems.size(), 1u);
  EXPECT_NE(open.problems[0].find("line 4"), std::string::npos) << open.problems[0];

  // Text after a closing quote is joined to the field, so "ab" and cd give abcd. The row is kept,
  // but the parser still reports one problem.
  CsvParse trailing = parseCsv("\"ab\"cd,e");
  EXPECT_EQ(trailing.rows, (Rows{{"abcd", "e"}}));
  EXPECT_EQ(trailing.problems.size(), 1u);
}

// Sets an environment variable for one test and puts it back.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const char* value) : name_(name) {
    // The old value is copied into a string before the variable changes, because the pointer from
    // getenv may not survive setenv or unsetenv.
    if (const char* old = std::getenv(name)) old_ = old;
    value ? setenv(name, value, 1) : unsetenv(name);
  }
  // A variable that was unset before is unset again rather than set to an empty string.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  // Only the pointer is kept, so the name must outlive this object; the tests pass string
  // literals.
  const char* name_;
  std::optional<std::string> old_;
};

class LocalisationTest : public ::testing::Test {
 protected:
  LocalisationTest() {
    std::filesystem::create_directories(dir.file("translations"));
    // The gaps in this table drive the fallback tests: the second term has no English or
    // Portuguese text, and the third has English only.
    write("translations/A.csv",
          "Term,en,de,pt-PT\n"
          "Claim Reward!,Claim Reward!,Belohnung abholen!,Receber prémio!\n"
          "\"Hello, <br>world\",,\"Hallo, <br>Welt\",\n"
          "Typo Term,Fixed Term,,\n");
    write("translations/B.csv", "Term,fr\nClaim Reward!,Récupère ta récompense !\n");
  }
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before a test reads it.
  void write(const std::string& relative, const std::string& text) { std::ofstream(dir.file(relative)) << text; }
  CsvLocalisation& attach(const std::string& language = "") {
    // emplace destroys the previous object, so a call to attach() stands for a new run of the
    // game. The bench stays, and with it the stored preferences.
    loc.emplace(language);
    loc->attach(bench.context());
    return *loc;
  }

  // Members are built in this order: the locale variables are cleared first, then the folder
  // exists before the bench takes its path. loc comes last and is destroyed first, while the bench
  // it was attached to still exists.
  ScopedEnv lcAll{"LC_ALL", nullptr}, lcMessages{"LC_MESSAGES", nullptr}, lang{"LANG", nullptr};
  testkit::TempDir dir;
  testkit::ServiceBench bench{dir.path()};
  std::optional<CsvLocalisation> loc;
};

TEST_F(LocalisationTest, TranslatesWithFallbacks) {
  CsvLocalisation& l = attach("de_DE.UTF-8");
  // The encoding is dropped, the underscore becomes a hyphen and the case is lowered. The region
  // stays in the name although the table only has a "de" column.
  EXPECT_EQ(l.language(), "de-de");
  EXPECT_EQ(l.translate("Claim Reward!"), "Belohnung abholen!");  // base language column
  EXPECT_EQ(l.translate("Hello, <br>world"), "Hallo, <br>Welt");
  EXPECT_EQ(l.translate("Typo Term"), "Fixed Term");  // not in German: English
  EXPECT_EQ(l.translate("Not In Any Table"), "Not In Any Table");
  EXPECT_EQ(l.languages(), (std::vector<std::string>{"de", "en", "fr", "pt-pt"}));
}

TEST_F(LocalisationTest, LanguageComesFromChoiceThenSettingThenLocale) {
  {
    // These guards pile up inside the block, each outranking the one before: LANG, then
    // LC_MESSAGES, then LC_ALL. Leaving the block unsets all three again.
    ScopedEnv french{"LANG", "fr_FR.UTF-8"};
    EXPECT_EQ(attach().translate("Claim Reward!"), "Récupère ta récompense !");
    ScopedEnv messages{"LC_MESSAGES", "de_AT.UTF-8"};  // wins over LANG
    EXPECT_EQ(attach().language(), "de-at");
    ScopedEnv c{"LC_ALL", "C"};  // names no language
    EXPECT_EQ(attach().language(), "en");
  }
  EXPECT_EQ(attach("pt_BR").translate("Claim Reward!"), "Receber prémio!");  // a sibling of the same language
  EXPECT_EQ(attach("ja").translate("Typo Term"), "Fixed Term");  // no Japanese: English

  attach().setLanguage("fr");
  EXPECT_EQ(bench.prefs->getString(CsvLocalisation::kLanguageKey), "fr");
  ScopedEnv german{"LANG", "de_DE.UTF-8"};
  EXPECT_EQ(attach().language(), "fr");     // the stored setting beats the locale
  EXPECT_EQ(attach("de").language(), "de");  // a choice for this run beats the setting
}

TEST_F(LocalisationTest, BrokenTableKeepsWhatReads) {
  write("translations/C.csv", "Term,es\nReward!,¡Recompensa!\n\"Broken,never closed\n");
  // The capture must exist before attach(), or a message logged while the tables load would be
  // missed.
  log::LogCapture capture;
  CsvLocalisation& l = attach("es");
  EXPECT_EQ(l.translate("Reward!"), "¡Recompensa!");
  EXPECT_TRUE(capture.contains("translations/C.csv: line 3"));
  EXPECT_EQ(l.translate("Claim Reward!"), "Claim Reward!");
}

TEST(ShippedTranslations, ReadCleanlyAndTranslate) {
  testkit::ServiceBench bench;
  log::LogCapture capture;
  CsvLocalisation loc("de");
  loc.attach(bench.context());
  EXPECT_EQ(capture.count("localisation:"), 0u);
  EXPECT_EQ(loc.translate("Defeat The Enemies!"), "Besiege die Gegner!");
  for (const char* code : {"en", "de", "fr", "es"}) {
    loc.setLanguage(code);
    // Only empty text fails here; a fallback to English or to the term itself counts as an answer.
    for (const char* term : {"Mission :", "Next Reward In", "Claim Reward!", "Reward!", "Watch 3 Ads"}) {
      EXPECT_FALSE(loc.translate(term).empty()) << code << " " << term;
    }
  }
}

}  // namespace
}  // namespace tarvolo
