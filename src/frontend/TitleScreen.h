#pragma once
// The title scene: an intro sting and the title music, a tap-anywhere
// prompt, the terms window shown until the player has accepted the terms
// once ("Agreement"), and the curtain into the level select "OverWorldUI".
// It plays through the sound manager's players unless given its own, which
// obey the sound and music switches as well.
#include <memory>
#include <vector>

#include "platform/Component.h"
#include "platform/audio/AudioClipRef.h"

namespace tarvolo {

class Animator;
class AudioSource;
class SceneLoadOperation;

class TitleScreen : public Component {
 public:
  Ref<Animator> transitionAnimator;
  // [0] curtain and intro sting, [1] tap, [3] second sting, [4] title
  // music, [5] terms prompt.
  std::vector<AudioClipRef> TitleScreenSfx;
  // Empty: the sound manager's effect and music players.
  Ref<AudioSource> titleSfxPlayer;
  Ref<AudioSource> titleMusicPlayer;
  Ref<GameObject> privacyPolicyScroll;
  Ref<GameObject> loading;
  Ref<GameObject> settingsPage;  // the settings window the title's gear opens

  void start() override;

  void tapAnywherePress();
  void clickPlayButton();
  void loadLevelTransition();
  void openEULA();
  void openPrivPol();
  void openSettings();

  // The level select load the curtain asked for; null before.
  const SceneLoadOperation* levelSelectLoad() const { return levelSelectLoad_.get(); }
  bool transitioning() const { return transitioning_; }

  static void reflect(TypeBuilder<TitleScreen>& t);

 private:
  Routine intro();
  Routine transition();
  void play(int index, float volume);
  void closeCurtain();
  void backToTitle();
  bool transitioning_ = false;
  std::shared_ptr<SceneLoadOperation> levelSelectLoad_;
};

}  // namespace tarvolo
