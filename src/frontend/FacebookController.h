#pragma once
// The share button of the level select: the player shares the game's store
// page once and is paid 4 gems for it. A press logs the player in to the
// sharing service (read permissions only), waits 2 s, then shares the link
// with its title, description and picture. Only a share that succeeds
// without a post id pays: it stores "HasFbShare" 1 with the gems in one
// write, and the button is hidden from then on, also on later visits. A
// cancelled or failed share, or one answered with a post id, pays nothing
// and leaves the button for another try.
//
// A press while a share is still on its way is ignored, and a success that
// arrives after the reward was already paid pays nothing more.
#include "platform/Component.h"

namespace tarvolo {

class GetAnyGemsTextAlert;
class PlayerGemsCounter;
class SoundManager;
struct LoginResult;
struct ShareResult;

class FacebookController : public Component {
 public:
  static constexpr int kShareGems = 4;
  static constexpr float kShareDelaySeconds = 2.0f;

  Ref<PlayerGemsCounter> playerGemCounter;  // scene data ("TopHud")
  Ref<SoundManager> soundManager;           // found on "PersistentSoundManager" when first needed
  Ref<GetAnyGemsTextAlert> gemsAlert;       // tells the gems just paid (may be absent)

  void awake() override;

  // The button.
  void callLoginAndShare();
  void OnLoginSuccess(const LoginResult& result);
  void ShareGameLink();
  void OnShare(const ShareResult& result);

  // A login or share is on its way.
  bool sharing() const { return sharing_; }

  static void reflect(TypeBuilder<FacebookController>& t);

 private:
  Routine shareAfterLogin();
  bool sharing_ = false;
};

}  // namespace tarvolo
