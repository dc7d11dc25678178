/*
 * Turns contacts with the button into power calls on a list of driven objects. start finds the
 * objects by name; contact enter and stay go through press to turnButtonOn, while the last exit or
 * the countdown in update leads to turnButtonOff. Both turn methods test pressed_ first, so the
 * stream of stay contacts neither repeats the sound nor drives the objects again. touching_
 * decides whether the countdown may run, and each turnButtonOn call refills timer even when the
 * button is already down.
 */
#include "objects/ButtonOnOff.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "objects/IcanUseButton.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kNinjaDragOnButton = 1.5f;

Skull* ninjaOnButton(GameObject& body) {
  return body.compareTag(tags::Skull) ? body.getComponentInParent<Skull>() : nullptr;
}
}  // namespace

void ButtonOnOff::start() {
  if (!gameController) gameController = engine().findObjectOfType<GameController>();
  // Emptied first so that a repeated start cannot list a target twice. A name that finds no
  // object, or one without IcanUseButton, costs only that entry.
  objsControlledByButton.clear();
  for (const std::string& name : nameOfObjsControlledByButton) {
    GameObject* target = engine().find(name);
    IcanUseButton* switchable = target ? target->getComponent<IcanUseButton>() : nullptr;
    if (!switchable) {
      log::warn("ButtonOnOff '{}': no switchable object named '{}'; skipped", gameObject().name(), name);
      continue;
    }
    objsControlledByButton.push_back(switchable);
  }
  // Sets the sprites only. No powerOff is sent, so the driven objects keep their own starting
  // state until the first press.
  showPressed(false);
}

void ButtonOnOff::update() {
  // The countdown stands still under a touching body, so it matters for a press made with nothing
  // on the button, such as a direct turnButtonOn call: with autoDeactivateTime 1 that press ends
  // about a second later.
  if (timer <= 0 || touching_ > 0) return;
  timer -= time().deltaTime();
  if (timer <= 0 && !isPermanent) turnButtonOff();
}

void ButtonOnOff::onCollisionEnter2D(const Collision2D& collision) {
  ++touching_;
  if (Skull* ninja = ninjaOnButton(collision.gameObject())) ninja->setAnimState(pose::Stand);
  press(collision.gameObject());
}

void ButtonOnOff::onCollisionStay2D(const Collision2D& collision) { press(collision.gameObject()); }

void ButtonOnOff::onCollisionExit2D(const Collision2D& collision) {
  // Takes back the drag that press set, even when the button is permanent or another body stays on
  // it.
  if (Skull* ninja = ninjaOnButton(collision.gameObject())) {
    if (Rigidbody2D* body = ninja->rigid2D.get()) body->setDrag(0);
    ninja->setAnimState(pose::Flip);
  }
  // Kept from going below 0: a count of -1 would make the next body to land count as none.
  touching_ = std::max(0, touching_ - 1);
  // Another body still on the button keeps it down.
  if (!isPermanent && touching_ == 0) turnButtonOff();
}

void ButtonOnOff::press(GameObject& body) {
  if (Skull* ninja = ninjaOnButton(body)) {
    if (Rigidbody2D* rb = ninja->rigid2D.get()) rb->setDrag(kNinjaDragOnButton);
  }
  turnButtonOn();
}

void ButtonOnOff::turnButtonOn() {
  timer = autoDeactivateTime;
  if (pressed_) return;
  pressed_ = true;
  showPressed(true);
  if (SoundManager* sound = SoundManager::find(engine())) sound->buttonPress();
  powerDriven(buttonTurnsOnObjects);
}

void ButtonOnOff::turnButtonOff() {
  if (!pressed_) return;
  pressed_ = false;
  showPressed(false);
  powerDriven(!buttonTurnsOnObjects);
}

void ButtonOnOff::showPressed(bool on) {
  if (GameObject* o = OnSprite.get()) o->setActive(on);
  if (GameObject* o = OffSprite.get()) o->setActive(!on);
}

void ButtonOnOff::powerDriven(bool on) {
  for (IcanUseButton* target : objsControlledByButton) {
    if (on) {
      target->powerOn();
    } else {
      target->powerOff();
    }
  }
}

void ButtonOnOff::reflect(TypeBuilder<ButtonOnOff>& t) {
  t.field("nameOfObjsControlledByButton", &ButtonOnOff::nameOfObjsControlledByButton)
      .field("gameController", &ButtonOnOff::gameController)
      .field("OnSprite", &ButtonOnOff::OnSprite)
      .field("OffSprite", &ButtonOnOff::OffSprite)
      .field("timer", &ButtonOnOff::timer)
      .field("autoDeactivateTime", &ButtonOnOff::autoDeactivateTime, FieldLimit::atLeast(0))
      .field("buttonTurnsOnObjects", &ButtonOnOff::buttonTurnsOnObjects)
      .field("isPermanent", &ButtonOnOff::isPermanent)
      .op("turnButtonOn", &ButtonOnOff::turnButtonOn)
      .op("turnButtonOff", &ButtonOnOff::turnButtonOff);
}

TARVOLO_COMPONENT(ButtonOnOff);

}  // namespace tarvolo
