// Which clip every sound operation plays, element by element and volume by
// volume. The clip lists are refilled with distinct clips of the game, each
// read back as a marker ("A7" is element 7 of the effects, "P3" element 3 of
// the phrases), so a wrong index in the code's table shows as the wrong marker.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// One possible outcome: a marker clip at a volume; "" plays nothing.
struct Played {
  std::string clip;
  float volume;
  // std::set needs this order. The volume takes part in it, so the right clip at a wrong volume is
  // a different outcome.
  bool operator<(const Played& o) const { return std::tie(clip, volume) < std::tie(o.clip, o.volume); }
  // Volumes compare exactly, without tolerance: the tables must hold the same float that the audio
  // reports.
  bool operator==(const Played& o) const = default;
};
struct SoundRow {
  const char* operation;
  // The complete set of what the operation may play. The tests compare for equality, so an outcome
  // that never turns up fails just as an unexpected one does.
  std::set<Played> outcomes;
};


Played A(int i, float v) { return {fmt::format("A{}", i), v}; }
Played P(int i) { return {fmt::format("P{}", i), 1}; }
// Volume 0 is part of the value: the tables and outcomes() both use this constant, so silence
// compares equal.
const Played kNone{"", 0};

// Expands a random choice at one volume, with a negative index for silence: all({12, 13, -1},
// 0.6f) is A12 at 0.6, A13 at 0.6 and kNone. A choice with mixed volumes, such as
// findTheOrbReveal, is written out instead.
std::set<Played> all(std::initializer_list<int> indices, float v) {
  std::set<Played> s;
  for (int i : indices) s.insert(i < 0 ? kNone : A(i, v));
  return s;
}

const std::vector<SoundRow>& effectRows() {
  // The names are passed to callOperation, so each must be one the component answers to; otherwise
  // the EXPECT_TRUE in outcomes() fails.
  static const std::vector<SoundRow> rows = {
      {"flip", {A(3, 1)}}, {"footStepA", {A(4, 1)}}, {"footStepB", {A(5, 1)}}, {"hitGround", {A(6, 1)}},
      {"jumpHigh", {A(7, 1)}}, {"stoneImpact", {A(10, 0.6f)}}, {"waterSpash", {A(11, 1)}},
      {"WoodHit", all({12, 13, -1}, 0.6f)}, {"OnAction", all({14, 15, 16, 3, 27, 28, 29, 30}, 1)},
      {"getStar", {A(17, 0.3f)}}, {"getOrb", {A(18, 1)}}, {"bounce", {A(19, 1)}},
      {"hurt", all({20, 21, 31, 32, 33, 34}, 1)}, {"glassImpact", {A(22, 1)}}, {"explosion", {A(23, 1)}},
      {"killEnemy", {A(24, 1)}}, {"poofCloudDisappear", {A(26, 0.7f)}}, {"getCalendarReward", {A(36, 0.7f)}},
      {"openShop", {A(37, 0.7f)}}, {"claimAchievement", {A(38, 0.7f)}}, {"buttonPress", {A(39, 0.7f)}},
      {"tapButton", {A(39, 0.7f)}}, {"bubblePop", all({40, 41, 42}, 0.6f)}, {"bubblePopLoud", {A(40, 1)}},
      {"getRingError", {A(46, 0.9f)}}, {"getGoal", {A(47, 0.9f)}}, {"win", all({1, 48, 49}, 1)},
      {"findTheOrbReveal", {A(0, 0.6f), A(52, 1), A(53, 1), A(54, 1)}}, {"victoryScreenNext", {A(55, 1)}},
      {"ninjaLineStretch", {A(56, 1)}}, {"rubber", {A(56, 1)}}, {"boulderHit", {A(57, 1)}},
      {"spikeImpact", {A(58, 0.8f)}}, {"enterBarrel", {A(59, 0.8f)}}, {"shootFromBarrel", {A(60, 0.8f)}},
      {"gravUpSfx", {A(61, 1)}}, {"gravDwnSfx", {A(62, 1)}}, {"askGoToShop", {A(63, 1)}},
      {"skipIntroBtn", {A(64, 1)}}, {"breakSpikeBall", {A(65, 1)}}, {"groundSlam", {A(66, 1)}},
      {"selectSkill", {A(67, 1)}}, {"learnSkill", {A(68, 1)}}, {"tabSelect", {A(69, 1)}},
      {"openAbilitiesPage", {A(70, 1)}}, {"chooseNinja", {A(71, 1)}}, {"onFireStart", {A(72, 1)}},
      {"onFireExplosion", {A(73, 1)}}, {"prayerHeavenly", {A(74, 1)}}, {"samStoneBreak", {A(75, 1)}},
      {"cyberDashBHole", {A(76, 1)}}, {"ninjaTabSelect", {A(77, 1)}},
      {"winLevelThreeStar", {P(0), P(3), P(6), P(7)}}, {"winLevelTwoStar", {P(2), P(4), P(5)}},
      {"winLevelOneStar", {P(1), P(8), P(9)}}, {"failLevel", {P(10), P(11), P(12)}},
      {"throwPlayer", {kNone}}, {"defeatEnemyReveal", {kNone}}, {"getTheScoreReveal", {kNone}},
      {"reachDistanceReveal", {kNone}}, {"getRingsReveal", {kNone}},
  };
  return rows;
}

// The level select's own player: immediate sounds at their volume, delayed
// ones after 0.15 s at 0.7.
const std::vector<SoundRow>& levelSelectRows() {
  // Indices here count in this player's own 18-element list, so A0 is a different sound from A0 in
  // effectRows.
  static const std::vector<SoundRow> rows = {
      {"NinjaPoofIntoLevel", {A(0, 1)}}, {"startLevelVoices", all({1, 2, 3, 4, -1}, 0.7f)},
      {"levelIntroWoosh", {A(5, 0.3f)}}, {"noMoreLives", {A(6, 0.7f)}}, {"clickShopSfx", {A(7, 0.7f)}},
      {"clickAchievementsSfx", {A(8, 0.7f)}}, {"clickNews_Sfx", {A(9, 0.7f)}}, {"clickCalendar_Sfx", {A(10, 0.7f)}},
      {"clickAnyButton", {A(11, 0.5f)}}, {"tapButton", {A(12, 0.7f)}}, {"openLevelScroll", {A(13, 0.7f)}},
      {"getReward", {A(14, 0.7f)}}, {"noGoldToTravel", {A(15, 0.7f)}}, {"purchaseNewWorld", {A(16, 0.7f)}},
      {"clickLevelButton", {A(17, 1)}},
  };
  return rows;
}

struct SoundTable : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  NullAudio& audio = *NullAudio::of(engine->audio());
  std::map<std::string, std::string> markerOf;  // clip name -> marker
  // Runs on across calls of markers(), so no two lists share a clip. With 78 effects and 13
  // phrases, the phrases take names 78 to 90 and the game must have at least 91 clips.
  size_t nextClip = 0;

  // `count` distinct clips of the game, read back as prefix + index.
  std::vector<AudioClipRef> markers(const char* prefix, int count) {
    const std::vector<std::string> names = engine->audio().clips().names();
    std::vector<AudioClipRef> out;
    for (int i = 0; i < count; ++i) {
      EXPECT_LT(nextClip, names.size()) << "the game has fewer clips than the lists need";
      // EXPECT_LT does not stop the function, so this break is what prevents reading past the end
      // of the names.
      if (nextClip >= names.size()) break;
      const std::string& clip = names[nextClip++];
      markerOf[clip] = fmt::format("{}{}", prefix, i);
      out.push_back({clip});
    }
    return out;
  }

  // The game's sound manager, its effects list refilled with marker clips.
  SoundManager* soundManagerWithMarkedEffects() {
    GameObject* proto = engine->findTemplate("PersistentSoundManager");
    if (!proto) return nullptr;
    auto* sound = engine->instantiate(*proto)->getComponent<SoundManager>();
    // The manager's first frame runs with the template's own list; the markers replace it
    // afterwards.
    engine->step(testkit::kFrame);
    // Indices 0 to 77, the highest that effectRows names.
    sound->audioList = markers("A", 78);
    return sound;
  }

  // Calls the operation by name many times (the random choices are drawn
  // from the seeded generator) and gathers what each call played.
  std::set<Played> outcomes(Component& player, const std::string& operation) {
    std::set<Played> seen;
    // Enough calls for each random outcome to turn up. The widest row has eight; were they equally
    // likely, a given one would be missed with a chance of (7/8)^120, about one in ten million.
    for (int call = 0; call < 120; ++call) {
      audio.clearEvents();
      EXPECT_TRUE(player.callOperation(operation)) << operation;
      // The wait also keeps a delayed sound from being counted for the next call.
      engine->runFrames(12);  // past the delayed sounds' 0.15 s
      size_t plays = 0;
      for (const AudioEvent& e : audio.events()) {
        if (e.kind != AudioEvent::Kind::PlayOneShot) continue;
        auto marker = markerOf.find(e.clip);
        // A clip outside the marked lists keeps its name behind "unlisted", which matches no row
        // and shows in the failure text.
        seen.insert({marker == markerOf.end() ? "unlisted " + e.clip : marker->second, e.volume});
        ++plays;
      }
      EXPECT_LE(plays, 1u) << operation << " plays one clip a call";
      // Silence must be entered as an outcome of its own, or a row containing kNone could never
      // match.
      if (plays == 0) seen.insert(kNone);
    }
    return seen;
  }
};

std::string describe(const std::set<Played>& s) {
  std::string out;
  for (const Played& p : s) out += (p.clip.empty() ? std::string("none") : p.clip) + "@" + std::to_string(p.volume) + " ";
  return out;
}

TEST_F(SoundTable, EveryEffectOfTheSoundManagerPlaysItsClip) {
  SoundManager* sound = soundManagerWithMarkedEffects();
  ASSERT_NE(sound, nullptr);
  sound->phraseList = markers("P", 13);
  for (const SoundRow& row : effectRows()) {
    const std::set<Played> seen = outcomes(*sound, row.operation);
    EXPECT_EQ(seen, row.outcomes) << row.operation << " played " << describe(seen);
  }
}

TEST_F(SoundTable, RingsAndCoinsPlayTheirElement) {
  SoundManager* sound = soundManagerWithMarkedEffects();
  ASSERT_NE(sound, nullptr);
  sound->coinSoundList = markers("C", 5);
  struct Case { int ring; std::vector<std::string> clips; float volume; };
  // Rings count from 1, so ring n plays element 42 + n: ring 2 gives A44. Numbers outside 1 to 3
  // play nothing.
  for (const Case& c : {Case{1, {"A43"}, 0.9f}, Case{2, {"A44"}, 0.9f}, Case{3, {"A45"}, 0.9f},
                        Case{0, {}, 0}, Case{4, {}, 0}}) {
    audio.clearEvents();
    sound->getRing(c.ring);
    std::vector<std::string> played;
    // A clip without a marker yields an empty string here, which differs from the expected marker.
    for (const std::string& clip : audio.playedClips()) played.push_back(markerOf[clip]);
    EXPECT_EQ(played, c.clips) << "ring " << c.ring;
    if (!c.clips.empty()) {
      EXPECT_FLOAT_EQ(audio.last(AudioEvent::Kind::PlayOneShot)->volume, c.volume);
    }
  }
  audio.clearEvents();
  // Coins count from 0, unlike rings: 3 is element 3 of the list.
  sound->playCoinSound(3);
  // Must stop the test on failure, because the next line reads element 0.
  ASSERT_EQ(audio.playedClips().size(), 1u);
  EXPECT_EQ(markerOf[audio.playedClips()[0]], "C3");
}

TEST_F(SoundTable, EverySoundOfTheLevelSelectPlaysItsClip) {
  auto* sound = engine->createObject("LevelInfoCanvas")->addComponent<SoundManagerLvSelect>();
  // This player is built by hand instead of from a template, so its audio source and clips are
  // assigned before its first frame runs.
  sound->soundEffect = sound->gameObject().addComponent<AudioSource>();
  sound->audioList = markers("A", 18);
  engine->step(testkit::kFrame);
  for (const SoundRow& row : levelSelectRows()) {
    const std::set<Played> seen = outcomes(*sound, row.operation);
    EXPECT_EQ(seen, row.outcomes) << row.operation << " played " << describe(seen);
  }
}

}  // namespace
}  // namespace tarvolo
