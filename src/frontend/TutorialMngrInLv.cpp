/*
 * Runs the launch hint by moving a finger holder between two world positions. Activation fixes
 * both ends of the slide, shows the holder and sets shootNinjaTut; update moves the holder only
 * while that flag is set, and ending the hint clears it and hides the holder. The target object is
 * searched for at start and, if it was not there yet, once more on activation.
 */
#include "frontend/TutorialMngrInLv.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

// The position is read once, at the moment the object is found; the finger does not follow it
// afterwards.
bool TutorialMngrInLv::findNinja() {
  GameObject* ninja = engine().find("Skull");
  if (!ninja) return false;
  ninjaPos = ninja->transform().position() + kFingerFromNinja;
  ninjaFound_ = true;
  return true;
}

void TutorialMngrInLv::start() {
  if (tutFinger && !fingerAnimController) fingerAnimController = tutFinger->getComponent<Animator>();
  // The ninja of the level may come with the level's own scene, later.
  findNinja();
}

void TutorialMngrInLv::activateShootNinjaTutorial() {
  // With no object found, the slide starts at the holder's own position, and the next activation
  // searches again.
  if (!ninjaFound_ && !findNinja()) {
    log::warn("TutorialMngrInLv: no ninja \"Skull\" in the level; the launch hint starts where the finger is");
    if (fingerObjectHolder) ninjaPos = fingerObjectHolder->transform().position();
  }
  // With the ninja at (3, 2), the finger starts at (4, 3) and slides to (2, 1).
  fingerDragEndPos = ninjaPos - kSlide;
  if (GameObject* holder = fingerObjectHolder.get()) {
    holder->transform().setPosition(ninjaPos);
    holder->setActive(true);
  } else {
    log::warn("TutorialMngrInLv: no finger holder set; the launch hint is not shown");
  }
  shootNinjaTut = true;
  if (Animator* a = fingerAnimController.get()) a->setBool("Drag", true);
  dragTime = 0;
}

void TutorialMngrInLv::update() {
  if (!shootNinjaTut) return;
  dragTime += time().deltaTime() * 0.5f;
  // Going back to 0 makes the finger jump to its start and slide the same way again, rather than
  // travel back.
  if (dragTime > 1) dragTime = 0;
  if (GameObject* holder = fingerObjectHolder.get()) holder->transform().setPosition(Vec2::lerp(ninjaPos, fingerDragEndPos, dragTime));
}

void TutorialMngrInLv::EndShootNinjaTutorial() {
  shootNinjaTut = false;
  show(fingerObjectHolder, false);
}

std::string TutorialMngrInLv::GetLevelKey(int number) const { return keys::levelStars(number, keys::StarFamily::Regular); }

void TutorialMngrInLv::reflect(TypeBuilder<TutorialMngrInLv>& t) {
  t.field("fingerObjectHolder", &TutorialMngrInLv::fingerObjectHolder)
      .field("tutFinger", &TutorialMngrInLv::tutFinger)
      .field("fingerAnimController", &TutorialMngrInLv::fingerAnimController)
      .field("ninjaPos", &TutorialMngrInLv::ninjaPos)
      .field("fingerDragEndPos", &TutorialMngrInLv::fingerDragEndPos)
      .field("dragTime", &TutorialMngrInLv::dragTime)
      .field("shootNinjaTut", &TutorialMngrInLv::shootNinjaTut)
      .op("activateShootNinjaTutorial", &TutorialMngrInLv::activateShootNinjaTutorial)
      .op("EndShootNinjaTutorial", &TutorialMngrInLv::EndShootNinjaTutorial)
      .op("GetLevelKey", &TutorialMngrInLv::GetLevelKey);
}

TARVOLO_COMPONENT(TutorialMngrInLv);

}  // namespace tarvolo
