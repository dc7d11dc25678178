#pragma once
// Every sound of the game goes through the one SoundManager (on the object
// "PersistentSoundManager", kept across scene loads): callers name the sound
// they want, the manager picks the clip and volume. Clip lists are scene
// data; the table of which element each sound plays is in SoundManager.cpp.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClipRef.h"
#include "progress/AbilityPageSounds.h"

namespace tarvolo {

class Engine;

class AudioSource;

// Parameterless effect operations, callable from code, buttons and animations.
#define TARVOLO_SOUND_EFFECTS(X)                                                                          \
  X(flip) X(footStepA) X(footStepB) X(hitGround) X(jumpHigh) X(stoneImpact) X(waterSpash) X(WoodHit)      \
  X(OnAction) X(getStar) X(getOrb) X(bounce) X(hurt) X(glassImpact) X(explosion) X(killEnemy)             \
  X(poofCloudDisappear) X(getCalendarReward) X(openShop) X(claimAchievement) X(buttonPress) X(tapButton)  \
  X(bubblePop) X(bubblePopLoud) X(getRingError) X(getGoal) X(win) X(findTheOrbReveal)                     \
  X(victoryScreenNext) X(ninjaLineStretch) X(rubber) X(boulderHit) X(spikeImpact) X(enterBarrel)          \
  X(shootFromBarrel) X(gravUpSfx) X(gravDwnSfx) X(askGoToShop) X(skipIntroBtn) X(breakSpikeBall)         \
  X(groundSlam) X(selectSkill) X(learnSkill) X(tabSelect) X(openAbilitiesPage) X(chooseNinja)            \
  X(onFireStart) X(onFireExplosion) X(prayerHeavenly) X(samStoneBreak) X(cyberDashBHole) X(ninjaTabSelect) \
  X(winLevelThreeStar) X(winLevelTwoStar) X(winLevelOneStar) X(failLevel) X(throwPlayer)                  \
  X(defeatEnemyReveal) X(getTheScoreReveal) X(reachDistanceReveal) X(getRingsReveal)

class SoundManager : public Component, public AbilityPageSounds {
 public:
  std::vector<AudioClipRef> coinSoundList;
  std::vector<AudioClipRef> audioList;
  std::vector<AudioClipRef> phraseList;
  std::vector<AudioClipRef> musicList;
  Ref<AudioSource> soundEffect;
  Ref<AudioSource> musicPlaying;
  float maxMusicVolume = 1;
  bool SoundSwitch = true;
  Ref<GameObject> toggleItem;

  static SoundManager* Instance(const Engine& engine);
  // The sound manager a scene's component uses: the one on
  // "PersistentSoundManager" when that object is active, else the instance.
  static SoundManager* find(const Engine& engine);

  void awake() override;
  void start() override;
  void onDestroy() override;

  // Settings switches: "SoundOnOff" / "MusicOnOff" 0 = on, 1 = off.
  void TurnOffSound();
  void TurnOffMusic();
  void SoundCheck();

  Routine musicFadeIn(float fadeTimeStep);
  Routine musicFadeOut(float fadeTimeStep);
  void startMusicFadeOut();

  void worldSelectMusic();
  void levelMusic();
  void MainMenuMusic();
  void gameOver();

  // Some effects also implement AbilityPageSounds; declared from the one
  // list they cannot carry `override` one by one (a mismatch would still
  // show: SoundManager would stay abstract).
#if defined(__clang__)
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Winconsistent-missing-override"
#endif
#define TARVOLO_DECLARE_EFFECT(name) void name();
  TARVOLO_SOUND_EFFECTS(TARVOLO_DECLARE_EFFECT)
#undef TARVOLO_DECLARE_EFFECT
#if defined(__clang__)
#pragma clang diagnostic pop
#endif
  void getRing(int ringNum);
  void playCoinSound(int coinIndex);

  float musicVolume() const;
  static void reflect(TypeBuilder<SoundManager>& t);

 private:
  enum class List { Audio, Phrase, Music, Coin };
  void playEffect(const char* operation);
  void playFrom(List list, int index, float volume);
  const AudioClipRef* clipAt(List list, int index) const;
  void setMusicVolume(float v);
  void startMusic(int index);
  bool duplicate_ = false;
};

// The level select screen's own effect player (on "LevelInfoCanvas").
class SoundManagerLvSelect : public Component {
 public:
  std::vector<AudioClipRef> audioList;
  Ref<AudioSource> soundEffect;
  bool SoundSwitch = true;
  Ref<GameObject> toggleItem;

  void start() override;
  void SoundCheck();
  void TurnOffSound();

  void NinjaPoofIntoLevel();
  void startLevelVoices();
  void levelIntroWoosh();
  void noMoreLives();
  void clickShopSfx();
  void clickAchievementsSfx();
  void clickNews_Sfx();
  void clickCalendar_Sfx();
  void clickAnyButton();
  void tapButton();
  void openLevelScroll();
  void getReward();
  void noGoldToTravel();
  void purchaseNewWorld();
  void clickLevelButton();

  static void reflect(TypeBuilder<SoundManagerLvSelect>& t);

 private:
  // Element `index` of audioList; null (logged when out of range) for none.
  const AudioClipRef* clipAt(int index) const;
  void playNow(int index, float volume);
  void playDelayed(int index);
  Routine waitAndPlayVictoryPhrase(std::string clip);
};

// Starts the level select music when its scene opens.
class levelSelectMusic : public Component {
 public:
  void start() override;
  void fadeOutMusic();
  static void reflect(TypeBuilder<levelSelectMusic>& t);
};

}  // namespace tarvolo
