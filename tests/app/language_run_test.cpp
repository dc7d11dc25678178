// The language of a run from the command line: headless runs choose it as a
// window does (--lang, then the stored choice, then the locale), so pictures
// of every language can be taken without a display.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(LanguageRun, HeadlessRunsTakeTheLanguageFromTheFlagThenTheLocale) {
  testkit::TempDir dir;
  struct Case {
    const char* what;
    const char* environment;
    const char* flags;
    const char* logged;
  };
  const Case cases[] = {
      {"flag", "LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "--lang fr", "Texts shown in 'fr'"},
      {"flag beats locale", "LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8", "--lang de_DE", "Texts shown in 'de-de'"},
      {"locale", "LC_ALL= LC_MESSAGES= LANG=es_ES.UTF-8", "", "Texts shown in 'es-es'"},
      {"neither", "LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "", "Texts shown in 'en'"},
      {"unknown language", "LC_ALL= LC_MESSAGES= LANG=C.UTF-8", "--lang xx", "no texts in 'xx'; shown from 'en'"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string log = dir.file("run" + std::to_string(++n) + ".log");
    testkit::ProgramRun run = testkit::runProgram(std::string("env ") + c.environment + " " + TARVOLO_BINARY +
                                                  " --headless --frames 2 " + c.flags + " --prefs " +
                                                  dir.file("prefs" + std::to_string(n) + ".sqlite") + " --log " + log);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(readFile(log).find(c.logged), std::string::npos) << readFile(log);
  }
}

}  // namespace
}  // namespace tarvolo
