#pragma once
// The rating page of the level play scene. The in-level menus open it on the
// way to the next level once enough levels were won in a row
// ("RateMyGameTimer" above 16) and the player has not asked never to see it
// ("NeverRateGame"). When it starts it resets the counter and asks
// "How's The Game?":
//   yes        -> "Rate it now?" with rate now, later and never;
//   no         -> thanks, never again, nothing paid;
//   rate now   -> the store page opens, 3 gems, never again;
//   later      -> closes; asked again after another run of won levels;
//   never      -> closes for good.
// Closing hands back to the in-level menus, which now go on to the next level
// because the counter was reset.
#include "platform/Component.h"

namespace tarvolo {

class PlayerGemsCounter;
class SoundManager;
class Text;
class UIManager;

class ReviewGame : public Component {
 public:
  static constexpr int kRatingGems = 3;

  Ref<GameObject> rateMyGameWindow;
  Ref<SoundManager> soundManager;    // found on "PersistentSoundManager" at start
  Ref<UIManager> uiManager;          // found on "UI" at start
  Ref<Text> enjoyingGameText;
  Ref<GameObject> thanksForFeedbackText;
  Ref<GameObject> IntialEnjoyGameButtons;
  Ref<GameObject> SecondaryRateGameButtons;
  Ref<GameObject> closeButton;
  Ref<PlayerGemsCounter> gemCounter;  // found on "TopHud" at start
  // The top bar's gem balance, shown while the page is open so the reward
  // is seen arriving (may be absent).
  Ref<GameObject> gemsDisplay;

  void start() override;

  void askEnjoyGame();
  void enjoyingGame();
  void not_enjoyingGame();
  void sendToRateGame();
  void remindLater();
  void neverRate();
  void closeThis();

  static void reflect(TypeBuilder<ReviewGame>& t);

 private:
  void setQuestion(const char* term);
  void playSound(void (SoundManager::*sound)());
  void showThanks();
};

}  // namespace tarvolo
