/*
 * Runs the share as a chain of callbacks: the press asks for a login, the login answer starts a
 * timed routine, the routine sends the link, and the answer to the link decides about the gems.
 * sharing_ is raised at the press and lowered where the chain ends, at a failed login or at any
 * share answer, so it also covers the frames in which only waiting happens. The stored HasFbShare
 * flag limits the reward to one; it is read at awake and again just before paying.
 */
#include "frontend/FacebookController.h"

#include "audio/SoundManager.h"
#include "frontend/WebAddresses.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/StoredFlag.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void FacebookController::awake() {
  // Hiding the object does not end awake: the sharing service is still started or activated below
  // for a player who was paid before.
  if (readStoredFlag(prefs(), keys::HasFbShare)) gameObject().setActive(false);
  SocialShare& share = engine().services().share();
  if (share.isInitialised()) {
    share.activateApp();
  } else {
    share.initialise();
  }
}

void FacebookController::callLoginAndShare() {
  if (!soundManager) soundManager.reset(SoundManager::find(engine()));
  if (sharing_) {
    log::info("FacebookController: a share is already on its way");
    return;
  }
  // Raised before logIn, so that even an answer given inside that call finds it set and can lower
  // it.
  sharing_ = true;
  // The answer comes in a later frame, perhaps after this scene has gone.
  Ref<FacebookController> self(this);
  engine().services().share().logIn({"public_profile"}, [self](const LoginResult& result) {
    if (FacebookController* me = self.get()) me->OnLoginSuccess(result);
  });
}

// Runs for every login answer, failed ones too. The service's own login state decides; the result
// only supplies an error text for the log.
void FacebookController::OnLoginSuccess(const LoginResult& result) {
  if (!engine().services().share().isLoggedIn()) {
    log::info("FacebookController: not logged in{}{}", result.error.empty() ? "" : ": ", result.error);
    sharing_ = false;
    return;
  }
  // sharing_ stays raised through the wait, so a press in those 2 seconds is still ignored.
  startRoutine(shareAfterLogin());
}

Routine FacebookController::shareAfterLogin() {
  co_await wait(kShareDelaySeconds);
  ShareGameLink();
}

// Also registered as an operation of its own, so it may run without the login step before it;
// sharing_ is therefore set here as well.
void FacebookController::ShareGameLink() {
  sharing_ = true;
  Ref<FacebookController> self(this);
  engine().services().share().shareLink(
      {.url = web::StorePage,
       .title = "Tarvolo!",
       .description = "Download Tarvolo Free on Google Play!",
       .pictureUrl = web::PromoPicture},
      [self](const ShareResult& result) {
        if (FacebookController* me = self.get()) me->OnShare(result);
        else log::info("FacebookController: a share answered after its scene had gone; nothing is paid");
      });
}

// The checks run from no reward to reward: cancelled or failed, answered with a post id, already
// paid, and only then the payment. sharing_ is lowered first because each of these paths ends the
// share.
void FacebookController::OnShare(const ShareResult& result) {
  sharing_ = false;
  if (result.cancelled || !result.error.empty()) {
    log::info("something went wrong with FB share");
    return;
  }
  if (!result.postId.empty()) {
    log::info("post id is: {}", result.postId);
    return;
  }
  if (readStoredFlag(prefs(), keys::HasFbShare)) {
    log::info("FacebookController: the share was paid before; no gems this time");
    gameObject().setActive(false);
    return;
  }
  PreferenceBatch batch(prefs());  // the flag and the gems are one write
  prefs().setInt(keys::HasFbShare, 1);
  if (PlayerGemsCounter* gems = playerGemCounter.get()) {
    gems->addPlayersGems(kShareGems);
  } else {
    log::warn("FacebookController: no gem counter; the {} gems are paid into the store directly", kShareGems);
    prefs().setInt(keys::PlayerTotalGems,
                   wallet::clampedSum(wallet::readBalance(prefs(), keys::PlayerTotalGems), kShareGems));
  }
  batch.commit();
  // The message, the sound and the hiding follow the commit, so the player is told of gems that
  // were already handed to the store.
  if (GetAnyGemsTextAlert* alert = gemsAlert.get()) alert->setAmountOfGems(kShareGems);
  if (SoundManager* s = soundManager.get()) s->claimAchievement();
  gameObject().setActive(false);
}

void FacebookController::reflect(TypeBuilder<FacebookController>& t) {
  t.field("playerGemCounter", &FacebookController::playerGemCounter)
      .field("soundManager", &FacebookController::soundManager)
      .field("gemsAlert", &FacebookController::gemsAlert)
      .op("callLoginAndShare", &FacebookController::callLoginAndShare)
      .op("ShareGameLink", &FacebookController::ShareGameLink);
}

TARVOLO_COMPONENT(FacebookController);

}  // namespace tarvolo
