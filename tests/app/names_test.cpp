// The game's vocabulary: every name the data files and the calls by name use
// is registered or listed as still to come, and the list of names to come
// holds only names nothing registers yet.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/NameCheck.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// The checkout this test was built from (its own path is absolute).
fs::path checkoutRoot() { return fs::path(__FILE__).parent_path().parent_path().parent_path(); }

// Returns the whole file as one string. A file that cannot be opened gives an empty string, which
// the JSON parser then rejects with an exception.
std::string readText(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Walks root with its subfolders and returns the files whose extension matches exactly, dot
// included. A missing root throws, so a wrong path fails the test rather than passing with nothing
// read.
std::vector<fs::path> vocabularyFiles(const fs::path& root, std::initializer_list<const char*> extensions) {
  std::vector<fs::path> out;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    for (const char* ext : extensions) {
      if (entry.path().extension() == ext) out.push_back(entry.path());
    }
  }
  // Directory order is unspecified; sorting keeps the order of the reported failures the same from
  // run to run.
  std::sort(out.begin(), out.end());
  return out;
}

// Matches part of a message, so a test can check the telling words without fixing the full
// wording.
bool anyMentions(const std::vector<std::string>& problems, const std::string& text) {
  return std::any_of(problems.begin(), problems.end(), [&](const std::string& p) { return p.find(text) != std::string::npos; });
}

// Gathers the names used in the asset files and in the C++ sources into one list, then reports
// each one that does not resolve.
TEST(GameNames, EveryNameInTheDataAndInCallsByNameResolves) {
  std::vector<NameUse> uses;
  for (const char* folder : {"scenes", "templates", "anim"}) {
    for (const fs::path& file : vocabularyFiles(checkoutRoot() / "assets" / folder, {".json"})) {
      collectDataNames(nlohmann::json::parse(readText(file)), fs::relative(file, checkoutRoot()).string(), uses);
    }
  }
  // Remembers where the data's names end, so the check below can tell that the sources added some.
  const size_t dataUses = uses.size();
  for (const fs::path& file : vocabularyFiles(checkoutRoot() / "src", {".h", ".cpp"})) {
    collectSourceNames(readText(file), fs::relative(file, checkoutRoot()).string(), uses);
  }
  // The walk reaches what it must: buttons, animation events, tags, calls.
  auto used = [&](NameKind kind, const std::string& component, const std::string& name) {
    return std::any_of(uses.begin(), uses.end(),
                       [&](const NameUse& u) { return u.kind == kind && u.component == component && u.name == name; });
  };
  // These known names guard against a collector that finds nothing: an empty list would have no
  // unresolved names and the test would pass.
  EXPECT_TRUE(used(NameKind::Operation, "UIManager", "RestartGame"));
  EXPECT_TRUE(used(NameKind::Operation, "ComboAnimationHelper", "calculateComboTotal"));
  EXPECT_TRUE(used(NameKind::Field, "BouncePad", "shakeAmount") || used(NameKind::Component, "", "BouncePad"));
  EXPECT_TRUE(used(NameKind::Tag, "", "OutOfMap"));
  EXPECT_GT(uses.size(), dataUses) << "the sources' calls by name were read";
  EXPECT_TRUE(used(NameKind::Component, "", "NoChildRotate")) << "a name only the sources call";

  // One failure per problem, so a single run lists them all.
  for (const std::string& problem : unresolvedNames(uses)) ADD_FAILURE() << problem;
}

// Runs the check on the game's own list, which must give no problem, then on a made-up list to
// show that the check can find one.
TEST(GameNames, TheNamesToComeAreNotRegisteredYet) {
  for (const std::string& problem : namesNowRegistered()) ADD_FAILURE() << problem;
  // A listed name that a component now provides is reported.
  const NameToCome built[] = {{"Skull", "", "a test"}, {"Skull", "throwBall", "a test"}, {"Skull", "isAlive", "a test"},
                              {"Skull", "notThere", "a test"}, {"NotBuiltYet", "", "a test"}};
  // Three of the five entries are stale: the Skull component, its throwBall and its isAlive.
  // Skull.notThere and NotBuiltYet are not registered, so they may stay on the list.
  const auto stale = namesNowRegistered(built);
  EXPECT_EQ(stale.size(), 3u);
  EXPECT_TRUE(anyMentions(stale, "'Skull.throwBall' is registered now"));
  EXPECT_FALSE(anyMentions(stale, "notThere"));
  EXPECT_FALSE(anyMentions(stale, "NotBuiltYet"));
}

TEST(GameNames, MisspelledNamesInAScenesDataAreCaught) {
  const auto scene = nlohmann::json::parse(R"({"version": 1, "objects": [
    {"name": "Pad", "tag": "Bounce", "components": [{"type": "BouncePad", "shakeAmount": 0.1}]},
    {"name": "Restart", "components": [{"type": "Button", "onClick": [{"operation": "UIManager.RestartGaem"}]}]},
    {"name": "Typo", "tag": "Boucne", "components": [{"type": "BouncePda"}, {"type": "BouncePad", "shakeAmuont": 1}],
     "children": [{"name": "Inner", "components": [{"type": "UIManager"}]}]}
  ]})");
  std::vector<NameUse> uses;
  collectDataNames(scene, "scenes/Typos.json", uses);
  const auto problems = unresolvedNames(uses);
  // Four planted mistakes: an operation, a tag, a component and a field. The exact count also
  // shows that the correct names beside them, and the nested child's, raise no problem.
  EXPECT_EQ(problems.size(), 4u);
  EXPECT_TRUE(anyMentions(problems, "scenes/Typos.json, object 'Restart': operation 'UIManager.RestartGaem'"));
  EXPECT_TRUE(anyMentions(problems, "object 'Typo': tag 'Boucne'"));
  EXPECT_TRUE(anyMentions(problems, "component 'BouncePda'"));
  EXPECT_TRUE(anyMentions(problems, "field 'BouncePad.shakeAmuont'"));

  const auto animation = nlohmann::json::parse(R"({"clips": {"a": {"length": 1, "events": [
    {"time": 0.3, "call": "ComboAnimationHelper.calculateComboTotal"}, {"time": 0.5, "call": "ComboAnimationHelper.calcTotal"}]}}})");
  std::vector<NameUse> events;
  collectDataNames(animation, "anim/Typos.json", events);
  const auto eventProblems = unresolvedNames(events);
  // Only the second event is misspelled, so the first must not be reported.
  ASSERT_EQ(eventProblems.size(), 1u);
  EXPECT_TRUE(anyMentions(eventProblems, "operation 'ComboAnimationHelper.calcTotal'"));
}

// Passes each snippet alone through the collector and the check. The cases cover component
// lookups, referenced objects, operations, messages and tags, with wrong spellings among the right
// ones.
TEST(GameNames, MisspelledNamesInCallsByNameAreCaught) {
  struct Case { const char* code; bool resolves; };
  const Case cases[] = {
      {R"(bubble.findComponent("PipeBubble"))", true},
      {R"(bubble.findComponent("PipeBubbel"))", false},
      {R"(o->addComponent("BouncePad"))", true},
      {R"(pipe->referencedObject("bubbleBreakParticles"))", true},
      {R"(pipe->referencedObject("bubbleBrakeParticles"))", false},
      {R"(c->callOperation("throwBall"))", true},
      {R"(c->invokeOperation("setArrowDirection", {std::int64_t{1}}))", true},
      {R"(c->invokeOperation("setArowDirection", {}))", false},
      {R"(skip->sendMessage("Button.click"))", true},
      {R"(skip->sendMessage("Button.clik"))", false},
      {R"(o.compareTag("Ground"))", true},
      {R"(engine().findWithTag("Grund"))", false},
  };
  for (const Case& c : cases) {
    std::vector<NameUse> uses;
    collectSourceNames(c.code, "src/x.cpp", uses);
    // Without this count, a call the collector overlooked would leave the list empty and pass for
    // resolved.
    ASSERT_EQ(uses.size(), 1u) << c.code;
    EXPECT_EQ(unresolvedNames(uses).empty(), c.resolves) << c.code;
  }
  std::vector<NameUse> uses;
  // The call stands on the third line of the text, after a blank one, so the message must say 3.
  collectSourceNames("int a;\n\nif (Component* p = o.findComponent(\"PipeBubbel\")) {}", "src/ninja/X.cpp", uses);
  const auto problems = unresolvedNames(uses);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "src/ninja/X.cpp:3: findComponent: component 'PipeBubbel' is neither registered nor listed in namesToCome()");
}

}  // namespace
}  // namespace tarvolo
