#include "app/ScriptedShots.h"

#include <cmath>
#include <cstdio>

#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "ninja/Skull.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace tarvolo {

bool parseShot(const std::string& text, ScriptedShot& out, std::string& error) {
  float dx = 0, dy = 0;
  long long frame = -1;
  int used = 0;
  if (std::sscanf(text.c_str(), "%f,%f@%lld%n", &dx, &dy, &frame, &used) != 3 || used != static_cast<int>(text.size()) ||
      frame < 0) {
    error = "'" + text + "' is not DX,DY@FRAME (for example -2.5,-1@120)";
    return false;
  }
  // sscanf takes "nan" and "inf"; a drag must be a real distance on screen.
  if (!std::isfinite(dx) || !std::isfinite(dy) || std::fabs(dx) > kMaxShotDrag || std::fabs(dy) > kMaxShotDrag) {
    error = "'" + text + "': the drag must be two finite numbers from -" + std::to_string(static_cast<int>(kMaxShotDrag)) +
            " to " + std::to_string(static_cast<int>(kMaxShotDrag));
    return false;
  }
  out = {{dx, dy}, static_cast<std::uint64_t>(frame)};
  return true;
}

bool ShotDriver::ninjaCanBeAimed(Engine& engine) {
  GameController* gc = GameController::Instance(engine);
  Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  if (!ninja || gc->GameOver() || !ninja->isAlive || ninja->isBallThrown) return false;
  if (engine.time().timeScale() == 0) return false;
  Camera* cam = engine.mainCamera();
  LevelIntroCamera* intro = cam ? cam->gameObject().getComponent<LevelIntroCamera>() : nullptr;
  return !intro || intro->openingCameraPanComplete;
}

bool ShotDriver::levelDecided(Engine& engine) {
  GameController* gc = GameController::Instance(engine);
  return gc && gc->GameOver();
}

bool ShotDriver::ninjaIsHeld(Engine& engine) {
  GameController* gc = GameController::Instance(engine);
  Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  return ninja && ninja->isAlive && ninja->isBallThrown && ninja->isInteracting && engine.time().timeScale() != 0;
}

bool ShotDriver::touchHeldNinja(Engine& engine, const std::function<void(PointerAction, Vec2)>& send) {
  GameController* gc = GameController::Instance(engine);
  Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  if (pressFrames_ >= 0) {  // a touch under way ends on time, held or not
    if (++pressFrames_ < kHeldPressFrames) return false;
    send(PointerAction::Up, ninja ? ninja->transform().position() : anchor_);
    pressFrames_ = -1;
    heldFrames_ = 0;
    return true;
  }
  if (!ninjaIsHeld(engine)) {
    heldFrames_ = 0;
    return false;
  }
  if (++heldFrames_ < kHeldWaitFrames) return false;
  log::info("Touching the held ninja at frame {}", engine.time().frameCount() + 1);
  send(PointerAction::Down, ninja->transform().position());
  pressFrames_ = 0;
  return true;
}

void ShotDriver::beforeFrame(Engine& engine) {
  const std::uint64_t frame = engine.time().frameCount() + 1;  // the frame about to run
  if (skipIntro_ && !skipped_) {
    Camera* cam = engine.mainCamera();
    LevelIntroCamera* intro = cam ? cam->gameObject().getComponent<LevelIntroCamera>() : nullptr;
    GameController* gc = GameController::Instance(engine);
    // Only once the level is open: its opening moves the camera for the pan.
    if (gc && gc->levelReady() && intro && !intro->UiIntroCompleted && intro->skipIntroBtn &&
        intro->skipIntroBtn->activeInHierarchy()) {
      log::info("Pressing the skip button at frame {}", frame);
      intro->skipIntroBtn->sendMessage("Button.click");
      skipped_ = true;
    }
  }
  auto send = [&](PointerAction action, Vec2 world) {
    PointerEvent e;
    e.action = action;
    e.screen = engine.worldToScreen(world);
    engine.input().queue(e);
  };
  // Only a scripted run touches a held ninja; a window run without shots is
  // the player's own.
  if (step_ < 0 && !shots_.empty() && touchHeldNinja(engine, send)) return;
  if (step_ < 0) {
    if (pressFrames_ >= 0 || next_ >= shots_.size() || frame < shots_[next_].frame || !ninjaCanBeAimed(engine)) return;
    Skull* ninja = dynamic_cast<Skull*>(GameController::Instance(engine)->ourCurrentPlayerObj.get());
    // Where the ninja waits: its anchor. A ninja that has just been created
    // has not yet taken its anchor (`center`) from its position, so read that.
    anchor_ = ninja->transform().position();
    log::info("Scripted launch {} at frame {}: drag by ({}, {})", next_ + 1, frame, shots_[next_].drag.x, shots_[next_].drag.y);
    send(PointerAction::Down, anchor_);
    step_ = 1;
    return;
  }
  const Vec2 drag = shots_[next_].drag;
  if (step_ <= kDragFrames) {
    send(PointerAction::Move, anchor_ + drag * (static_cast<float>(step_) / kDragFrames));
    ++step_;
    return;
  }
  send(PointerAction::Up, anchor_ + drag);
  step_ = -1;
  ++next_;
}

}  // namespace tarvolo
