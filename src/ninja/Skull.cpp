/*
 * Runs a ninja's cycle of waiting on an anchor, being pulled back and launched, flying, and coming
 * to rest. Each update first handles sliding, cooldowns and the camera, then takes either the aim
 * path or the flight path according to isBallThrown, which throwBall sets and ResetPosition
 * clears. The aim path leaves the pull in tempPos, from which throwBall computes the launch
 * impulse. Poses go through setAnimState, which keeps animator, capsule, eyes, facing and dust in
 * step. A flight that comes to rest clears isAlive, and that stops the updates.
 */
#include "ninja/Skull.h"

#include "platform/physics/Collision.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "audio/SoundManager.h"
#include "frontend/LevelTutorial.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "level/RingAreas.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/NinjaPose.h"
#include "ninja/RespawnClock.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/input/PlayInput.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTrail.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

// Shared by every pose; setColliderSize varies just the capsule's height and vertical offset.
constexpr float kColliderWidth = 0.68f;
// Scale of the sprite's parent object. The sign of its x value mirrors the figure: positive faces
// right, negative left.
constexpr float kFacing = 0.8f;
// The drag is scaled down before it is limited to the aim radius.
constexpr float kDragFactor = 0.7f;
constexpr float kCameraFollowRate = 4.0f;
constexpr float kRestSpeed = 0.1f;

bool isOneOf(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names) {
    if (s == n) return true;
  }
  return false;
}

}  // namespace

const std::array<const char*, 13>& Skull::animatorStates() { return pose::kAnimatorBooleans; }

// ------------------------------------------------------------------ life

void Skull::awake() { findCollaborators(); }

// Fills the collaborators the data left empty. Run when created and again at
// start: objects of the same scene may not all exist yet when this one wakes.
void Skull::findCollaborators() {
  GameObject& self = gameObject();
  if (!rigid2D) rigid2D = self.getComponent<Rigidbody2D>();
  if (!circleCol2D) circleCol2D = self.getComponent<CapsuleCollider2D>();
  if (!respawnTimer) respawnTimer = self.getComponentInChildren<RespawnClock>(true);
  // Searched under respawnTimer, so this has to follow the line that fills it.
  if (!clockImage && respawnTimer) clockImage = respawnTimer->gameObject().getComponentInChildren<Image>(true);
  if (!ourSpriteAnim) ourSpriteAnim = self.getComponentInChildren<Animator>(true);
  if (!ourPlayersTrail) ourPlayersTrail = self.getComponentInChildren<TrailRenderer>(true);
  if (!abilitiesCheck) abilitiesCheck = self.getComponent<GiveNinjaCostume>();
  if (!introCamera) {
    if (Camera* cam = engine().mainCamera()) introCamera = cam->gameObject().getComponent<LevelIntroCamera>();
  }
  if (!tutorialController) {
    if (GameObject* tut = engine().find("TutorialMngrInLv")) {
      // Kept as a plain Component; endShootNinjaTutorial casts it back to LevelTutorial before
      // use.
      tutorialController = dynamic_cast<Component*>(tut->getComponent<LevelTutorial>());
    }
  }
}

void Skull::start() {
  findCollaborators();
  // Keeps the action sound of setAnimState quiet until a second of updates has passed. The timer
  // does not run down during the opening pan, because update returns before reaching it.
  ninjaSfxCooldownTimer = 1;
  gameController = GameController::Instance(engine());
  soundManager = SoundManager::Instance(engine());
  if (!gameController) log::warn("Skull '{}': no level controller; the ninja cannot be aimed", gameObject().name());

  // The anchor starts where the scene placed the ninja. It must be set before ResetPosition, which
  // moves the ninja to center.
  initialStartPos = center = transform().position();
  if (rigid2D) mass = rigid2D->mass();
  // Tells the ResetPosition call below that this is the first placement, so that no ninja is spent
  // for it.
  gameJustStart = true;

  ResetPosition();
  LineRendererSetup();
  setColliderSize(flipColliderSize.x, flipColliderSize.y);

  startRoutine(totalDistTracker());
  startRoutine(cacheVelocity());

  if (GameController* gc = gameController.get()) gc->setCurrentPlayerObj(this);
  if (prefs().getInt(keys::ShieldOn) == 1 && shield) shield->setActive(true);
  for (const Ref<GameObject>& o : objectsThatUseTrail) {
    if (!o) continue;
    if (auto* trail = o->getComponent<SpriteTrail>()) trail->enableTrail();
  }
}

// ------------------------------------------------------------------ frame

void Skull::update() {
  // While the ninja is dead or the pan is running, nothing below happens: cooldowns stand still,
  // the camera does not follow and input is ignored.
  if (!isAlive || !introPanComplete()) return;
  slidingCheck();

  const float dt = time().deltaTime();
  if (ninjaSfxCooldownTimer > 0) ninjaSfxCooldownTimer -= dt;
  if (ninjaVfxCooldownTimer > 0) ninjaVfxCooldownTimer -= dt;

  followWithCamera(dt);

  // Flight and aim exclude each other. A launch inside aimInput has already cleared isPressed, so
  // aimFrame does not run after it in the same frame.
  if (isBallThrown) {
    flightFrame(dt);
    return;
  }
  aimInput();
  if (isPressed) aimFrame();
}

bool Skull::introPanComplete() {
  if (LevelIntroCamera* intro = introCamera.get()) return intro->openingCameraPanComplete;
  // No intro camera in this scene: there is no pan to wait for.
  if (!missingIntroCameraLogged_) log::info("Skull: no LevelIntroCamera on the main camera; input is live at once");
  missingIntroCameraLogged_ = true;
  return true;
}

float Skull::velocityX() const { return rigid2D ? rigid2D->velocity().x : 0.0f; }

// Picks the x the camera should move to and keeps it between 0 and the controller's maximum. In
// flight at x = 12 with a maximum of 10 the result is 10; a maximum of -3 gives 0, since the lower
// bound is applied last.
float Skull::cameraTargetX() const {
  const GameController* gc = gameController.get();
  const float x = transform().position().x;
  float target = 0;
  if (x <= 0) {
    target = 0;
  } else if (isBallThrown) {
    target = gc ? std::min(x, gc->GetMaxPositionOfCamera()) : x;
  } else if (const LaunchStation* station = ourCurrentStation.get()) {
    target = station->framedPosition().x;
  } else {
    target = center.x;  // not at a station (yet): frame the anchor itself
  }
  if (gc) target = std::min(target, std::max(0.0f, gc->GetMaxPositionOfCamera()));
  return std::max(0.0f, target);
}

void Skull::followWithCamera(float dt) {
  Camera* cam = engine().mainCamera();
  if (!cam) return;
  const Vec2 at = cam->transform().position();
  // Moves the camera by a share of the remaining gap, so it slows as it gets near. With dt = 0.02
  // the share is 0.08: from x = 0 towards 10 it goes to 0.8 in this frame. Its height is left as
  // it was.
  cam->transform().setPosition({mathf::lerp(at.x, cameraTargetX(), dt * kCameraFollowRate), at.y});
}

void Skull::flightFrame(float dt) {
  flipSprite();
  // A capsule that is still a trigger in flight becomes solid again once the ninja is at height 0
  // or above. The height is local, which equals world height as long as the ninja has no parent,
  // as after throwBall.
  if (circleCol2D && circleCol2D->isTrigger() && transform().localPosition().y >= 0) circleCol2D->setIsTrigger(false);
  if (playPointerPressed(*this)) useFlightAbilities();
  restDetection(dt);
}

void Skull::restDetection(float dt) {
  const float speed = rigid2D ? rigid2D->velocity().length() : 0.0f;
  // A ninja that keeps moving without going anywhere is at rest too, or a
  // bounce that never dies down would never end the flight. Water holds the
  // ninja only for its strokes: a swimmer that goes nowhere (lying on the
  // floor of a pool too deep to stroke out of, or pinned to its side by the
  // current) ends its flight like any other.
  const bool swimming = waterDepth_ > 0;
  // Water counts as free movement here, so that it does not pause the stay that restArea_
  // measures.
  const bool held = isInteracting && !swimming;
  // Called in every flight frame, fast or slow, because RestArea adds up the time itself and has
  // to see the ninja leave its circle.
  const bool goesNowhere = restArea_.settled(transform().position(), dt, held);
  // Real movement empties the clock. A ninja bouncing on the spot keeps landing here until
  // RestArea's 2 seconds are over, and after that timeToRespawnMax still has to run.
  if ((speed > kRestSpeed || swimming) && !goesNowhere) {
    timeToRespawn = 0;
    setClockFill(0);
    showClock(false);
    return;
  }
  // Held by a wall, rope...: never used up, unless caught again and again
  // on the spot.
  if (held && !goesNowhere) return;
  showClock(true);
  timeToRespawn += dt;
  // The share of the waiting time used up: 0.5 of 2 seconds fills a quarter. A maximum of 0 would
  // divide by zero, so it shows a full clock, and the check below then ends the flight in the same
  // frame.
  setClockFill(timeToRespawnMax > 0 ? timeToRespawn / timeToRespawnMax : 1.0f);
  if (timeToRespawn >= timeToRespawnMax) {
    startRoutine(spawnAfterOneSec());
    showClock(false);
    // Stops update from the next frame on, so this branch cannot start the respawn routine a
    // second time for the same rest.
    isAlive = false;
  }
}

// ------------------------------------------------------------------ aim

void Skull::aimInput() {
  GameController* gc = gameController.get();
  const bool levelDecided = gc && gc->GameOver();
  // Once the level is won or lost no aim starts and none launches.
  if (levelDecided && isPressed) cancelAim();
  if (playPointerPressed(*this)) {
    if (!levelDecided) CheckRangeRubber();
  } else if (playPointerReleased(*this) && isPressed) {
    // Cleared before the launch so that aimFrame does not draw the band and the trajectory again
    // after throwBall has hidden them.
    isPressed = false;
    if (abilitiesCheck && abilitiesCheck->shotPrediction) prepareLastShotTrail();
    if (!isBallThrown) {
      if (SoundManager* s = soundManager.get()) s->throwPlayer();
      throwBall();
    }
  }
}

void Skull::CheckRangeRubber() {
  const Vec2 w = engine().screenToWorld(input().pointerPosition());
  // Without a controller the radius is 0 and only a press exactly on the anchor would count, which
  // is why start warns about it. With a radius of 2, a press 1.9 right and 1.9 up counts although
  // it is about 2.7 away, because the area is a square.
  const float r = gameController ? gameController->RadiusPull() : 0.0f;
  // A square around the anchor, bounds included.
  if (w.x >= center.x - r && w.x <= center.x + r && w.y >= center.y - r && w.y <= center.y + r) {
    isPressed = true;
    if (SoundManager* s = soundManager.get()) s->rubber();
  }
}

void Skull::aimFrame() {
  GameController* gc = gameController.get();
  const Vec2 w = engine().screenToWorld(input().pointerPosition());
  const float radius = gc ? gc->RadiusPull() : 0.0f;
  // With a radius of 2, a drag of 2 units pulls by 1.4, and a drag of 4 gives 2.8, which is cut to
  // 2. Full pull is therefore reached at about 2.86 units of drag, in any direction.
  tempPos = center + ((w - center) * kDragFactor).clampedLength(radius);

  if (!gc || gc->CurrentMode() == 0) {
    const Vec2 f = GetForceFrom(tempPos, center);
    angle = std::atan2(f.y, f.x) * kRad2Deg;
    // Both bounds are excluded, so a shot straight up (90) or straight down (-90) faces left.
    setFacing(angle > -90 && angle < 90 ? kFacing : -kFacing);
    // An impulse divided by the mass is the launch velocity, which is what the dots are plotted
    // from. A mass of 0 or less is replaced by 1 to avoid dividing by zero.
    if (gc) gc->SetTrajectoryPoints(transform().position(), f / (mass > 0 ? mass : 1.0f));
  }
  LineRendererUpdate();
}

// Ends a pull without a launch: the dots go and the band returns to its rest position, while the
// ninja stays on its anchor, ready to be aimed again.
void Skull::cancelAim() {
  isPressed = false;
  if (GameController* gc = gameController.get()) gc->HideDots();
  ResetLineRenderer();
}

void Skull::throwBall() {
  transform().setParent(nullptr, true);
  if (LaunchStation* station = ourCurrentStation.get()) station->markShotFrom();

  // Must come before the impulse, as the kinematic body from ResetPosition would not respond to
  // it.
  if (rigid2D) rigid2D->setBodyType(RigidbodyType2D::Dynamic);
  if (circleCol2D) circleCol2D->setIsTrigger(false);
  // Rotation stays frozen from ResetPosition; only level objects free it.
  const Vec2 force = GetForceFrom(tempPos, center);
  if (rigid2D) rigid2D->addImpulse(force);
  log::info("Ninja launched with force ({:.3f}, {:.3f}) at {:.1f} degrees", force.x, force.y, angle);

  if (catapultLineFront) catapultLineFront->setEnabled(false);
  if (catapultLineBack) catapultLineBack->setEnabled(false);
  if (GameController* gc = gameController.get()) gc->HideDots();

  // This sets the Pounce pose, so it has to come before the launch pose is chosen below, or it
  // would overwrite it.
  enableSpriteAnimAndRotation(true);
  if (angle < 70 || angle > 110) {
    setAnimState(pose::Flip);
  } else {  // within 20 degrees of straight up
    setAnimState(pose::JumpHigh);
    if (SoundManager* s = soundManager.get()) s->jumpHigh();
  }

  isBallThrown = true;
  // Starts the stay at the launch, so that nothing measured in an earlier flight counts towards
  // this one.
  restArea_.begin(transform().position());
  // A negative value means the allowance has not been recorded yet. A launch that finds it at 0 or
  // more leaves it alone, even if doubleJumpCount has changed since.
  if (jumpsPerFlight_ < 0) jumpsPerFlight_ = doubleJumpCount;
  if (GameController* gc = gameController.get()) gc->hideNinjaSelectButtons();
  checkRingFinder();
  if (!endShootNinjTut) {
    endShootNinjaTutorial();
    endShootNinjTut = true;
  }
}

// ------------------------------------------------------------------ anchor and band

void Skull::ResetPosition() {
  GameController* gc = gameController.get();
  // Read now because isBallThrown is cleared further down, while the choice at the end still
  // depends on it.
  const bool returningFromFlight = isBallThrown;
  // A flight that leaves the map once the level is decided, or with the last
  // ninja, has no next launch to carry its combo: it ends as a resting
  // flight does, so the combo is closed and the outcome follows.
  if (returningFromFlight && !gameJustStart && gc && (gc->GameOver() || gc->spendingLastNinja())) {
    endFinalFlight();
    return;
  }
  // Once the level is decided, a ninja that is not in flight is left where it is and no ninja is
  // spent.
  if (gc && gc->GameOver()) return;
  transform().setPositionAndRotation(center, 0);
  if (rigid2D) {
    rigid2D->setFreezeRotation(true);
    rigid2D->setBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body still moves with its velocity, so what is left of the fall has to be zeroed
    // or the ninja would drift off its anchor.
    rigid2D->setVelocity({0, 0});
    rigid2D->setAngularVelocity(0);
  }
  // As a trigger the waiting ninja neither pushes nor blocks anything; throwBall makes it solid
  // again.
  if (circleCol2D) circleCol2D->setIsTrigger(true);
  isPressed = false;
  isBallThrown = false;
  // Tested before returningFromFlight, so the placement made by start never counts as a lost
  // flight.
  if (gameJustStart) {
    gameJustStart = false;
  } else if (returningFromFlight) {
    endLostFlight();  // one ninja spent
  } else {
    // One flight spends one ninja: a second out-of-map contact of the same
    // fall finds the ninja already waiting on its anchor.
    log::info("Skull '{}': already on its anchor; no ninja spent", gameObject().name());
  }
}

void Skull::SetCenter(GameObject* newCenter) {
  if (!newCenter) {
    log::warn("Skull.SetCenter: no anchor object given; the anchor stays at ({}, {})", center.x, center.y);
    return;
  }
  // Moves just the anchor. The ninja itself follows at the next ResetPosition, but aiming measures
  // from the new point at once.
  center = newCenter->transform().position();
}

void Skull::LineRendererSetup() {
  if (LineRenderer* front = catapultLineFront.get()) {
    front->sortingLayerName = "Default";
    front->sortingOrder = 5;
    // Point 0 is the band's fixed end. ResetLineRenderer later puts point 1 on it, which folds the
    // band up.
    originalPosOfLineFront = front->getPosition(0);
  }
  if (LineRenderer* back = catapultLineBack.get()) {
    back->sortingLayerName = "Default";
    back->sortingOrder = 2;
    originalPosOfLineBack = back->getPosition(0);
  }
}

void Skull::setLinePoint(LineRenderer& line, int index, Vec2 world) {
  // Grows the line when the point does not exist yet: index 1 on a line with one point makes it
  // two points long.
  if (line.positionCount() <= index) line.setPositionCount(index + 1);
  // Positions are stored in the line's own space unless it uses world space, so the world point is
  // converted where needed.
  line.setPosition(index, line.useWorldSpace ? world : line.transform().inverseTransformPoint(world));
}

void Skull::LineRendererUpdate() {
  const size_t n = transform().childCount();
  // Also protects the index below, where n - 1 would wrap around to a huge value for n = 0.
  if (n == 0) return;
  // The band holds the ninja at its last child object.
  const Vec2 hold = transform().child(n - 1)->position();
  if (LineRenderer* front = catapultLineFront.get()) setLinePoint(*front, 1, hold);
  if (LineRenderer* back = catapultLineBack.get()) setLinePoint(*back, 1, hold);
}

void Skull::ResetLineRenderer() {
  // The rest positions were read from the lines themselves, so they are already in each line's own
  // space and need no conversion like the one in setLinePoint.
  for (auto [line, rest] : {std::pair{catapultLineFront.get(), originalPosOfLineFront},
                            std::pair{catapultLineBack.get(), originalPosOfLineBack}}) {
    if (!line) continue;
    if (line->positionCount() < 2) line->setPositionCount(2);
    line->setPosition(1, rest);
    // Undoes the hiding done by throwBall, so the band is visible for the next shot.
    line->setEnabled(true);
  }
}

// ------------------------------------------------------------------ animation

void Skull::setAnimState(const std::string& state) {
  // Limits the action sound to one per half second. throwBall changes the pose twice in a row, and
  // the cooldown set by the first change keeps the second one quiet.
  if (ninjaSfxCooldownTimer <= 0) {
    if (SoundManager* s = soundManager.get()) s->OnAction();
    ninjaSfxCooldownTimer = 0.5f;
  }
  if (state != animState) log::info("Ninja state {} -> {}", animState, state);
  animState = state;
  // Standing while still sliding right shows the sliding pose; animState
  // keeps the request, and the next sliding check switches it.
  const std::string shown = (state == pose::Stand && velocityX() > kSlideSpeed) ? std::string(pose::SlideRight) : state;

  if (Animator* anim = ourSpriteAnim.get()) {
    // Sets the boolean that matches the shown pose and clears the rest, so no earlier pose stays
    // active in the animator.
    for (const char* name : animatorStates()) anim->setBool(name, shown == name);
  }
  if (ninjaEyes) ninjaEyes->setActive(shown != pose::Flip);
  // A ninja on a wall faces away from it: left for a wall on its right, right for one on its left.
  if (shown == pose::WallRight) setFacing(-kFacing);
  else if (shown == pose::WallLeft) setFacing(kFacing);
  if (!isOneOf(shown, {pose::SlideRight, pose::SlideLeft, pose::WallLeft, pose::WallRight})) stopDust();

  // Goes by the shown pose, so a Stand shown as a slide gets the flip capsule. A pose in none of
  // these lists keeps the capsule it had.
  if (isOneOf(shown, {pose::Stand, pose::Pounce, pose::RopeSwing})) {
    setColliderSize(standColliderSize.x, standColliderSize.y);
  } else if (isOneOf(shown, {pose::Flip, pose::JumpHigh, pose::SlideRight, pose::SlideLeft})) {
    setColliderSize(flipColliderSize.x, flipColliderSize.y);
  } else if (isOneOf(shown, {pose::Crouch, pose::Climb})) {
    setColliderSize(jumpColliderSize.x, jumpColliderSize.y);
  } else if (isOneOf(shown, {pose::WallLeft, pose::WallRight})) {
    setColliderSize(jumpColliderSize.x, jumpColliderSize.y);
    if (ParticleEmitter* dust = slidingDust.get(); dust && !dust->isPlaying()) dust->play();
  }
}

// The pose sizes are passed as pairs: x is the vertical offset of the capsule and y its height.
void Skull::setColliderSize(float offset, float height) {
  if (CapsuleCollider2D* c = circleCol2D.get()) c->setSizeAndOffset({kColliderWidth, height}, {0, offset});
}

void Skull::slidingCheck() {
  const float vx = velocityX();
  // Both directions use the SlideRight pose, and setFacing does the mirroring; the direction
  // decides which foot object the dust starts at.
  if (animState == pose::Stand) {
    if (vx > kSlideSpeed) {
      setAnimState(pose::SlideRight);
      startDustAt(FootSlidingRight);
    }
    if (vx < -kSlideSpeed) {
      setAnimState(pose::SlideRight);
      startDustAt(FootSlidingLeft);
    }
  }
  // Returns to Stand once the speed is within the limit. A slide begun above cannot be undone here
  // in the same call, because vx is then still outside the range.
  if (animState == pose::SlideRight && vx >= -kSlideSpeed && vx <= kSlideSpeed) setAnimState(pose::Stand);
}

void Skull::startDustAt(const Ref<GameObject>& where) {
  ParticleEmitter* dust = slidingDust.get();
  // Dust that is already playing is not moved, so a slide in progress keeps the place where it
  // began.
  if (!dust || dust->isPlaying()) return;
  if (where) dust->transform().setPosition(where->transform().position());
  dust->play();
}

void Skull::stopDust() {
  if (ParticleEmitter* dust = slidingDust.get(); dust && dust->isPlaying()) dust->stop();
}

void Skull::setFacing(float scaleX) {
  if (GameObject* parent = ourPlayerAnimParent.get()) parent->transform().setLocalScale({scaleX, kFacing});
}

void Skull::flipSprite() {
  if (isInteracting) return;
  // The limit lies slightly below zero so that tiny backward movements do not turn the figure:
  // -0.03 still faces right, -0.06 faces left. While something holds the ninja, its facing is left
  // alone.
  setFacing(velocityX() >= -0.05f ? kFacing : -kFacing);  // at a standstill: right
}

void Skull::manuallyFlipSprite() {
  GameObject* parent = ourPlayerAnimParent.get();
  if (!parent) return;
  // Reads the current sign and reverses it, without the isInteracting check of flipSprite, so it
  // also turns a ninja that is being held.
  setFacing(parent->transform().localScale().x > 0 ? -kFacing : kFacing);
}

// Sets Pounce and an upright rotation whether it enables or disables the animator; a caller that
// wants another pose has to set it afterwards.
void Skull::enableSpriteAnimAndRotation(bool enable) {
  setAnimState(pose::Pounce);
  if (Animator* anim = ourSpriteAnim.get()) anim->setEnabled(enable);
  transform().setRotation(0);
}

NinjaWardrobe* Skull::wardrobe() const { return abilitiesCheck.get(); }

void Skull::endShootNinjaTutorial() {
  // The cast gives null both for an empty reference and for a component of another type, and then
  // nothing is called.
  if (auto* tutorial = dynamic_cast<LevelTutorial*>(tutorialController.get())) tutorial->EndShootNinjaTutorial();
}

// ------------------------------------------------------------------ clock

void Skull::showClock(bool show) {
  // restDetection calls this every frame, so the object is touched only when its state really
  // changes.
  if (Image* image = clockImage.get(); image && image->gameObject().activeSelf() != show) {
    image->gameObject().setActive(show);
  }
}

void Skull::setClockFill(float fill) {
  if (Image* image = clockImage.get()) image->setFillAmount(fill);
}

// ------------------------------------------------------------------ routines

Routine Skull::cacheVelocity() {
  for (;;) {
    // Sampled about every 0.2 seconds, so velocityCache can lag behind the body's current velocity
    // by that much.
    if (rigid2D) velocityCache = rigid2D->velocity();
    co_await wait(0.2f);
  }
}

Routine Skull::totalDistTracker() {
  for (;;) {
    const float before = transform().position().x;
    co_await wait(1.0f);
    // Fetched after the wait instead of being held across it, since the controller may change or
    // go away within that second.
    GameController* gc = gameController.get();
    // The conditions are checked at the end of the second, so one in which the ninja was launched
    // halfway still counts.
    if (!gc || gc->GameOver() || !isAlive || !isBallThrown || isInteracting) continue;
    // Drifting by at most 1 unit in a second is not counted.
    const int d = static_cast<int>(std::ceil(std::fabs(transform().position().x - before)));
    if (d >= 2) gc->updateDistanceTraveled(d);
  }
}

// ------------------------------------------------------------------ registration

void Skull::reflect(TypeBuilder<Skull>& t) {
  // References listed here may already be filled from data, which is why findCollaborators sets
  // just the empty ones. Working state such as restArea_, waterDepth_ and jumpsPerFlight_ is not
  // registered.
  t.field("gameController", &Skull::gameController)
      .field("introCamera", &Skull::introCamera)
      .field("soundManager", &Skull::soundManager)
      .field("rigid2D", &Skull::rigid2D)
      .field("velocityCache", &Skull::velocityCache)
      .field("circleCol2D", &Skull::circleCol2D)
      .field("ourCurrentStation", &Skull::ourCurrentStation)
      .field("standColliderSize", &Skull::standColliderSize)
      .field("flipColliderSize", &Skull::flipColliderSize)
      .field("jumpColliderSize", &Skull::jumpColliderSize)
      .field("tempPos", &Skull::tempPos)
      .field("angle", &Skull::angle)
      .field("initialStartPos", &Skull::initialStartPos)
      .field("center", &Skull::center)
      .field("originalPosOfLineFront", &Skull::originalPosOfLineFront)
      .field("originalPosOfLineBack", &Skull::originalPosOfLineBack)
      .field("mass", &Skull::mass)
      .field("isInteracting", &Skull::isInteracting)
      .field("gameJustStart", &Skull::gameJustStart)
      .field("isPressed", &Skull::isPressed)
      .field("isBallThrown", &Skull::isBallThrown)
      .field("isAlive", &Skull::isAlive)
      .field("magMultiplier", &Skull::magMultiplier)
      .field("catapultLineFront", &Skull::catapultLineFront)
      .field("catapultLineBack", &Skull::catapultLineBack)
      .field("arrowLeft", &Skull::arrowLeft)
      .field("arrowRight", &Skull::arrowRight)
      .field("arrowUp", &Skull::arrowUp)
      .field("respawnTimer", &Skull::respawnTimer)
      .field("clockImage", &Skull::clockImage)
      .field("timeToRespawn", &Skull::timeToRespawn)
      .field("timeToRespawnMax", &Skull::timeToRespawnMax)
      .field("ourSpriteAnim", &Skull::ourSpriteAnim)
      .field("ourPlayerAnimParent", &Skull::ourPlayerAnimParent)
      .field("animState", &Skull::animState)
      .field("ourPlayersTrail", &Skull::ourPlayersTrail)
      .field("slidingDust", &Skull::slidingDust)
      .field("leftHandSliding", &Skull::leftHandSliding)
      .field("rightHandSliding", &Skull::rightHandSliding)
      .field("FootSlidingRight", &Skull::FootSlidingRight)
      .field("FootSlidingLeft", &Skull::FootSlidingLeft)
      .field("landingDust", &Skull::landingDust)
      .field("disappearPuff", &Skull::disappearPuff)
      .field("hitFxOne", &Skull::hitFxOne)
      .field("hitFxTwo", &Skull::hitFxTwo)
      .field("ninjaEyes", &Skull::ninjaEyes)
      .field("lastHitObj", &Skull::lastHitObj)
      .field("gravUpParticleFx", &Skull::gravUpParticleFx)
      .field("gravDownParticleFx", &Skull::gravDownParticleFx)
      .field("ninjaSfxCooldownTimer", &Skull::ninjaSfxCooldownTimer)
      .field("ninjaVfxCooldownTimer", &Skull::ninjaVfxCooldownTimer)
      .field("fallFromWater", &Skull::fallFromWater)
      .field("endShootNinjTut", &Skull::endShootNinjTut)
      .field("abilitiesCheck", &Skull::abilitiesCheck)
      .field("doubleJumpCount", &Skull::doubleJumpCount)
      .field("extraJumpVfxHolder", &Skull::extraJumpVfxHolder)
      .field("groundSlamExplosion", &Skull::groundSlamExplosion)
      .field("brokenBubbleCount", &Skull::brokenBubbleCount)
      .field("trajectoryPointsLastShot", &Skull::trajectoryPointsLastShot)
      .field("numOfTrajectoryPointsFollowPlayer", &Skull::numOfTrajectoryPointsFollowPlayer)
      .field("trajectoryPointPrefeb", &Skull::trajectoryPointPrefeb)
      .field("dotsParentForLastTraj", &Skull::dotsParentForLastTraj)
      .field("onFire", &Skull::onFire)
      .field("comboOnFireParticleFx", &Skull::comboOnFireParticleFx)
      .field("comboOnFireEndExplosion", &Skull::comboOnFireEndExplosion)
      .field("comboCount", &Skull::comboCount)
      .field("shield", &Skull::shield)
      .field("resurrectionVfx", &Skull::resurrectionVfx)
      .field("cyberClickCount", &Skull::cyberClickCount)
      .field("cyberDashBlackHole", &Skull::cyberDashBlackHole)
      .field("defaultSpriteTrail", &Skull::defaultSpriteTrail)
      .field("cyberDashSpriteTrail", &Skull::cyberDashSpriteTrail)
      .field("objectsThatUseTrail", &Skull::objectsThatUseTrail)
      .op("ResetPosition", &Skull::ResetPosition)
      .op("LineRendererSetup", &Skull::LineRendererSetup)
      .op("LineRendererUpdate", &Skull::LineRendererUpdate)
      .op("ResetLineRenderer", &Skull::ResetLineRenderer)
      .op("CheckRangeRubber", &Skull::CheckRangeRubber)
      .op("throwBall", &Skull::throwBall)
      .op("flipSprite", &Skull::flipSprite)
      .op("manuallyFlipSprite", &Skull::manuallyFlipSprite)
      .op("endShootNinjaTutorial", &Skull::endShootNinjaTutorial)
      .op("setInteracting", &Skull::setInteracting)
      .op("setArrowDirection", &Skull::setArrowDirection)
      .op("resetAllArrows", &Skull::resetAllArrows)
      .op("jumpFromMovingPlatform", &Skull::jumpFromMovingPlatform)
      .op("jumpFromMovingPlatformUp", &Skull::jumpFromMovingPlatformUp)
      .op("swimInWater", &Skull::swimInWater)
      .op("exitFromWater", &Skull::exitFromWater)
      .op("throughFromRope", &Skull::throughFromRope)
      .op("throughFromFence", &Skull::throughFromFence)
      .op("setWaterExit", &Skull::setWaterExit)
      .op("getWaterExit", &Skull::getWaterExit)
      .op("gravUpParticlesToggle", &Skull::gravUpParticlesToggle)
      .op("gravDownParticlesToggle", &Skull::gravDownParticlesToggle)
      .op("ResetAtCurrentPosition", &Skull::ResetAtCurrentPosition)
      .op("hidePlayerForPortal", &Skull::hidePlayerForPortal)
      .op("killPlayer", &Skull::killPlayer)
      .op("spawnNewPlayerChance", &Skull::spawnNewPlayerChance)
      .op("addAndCheckComboCount", &Skull::addAndCheckComboCount)
      .op("createGroundSlam", &Skull::createGroundSlam)
      .op("doubleJump", &Skull::doubleJump)
      .op("activateSlowFall", &Skull::activateSlowFall)
      .op("checkRingFinder", &Skull::checkRingFinder)
      .op("clearShotOfLastNinja", &Skull::clearShotOfLastNinja)
      .op("createDotsForLastPlayerShot", &Skull::createDotsForLastPlayerShot);
}

TARVOLO_COMPONENT(Skull);

}  // namespace tarvolo
