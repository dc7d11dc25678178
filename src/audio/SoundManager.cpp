/*
 * Plays the game's sounds and music through three components. SoundManager is a single instance
 * kept across scenes: named effects go through a table to a clip index and then to the effect
 * source, while music tracks are swapped on a second source and faded by routines.
 * SoundManagerLvSelect plays fixed elements of its own clip list, at once or after a short delay.
 * levelSelectMusic only asks the shared SoundManager to start or fade the music, so that manager
 * must have claimed its place in awake first.
 */
#include "audio/SoundManager.h"

#include <map>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

// One outcome of an effect: element `index` of a list at a volume; index -1
// plays nothing. An effect with several outcomes picks one uniformly.
struct Outcome {
  int list;  // 0 effects, 1 phrases
  int index;
  float volume;
};
using Effect = std::vector<Outcome>;

// Makes an effect from positions in audioList, all at the same volume; each index is one equally
// likely outcome.
Effect a(std::initializer_list<int> indices, float volume) {
  Effect e;
  for (int i : indices) e.push_back({0, i, volume});
  return e;
}
// Does the same for phraseList, at full volume.
Effect p(std::initializer_list<int> indices) {
  Effect e;
  for (int i : indices) e.push_back({1, i, 1});
  return e;
}

// Maps an operation's name to its outcomes. The numbers are positions in the lists, so reordering
// a list changes which sounds play. A -1 takes a share of the draw: "WoodHit" with {12, 13, -1} is
// silent one time in three. A key must match its method's name exactly, because playEffect ignores
// an unknown name without a warning.
const std::map<std::string, Effect>& effectTable() {
  static const std::map<std::string, Effect> table = {
      {"flip", a({3}, 1)}, {"footStepA", a({4}, 1)}, {"footStepB", a({5}, 1)}, {"hitGround", a({6}, 1)},
      {"jumpHigh", a({7}, 1)}, {"stoneImpact", a({10}, 0.6f)}, {"waterSpash", a({11}, 1)},
      {"WoodHit", a({12, 13, -1}, 0.6f)}, {"OnAction", a({14, 15, 16, 3, 27, 28, 29, 30}, 1)},
      {"getStar", a({17}, 0.3f)}, {"getOrb", a({18}, 1)}, {"bounce", a({19}, 1)},
      {"hurt", a({20, 21, 31, 32, 33, 34}, 1)}, {"glassImpact", a({22}, 1)}, {"explosion", a({23}, 1)},
      {"killEnemy", a({24}, 1)}, {"poofCloudDisappear", a({26}, 0.7f)}, {"getCalendarReward", a({36}, 0.7f)},
      {"openShop", a({37}, 0.7f)}, {"claimAchievement", a({38}, 0.7f)}, {"buttonPress", a({39}, 0.7f)},
      {"tapButton", a({39}, 0.7f)}, {"bubblePop", a({40, 41, 42}, 0.6f)}, {"bubblePopLoud", a({40}, 1)},
      {"getRingError", a({46}, 0.9f)}, {"getGoal", a({47}, 0.9f)}, {"win", a({1, 48, 49}, 1)},
      {"findTheOrbReveal", Effect{{0, 0, 0.6f}, {0, 52, 1}, {0, 53, 1}, {0, 54, 1}}},
      {"victoryScreenNext", a({55}, 1)}, {"ninjaLineStretch", a({56}, 1)}, {"rubber", a({56}, 1)},
      {"boulderHit", a({57}, 1)}, {"spikeImpact", a({58}, 0.8f)}, {"enterBarrel", a({59}, 0.8f)},
      {"shootFromBarrel", a({60}, 0.8f)}, {"gravUpSfx", a({61}, 1)}, {"gravDwnSfx", a({62}, 1)},
      {"askGoToShop", a({63}, 1)}, {"skipIntroBtn", a({64}, 1)}, {"breakSpikeBall", a({65}, 1)},
      {"groundSlam", a({66}, 1)}, {"selectSkill", a({67}, 1)}, {"learnSkill", a({68}, 1)},
      {"tabSelect", a({69}, 1)}, {"openAbilitiesPage", a({70}, 1)}, {"chooseNinja", a({71}, 1)},
      {"onFireStart", a({72}, 1)}, {"onFireExplosion", a({73}, 1)}, {"prayerHeavenly", a({74}, 1)},
      {"samStoneBreak", a({75}, 1)}, {"cyberDashBHole", a({76}, 1)}, {"ninjaTabSelect", a({77}, 1)},
      {"winLevelThreeStar", p({0, 3, 6, 7})}, {"winLevelTwoStar", p({2, 4, 5})}, {"winLevelOneStar", p({1, 8, 9})},
      {"failLevel", p({10, 11, 12})},
      // Announced moments that have no sound of their own.
      {"throwPlayer", {}}, {"defeatEnemyReveal", {}}, {"getTheScoreReveal", {}}, {"reachDistanceReveal", {}},
      {"getRingsReveal", {}},
  };
  return table;
}

// 0 switches a source on, 1 off; any other stored value leaves it as it is.
void applySwitch(AudioSource* source, int value) {
  // The callers pass a reference's raw pointer, which is null when no source is set.
  if (!source) return;
  if (value == 0) source->setEnabled(true);
  else if (value == 1) source->setEnabled(false);
}

}  // namespace

// ------------------------------------------------------------------ SoundManager

SoundManager* SoundManager::Instance(const Engine& engine) { return engine.instances().get<SoundManager>(); }

// Prefers the manager on the object with this name and falls back to the claimed instance when the
// object or its component is missing.
SoundManager* SoundManager::find(const Engine& engine) {
  if (GameObject* o = engine.find("PersistentSoundManager")) {
    if (auto* s = o->getComponent<SoundManager>()) return s;
  }
  return Instance(engine);
}

void SoundManager::awake() {
  // The first manager to claim the place keeps it. A later one, for example from a scene loaded
  // again, marks itself before asking to be destroyed, so that its start() leaves the switches
  // alone if it still runs.
  if (!engine().instances().claim(*this)) {
    duplicate_ = true;
    engine().destroy(&gameObject());  // sounds keep playing through the first one
    return;
  }
  engine().dontDestroyOnLoad(&gameObject());
}

void SoundManager::start() {
  if (duplicate_) return;
  TurnOffMusic();
  TurnOffSound();
}

void SoundManager::onDestroy() { engine().instances().release(*this); }

// Despite the name this works both ways: it applies the stored setting, so a stored 0 turns the
// source back on. Call it again after the setting changes.
void SoundManager::TurnOffSound() { applySwitch(soundEffect.get(), prefs().getInt(keys::SoundOnOff)); }
void SoundManager::TurnOffMusic() { applySwitch(musicPlaying.get(), prefs().getInt(keys::MusicOnOff)); }
void SoundManager::SoundCheck() {
  TurnOffSound();
  TurnOffMusic();
}

// Reads 0 without a source, so the fades test the source itself as well; otherwise a fade in would
// never reach its maximum.
float SoundManager::musicVolume() const { return musicPlaying ? musicPlaying->currentVolume() : 0; }

void SoundManager::setMusicVolume(float v) {
  if (musicPlaying) musicPlaying->setVolume(v);
}

// Raises the volume by 0.1 after each wait of fadeTimeStep seconds until it reaches
// maxMusicVolume. From 0 to a maximum of 0.5 with a step of 0.2 s, that is about five steps, or
// one second. The source is tested on every round because it may go away during a wait.
Routine SoundManager::musicFadeIn(float fadeTimeStep) {
  for (;;) {
    if (!musicPlaying || musicVolume() >= maxMusicVolume) co_return;
    co_await wait(fadeTimeStep);
    setMusicVolume(musicVolume() + 0.1f);
  }
}

// The mirror of the fade in: 0.1 less after each wait, ending at 0. It lowers the volume only and
// does not stop the track.
Routine SoundManager::musicFadeOut(float fadeTimeStep) {
  for (;;) {
    if (!musicPlaying || musicVolume() <= 0) co_return;
    co_await wait(fadeTimeStep);
    setMusicVolume(musicVolume() - 0.1f);
  }
}

// From full volume 1 this takes about ten steps, roughly one second.
void SoundManager::startMusicFadeOut() { startRoutine(musicFadeOut(0.1f)); }

// Returns the clip at an index of the chosen list, or null when there is nothing to play. An index
// outside the list is logged under the list's name; an empty entry inside it gives null without a
// warning. The pointer refers into the list itself, so use it before the list can change.
const AudioClipRef* SoundManager::clipAt(List list, int index) const {
  const std::vector<AudioClipRef>* clips = nullptr;
  const char* name = "";
  switch (list) {
    case List::Audio: clips = &audioList; name = "audioList"; break;
    case List::Phrase: clips = &phraseList; name = "phraseList"; break;
    case List::Music: clips = &musicList; name = "musicList"; break;
    case List::Coin: clips = &coinSoundList; name = "coinSoundList"; break;
  }
  if (index < 0 || static_cast<size_t>(index) >= clips->size()) {
    log::warn("Sound manager: {} has no element {} (it holds {}); nothing played", name, index, clips->size());
    return nullptr;
  }
  const AudioClipRef& clip = (*clips)[static_cast<size_t>(index)];
  return clip.empty() ? nullptr : &clip;
}

void SoundManager::playFrom(List list, int index, float volume) {
  if (!soundEffect) return;
  if (const AudioClipRef* clip = clipAt(list, index)) soundEffect->playOneShot(clip->name, volume);
}

// Looks up the effect by name, draws one outcome and plays it. Unknown names and effects with no
// outcomes return before the draw.
void SoundManager::playEffect(const char* operation) {
  const auto& table = effectTable();
  auto it = table.find(operation);
  if (it == table.end() || it->second.empty()) return;
  const Effect& outcomes = it->second;
  // The upper bound is exclusive, so every outcome can be drawn and no index passes the end. The
  // draw uses the engine's random numbers and comes before the check for a source, so a missing
  // source does not alter the sequence of draws.
  const Outcome& o = outcomes[static_cast<size_t>(engine().random().range(0, static_cast<int>(outcomes.size())))];
  // Must come before playFrom, since clipAt would log -1 as a missing element.
  if (o.index < 0) return;  // this outcome is silence
  playFrom(o.list == 0 ? List::Audio : List::Phrase, o.index, o.volume);
}

// Defines one method for each name in the list, passing its own name as text: an entry X becomes
// SoundManager::X() calling playEffect("X"). A new effect therefore needs both a list entry and a
// table row.
#define TARVOLO_DEFINE_EFFECT(name) \
  void SoundManager::name() { playEffect(#name); }
TARVOLO_SOUND_EFFECTS(TARVOLO_DEFINE_EFFECT)
#undef TARVOLO_DEFINE_EFFECT

void SoundManager::getRing(int ringNum) {
  // Rings 1 to 3 map to elements 43 to 45; other numbers play nothing. Element 46 is the sound of
  // getRingError, so the upper limit matters.
  if (ringNum >= 1 && ringNum <= 3) playFrom(List::Audio, 42 + ringNum, 0.9f);
}

void SoundManager::playCoinSound(int coinIndex) { playFrom(List::Coin, coinIndex, 1); }

// Loops the given track on the music source and leaves the volume to the caller. With a missing or
// empty clip the source is left as it was, which after a stop() means no music.
void SoundManager::startMusic(int index) {
  if (!musicPlaying) return;
  if (const AudioClipRef* clip = clipAt(List::Music, index)) {
    musicPlaying->setClip(clip->name);
    musicPlaying->loop = true;
    musicPlaying->play();
  }
}

void SoundManager::worldSelectMusic() {
  if (!musicPlaying) return;
  musicPlaying->stop();
  // Silence first: the fade raises the volume only after its first wait, so the new track does not
  // start loud.
  setMusicVolume(0);
  startRoutine(musicFadeIn(0.2f));
  startMusic(1);
}

void SoundManager::levelMusic() {
  if (!musicPlaying) return;
  musicPlaying->stop();
  setMusicVolume(0);
  // The upper bound is exclusive, so a level gets one of tracks 2 to 6; 0 and 1 belong to the main
  // menu and the world select.
  int track = engine().random().range(2, 7);
  startRoutine(musicFadeIn(1));
  startMusic(track);
}

void SoundManager::MainMenuMusic() {
  if (!musicPlaying) return;
  musicPlaying->stop();
  // No step is given for this fade; the level select's 0.2 s matches it best.
  startRoutine(musicFadeIn(0.2f));
  startMusic(0);
}

void SoundManager::gameOver() {
  // The track keeps playing, dropped to 0.1 under the game over sound, and then regains 0.1 every
  // 4 seconds.
  setMusicVolume(0.1f);
  startRoutine(musicFadeIn(4));
  // Draws 0, 1 or 2 with equal chance; default stands for 2.
  switch (engine().random().range(0, 3)) {
    case 0: playFrom(List::Audio, 2, 0.4f); break;
    case 1: playFrom(List::Audio, 50, 1); break;
    default: playFrom(List::Audio, 51, 1); break;
  }
}

void SoundManager::reflect(TypeBuilder<SoundManager>& t) {
  // These names are written out by hand, so renaming a member leaves its registered name
  // unchanged.
  t.field("coinSoundList", &SoundManager::coinSoundList)
      .field("audioList", &SoundManager::audioList)
      .field("phraseList", &SoundManager::phraseList)
      .field("musicList", &SoundManager::musicList)
      .field("soundEffect", &SoundManager::soundEffect)
      .field("musicPlaying", &SoundManager::musicPlaying)
      .field("maxMusicVolume", &SoundManager::maxMusicVolume)
      .field("SoundSwitch", &SoundManager::SoundSwitch)
      .field("toggleItem", &SoundManager::toggleItem)
      .op("TurnOffSound", &SoundManager::TurnOffSound)
      .op("TurnOffMusic", &SoundManager::TurnOffMusic)
      .op("SoundCheck", &SoundManager::SoundCheck)
      .op("startMusicFadeOut", &SoundManager::startMusicFadeOut)
      .op("worldSelectMusic", &SoundManager::worldSelectMusic)
      .op("levelMusic", &SoundManager::levelMusic)
      .op("MainMenuMusic", &SoundManager::MainMenuMusic)
      .op("gameOver", &SoundManager::gameOver);
// Uses the same list as the definitions above, so each effect is registered under its method name;
// renaming an entry changes its operation name and the table key it needs.
#define TARVOLO_REGISTER_EFFECT(name) t.op(#name, &SoundManager::name);
  TARVOLO_SOUND_EFFECTS(TARVOLO_REGISTER_EFFECT)
#undef TARVOLO_REGISTER_EFFECT
}

TARVOLO_COMPONENT(SoundManager);

// ---------------------------------------------------------- SoundManagerLvSelect

void SoundManagerLvSelect::start() { TurnOffSound(); }
void SoundManagerLvSelect::SoundCheck() { TurnOffSound(); }
void SoundManagerLvSelect::TurnOffSound() { applySwitch(soundEffect.get(), prefs().getInt(keys::SoundOnOff)); }

const AudioClipRef* SoundManagerLvSelect::clipAt(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= audioList.size()) {
    log::warn("Level select sounds: audioList has no element {} (it holds {}); nothing played", index, audioList.size());
    return nullptr;
  }
  const AudioClipRef& clip = audioList[static_cast<size_t>(index)];
  return clip.empty() ? nullptr : &clip;
}

// The clip is looked up before the source is tested, so a bad index is logged even when no source
// is set.
void SoundManagerLvSelect::playNow(int index, float volume) {
  const AudioClipRef* clip = clipAt(index);
  if (clip && soundEffect) soundEffect->playOneShot(clip->name, volume);
}

// Checks the index now and plays later, so a bad index is logged at the call and starts no
// routine.
void SoundManagerLvSelect::playDelayed(int index) {
  if (const AudioClipRef* clip = clipAt(index)) startRoutine(waitAndPlayVictoryPhrase(clip->name));
}

// Serves every delayed sound, not just victory phrases. The clip name is taken by value because
// the routine outlives the call that started it; a reference could dangle after the wait. The
// source is tested after the wait, since it may have gone by then.
Routine SoundManagerLvSelect::waitAndPlayVictoryPhrase(std::string clip) {
  co_await wait(0.15f);
  if (soundEffect) soundEffect->playOneShot(clip, 0.7f);
}

void SoundManagerLvSelect::NinjaPoofIntoLevel() { playNow(0, 1); }
void SoundManagerLvSelect::startLevelVoices() {
  int pick = engine().random().range(0, 6);  // outcomes 4 and 5 are silence
  // Picks 0 to 3 play elements 1 to 4, so a voice is heard two times in three. Element 5 is the
  // woosh below and must stay out of reach.
  if (pick < 4) playNow(pick + 1, 0.7f);
}
void SoundManagerLvSelect::levelIntroWoosh() { playNow(5, 0.3f); }
void SoundManagerLvSelect::noMoreLives() { playDelayed(6); }
void SoundManagerLvSelect::clickShopSfx() { playDelayed(7); }
void SoundManagerLvSelect::clickAchievementsSfx() { playDelayed(8); }
void SoundManagerLvSelect::clickNews_Sfx() { playDelayed(9); }
void SoundManagerLvSelect::clickCalendar_Sfx() { playDelayed(10); }
void SoundManagerLvSelect::clickAnyButton() { playNow(11, 0.5f); }
void SoundManagerLvSelect::tapButton() { playNow(12, 0.7f); }
void SoundManagerLvSelect::openLevelScroll() { playDelayed(13); }
void SoundManagerLvSelect::getReward() { playDelayed(14); }
void SoundManagerLvSelect::noGoldToTravel() { playDelayed(15); }
void SoundManagerLvSelect::purchaseNewWorld() { playDelayed(16); }
void SoundManagerLvSelect::clickLevelButton() { playNow(17, 1); }

void SoundManagerLvSelect::reflect(TypeBuilder<SoundManagerLvSelect>& t) {
  t.field("audioList", &SoundManagerLvSelect::audioList)
      .field("soundEffect", &SoundManagerLvSelect::soundEffect)
      .field("SoundSwitch", &SoundManagerLvSelect::SoundSwitch)
      .field("toggleItem", &SoundManagerLvSelect::toggleItem)
      .op("SoundCheck", &SoundManagerLvSelect::SoundCheck)
      .op("TurnOffSound", &SoundManagerLvSelect::TurnOffSound)
      .op("NinjaPoofIntoLevel", &SoundManagerLvSelect::NinjaPoofIntoLevel)
      .op("startLevelVoices", &SoundManagerLvSelect::startLevelVoices)
      .op("levelIntroWoosh", &SoundManagerLvSelect::levelIntroWoosh)
      .op("noMoreLives", &SoundManagerLvSelect::noMoreLives)
      .op("clickShopSfx", &SoundManagerLvSelect::clickShopSfx)
      .op("clickAchievementsSfx", &SoundManagerLvSelect::clickAchievementsSfx)
      .op("clickNews_Sfx", &SoundManagerLvSelect::clickNews_Sfx)
      .op("clickCalendar_Sfx", &SoundManagerLvSelect::clickCalendar_Sfx)
      .op("clickAnyButton", &SoundManagerLvSelect::clickAnyButton)
      .op("tapButton", &SoundManagerLvSelect::tapButton)
      .op("openLevelScroll", &SoundManagerLvSelect::openLevelScroll)
      .op("getReward", &SoundManagerLvSelect::getReward)
      .op("noGoldToTravel", &SoundManagerLvSelect::noGoldToTravel)
      .op("purchaseNewWorld", &SoundManagerLvSelect::purchaseNewWorld)
      .op("clickLevelButton", &SoundManagerLvSelect::clickLevelButton);
}

TARVOLO_COMPONENT(SoundManagerLvSelect);

// -------------------------------------------------------------- levelSelectMusic

void levelSelectMusic::start() {
  // Uses the instance claimed in SoundManager::awake; without one the scene runs on with only a
  // warning.
  if (SoundManager* s = SoundManager::Instance(engine())) s->worldSelectMusic();
  else log::warn("No sound manager: the level select music does not start");
}

void levelSelectMusic::fadeOutMusic() {
  // Does nothing without a manager, as there is then no music of its to fade.
  if (SoundManager* s = SoundManager::Instance(engine())) s->startMusicFadeOut();
}

void levelSelectMusic::reflect(TypeBuilder<levelSelectMusic>& t) { t.op("fadeOutMusic", &levelSelectMusic::fadeOutMusic); }

TARVOLO_COMPONENT(levelSelectMusic);

}  // namespace tarvolo
