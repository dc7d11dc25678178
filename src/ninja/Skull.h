#pragma once
// The ninja: the one body the player flings. It waits anchored at its launch
// point (kinematic body, trigger collider); a press inside the launch square
// starts an aim, the drag stretches the rubber band and places the preview
// dots, the release gives it an impulse. In flight it is an ordinary dynamic
// body whose sprite follows a small state machine of named animation states
// (which also resize its capsule), the main camera follows it sideways, and
// once it has lain still for timeToRespawnMax seconds (or kept moving within
// a small circle for a while first, ninja/RestArea.h) it is used up and the
// next ninja is placed at the start point.
//
// Positions are 2D: the engine keeps depth apart from position.
#include <array>
#include <string>
#include <vector>

#include "level/LevelNinja.h"
#include "ninja/LaunchStation.h"
#include "ninja/NinjaPose.h"
#include "ninja/RestArea.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

// Which jump-direction hint a level object shows on the ninja.
enum class arrowDirection { left = 0, right = 1, up = 2 };
TARVOLO_ENUM_NAMES(arrowDirection, "left", "right", "up")

class Animator;
class BreakEffectSpawner;
class CapsuleCollider2D;
struct ContactPoint2D;
class GameController;
class GiveNinjaCostume;
class Image;
class LevelIntroCamera;
class LineRenderer;
class ParticleEmitter;
class RespawnClock;
class Rigidbody2D;
class SoundManager;
class TrailRenderer;

class Skull : public LevelNinja {
 public:
  // The poses that have a boolean of the same name on the sprite animator
  // (pose::kAnimatorBooleans, ninja/NinjaPose.h).
  static const std::array<const char*, 13>& animatorStates();
  // Moving sideways faster than this along ground or stone is a slide.
  static constexpr float kSlideSpeed = 0.5f;

  Ref<GameController> gameController;
  Ref<LevelIntroCamera> introCamera;
  Ref<SoundManager> soundManager;
  Ref<Rigidbody2D> rigid2D;
  Vec2 velocityCache{};
  Ref<CapsuleCollider2D> circleCol2D;
  Ref<LaunchStation> ourCurrentStation;
  // Collider presets: x = vertical offset, y = height (width is always 0.68).
  Vec2 standColliderSize{0, 1.4f};
  Vec2 flipColliderSize{0, 0.8f};
  Vec2 jumpColliderSize{0, 1.2f};
  Vec2 tempPos{};  // the current drag point of the aim
  float angle = 0;  // degrees, direction of the current aim's force
  Vec2 initialStartPos{};
  Vec2 center{};  // the band's anchor = the launch point
  Vec2 originalPosOfLineFront{};
  Vec2 originalPosOfLineBack{};
  float mass = 1;
  bool isInteracting = false;  // a level object holds the ninja
  bool gameJustStart = false;  // the next ResetPosition costs no ninja
  bool isPressed = false;      // an aim is in progress
  bool isBallThrown = false;   // launched and not re-anchored
  bool isAlive = true;
  float magMultiplier = 1;
  Ref<LineRenderer> catapultLineFront;
  Ref<LineRenderer> catapultLineBack;
  Ref<GameObject> arrowLeft;
  Ref<GameObject> arrowRight;
  Ref<GameObject> arrowUp;
  Ref<RespawnClock> respawnTimer;
  Ref<Image> clockImage;
  float timeToRespawn = 0;
  float timeToRespawnMax = 1.5f;
  Ref<Animator> ourSpriteAnim;
  Ref<GameObject> ourPlayerAnimParent;  // its local scale x (+0.8 / -0.8) is the facing
  std::string animState = pose::Pounce;
  Ref<TrailRenderer> ourPlayersTrail;
  Ref<ParticleEmitter> slidingDust;
  Ref<GameObject> leftHandSliding;
  Ref<GameObject> rightHandSliding;
  Ref<GameObject> FootSlidingRight;
  Ref<GameObject> FootSlidingLeft;
  Ref<GameObject> landingDust;
  Ref<GameObject> disappearPuff;
  Ref<GameObject> hitFxOne;
  Ref<GameObject> hitFxTwo;
  Ref<GameObject> ninjaEyes;
  std::string lastHitObj;
  Ref<GameObject> gravUpParticleFx;
  Ref<GameObject> gravDownParticleFx;
  float ninjaSfxCooldownTimer = 0.5f;
  float ninjaVfxCooldownTimer = 0.25f;
  bool fallFromWater = false;
  // The component on "TutorialMngrInLv" that implements LevelTutorial.
  Ref<Component> tutorialController;
  bool endShootNinjTut = false;
  Ref<GiveNinjaCostume> abilitiesCheck;
  int doubleJumpCount = 1;
  Ref<GameObject> extraJumpVfxHolder;
  Ref<GameObject> groundSlamExplosion;
  int brokenBubbleCount = 1;
  std::vector<Ref<GameObject>> trajectoryPointsLastShot;
  int numOfTrajectoryPointsFollowPlayer = 30;
  Ref<GameObject> trajectoryPointPrefeb;
  Ref<GameObject> dotsParentForLastTraj;
  bool onFire = false;
  Ref<GameObject> comboOnFireParticleFx;
  Ref<GameObject> comboOnFireEndExplosion;
  int comboCount = 0;
  Ref<GameObject> shield;
  Ref<GameObject> resurrectionVfx;
  int cyberClickCount = 0;
  Ref<GameObject> cyberDashBlackHole;
  std::string defaultSpriteTrail;    // sprite-trail preset names
  std::string cyberDashSpriteTrail;
  std::vector<Ref<GameObject>> objectsThatUseTrail;

  void awake() override;
  void start() override;
  void update() override;
  // The contact handler (SkullContacts.cpp): the hit effect and hit-stop,
  // then the touched object's own reactions (NinjaContactReaction), then
  // the ninja's reactions to its tag (kTagReactions: hazards, breaking
  // abilities, landing).
  void onCollisionEnter2D(const Collision2D& collision) override;
  // Out-of-map areas are trigger areas: entering one counts as touching it.
  void onTriggerEnter2D(Collider2D& other) override;

  // The hit effect at a contact (at most one per 0.25 s) and, for a new kind
  // of object other than the ground, the hit-stop.
  void createActionFx(Vec2 hitPos, const std::string& lastHitTag);
  // Hit-stop: game time stands still for 0.1 s of real time.
  Routine actionPause();
  // Shakes the main camera (hazards, breaks, level objects' reactions).
  void shake(float amount, float time);

  // Moves level objects make the ninja perform.
  void setInteracting(bool ourBool) { isInteracting = ourBool; }
  void setArrowDirection(arrowDirection ourDirection);
  void resetAllArrows();
  void jumpFromMovingPlatform(bool jumpRight);
  void jumpFromMovingPlatformUp(float velX);
  void jumpFromPlanet(Vec2 barrelPosition, float barrelPower);
  void shootFromBarrel(Vec2 barrelPosition, int barrelPower);
  void swimInWater(bool jumpRight, bool isSwimming);
  void exitFromWater(bool jumpRight, bool isSwimming);
  void throughFromRope(bool jumpRight, bool isSwimming);
  void throughFromFence(bool jumpRight);
  void setWaterExit(bool boolToSet) { fallFromWater = boolToSet; }
  bool getWaterExit() const { return fallFromWater; }
  // Water tells the ninja it is in (and out of) it; overlapping ponds count
  // one each.
  void enterWater() { ++waterDepth_; }
  void leaveWater() { waterDepth_ = waterDepth_ > 0 ? waterDepth_ - 1 : 0; }
  bool inWater() const { return waterDepth_ > 0; }
  void ResetAtCurrentPosition();
  void hidePlayerForPortal(bool enable);
  // The particles a gravity zone shows on the ninja while it is inside.
  void gravUpParticlesToggle(bool enable);
  void gravDownParticlesToggle(bool enable);

  // Animation state machine (also resizes the collider).
  void setAnimState(const std::string& state);
  void setColliderSize(float offset, float height);

  // Anchoring and the rubber band.
  void ResetPosition();
  void SetCenter(GameObject* newCenter);
  void LineRendererSetup();
  void LineRendererUpdate();
  void ResetLineRenderer();
  void CheckRangeRubber();

  Vec2 GetForceFrom(Vec2 fromPos, Vec2 toPos) const { return (toPos - fromPos) * magMultiplier; }
  Vec2 GetForceWithNoMagnitude(Vec2 fromPos, Vec2 toPos) const { return toPos - fromPos; }
  void throwBall();

  // Facing.
  void flipSprite();
  void manuallyFlipSprite();
  void enableSpriteAnimAndRotation(bool enable);

  Animator* getOurAnimator() const { return ourSpriteAnim.get(); }
  GameController* getGameControllerRef() const { return gameController.get(); }
  GiveNinjaCostume* getNinjaAbilities() const { return abilitiesCheck.get(); }
  NinjaWardrobe* wardrobe() const override;
  void endShootNinjaTutorial();

  // The x the camera heads for this frame: the ninja in flight, its station
  // (or its anchor) while it waits, always within [0, the camera limit].
  float cameraTargetX() const;

  // Background samplers, running for the ninja's life.
  Routine cacheVelocity();
  Routine totalDistTracker();
  // Loss and respawn (SkullLife.cpp): the disappearing sequence of a
  // killed or used-up ninja, then the next ninja or the level's outcome.
  Routine spawnAfterOneSec();
  void killPlayer();
  void spawnNewPlayerChance() override;
  // A flight that left the map: the ninja, back on its anchor, waits upright
  // for its next launch, and one ninja is spent.
  void endLostFlight();
  // A flight that left the map with no launch after it (the level decided,
  // or the last ninja): the disappearing sequence closes it.
  void endFinalFlight();
  void enableShootStation(LaunchStation* newStation);
  // Abilities in play (SkullAbilities.cpp). Called for every trick scored.
  void addAndCheckComboCount() override;
  void createGroundSlam();
  // Taps in flight.
  void doubleJump();
  void cyberShot(Vec2 mousePosition, float barrelPower);
  Routine cyberDashSloMo();
  Routine cyberDashExpiration();
  void activateSlowFall();
  // The trail of the last shot: dots along the flight, kept until the next launch.
  void clearShotOfLastNinja();
  void createDotsForLastPlayerShot();
  Routine placeDotForPlayerLastShot();
  // The ring finder, at every launch.
  void checkRingFinder();
  void onDisable() override;
  void onDestroy() override;

  static void reflect(TypeBuilder<Skull>& t);

 private:
  void findCollaborators();
  bool introPanComplete();
  float velocityX() const;
  void slidingCheck();
  void followWithCamera(float dt);
  void flightFrame(float dt);
  void restDetection(float dt);
  void aimInput();
  void aimFrame();
  void cancelAim();
  void setFacing(float scaleX);
  void showClock(bool show);
  void setClockFill(float fill);
  void startDustAt(const Ref<GameObject>& where);
  void stopDust();
  void setLinePoint(LineRenderer& line, int index, Vec2 world);
  // The ended ninja stays where it lies: no collider, no simulation, no
  // sprites or trail.
  void hideForGood();
  void hideVisuals();
  // The one prayer draw: 0 .. 99.
  int prayerDraw();
  void tryPrayer(int bestDraw);
  // Contact helpers (SkullContacts.cpp).
  void fireAnimatorTrigger(const std::string& trigger);
  void detach();
  void freeBody();  // simulated and dynamic
  void leaveHolder(Vec2 impulse, bool isSwimming);
  void restoreCachedVelocity();
  void beginBreaking(GameObject& other);
  void showBreakEffect(GameObject& other, void (BreakEffectSpawner::*effect)(Vec2));
  void touchSpikeBall(GameObject& ball);
  void touchBubble(GameObject& bubble);
  void touchGround(Vec2 point, Vec2 normal);
  void touchStone(GameObject& stone);
  void touchBoulder(GameObject& boulder);
  void touchSpinner(GameObject& spinner, bool wooden);
  void touchOutOfMap();
  // The ninja's own reactions to the tags of what it touches, in the order
  // they must run (SkullContacts.cpp).
  struct TagReaction;
  static const TagReaction kTagReactions[];
  void reactToTag(GameObject& other, const ContactPoint2D& contact);
  void touchLaser();
  void touchGlass();
  // Ability hooks: the abilities act here once they exist.
  void useFlightAbilities();    // taps in flight: double jump, cyber dash, slow fall
  void prepareLastShotTrail();  // the last shot's trail of dots (shot prediction)
  void cyberDashTap();
  void setTrailPresets(const std::string& preset);
  // A lost flight hands the ninja back to its anchor as the next ninja: the
  // taps and the slow fall of the flight are spent, the next flight has its own.
  void resetFlightAbilities();
  void endDashSlowMotion();

  RestArea restArea_;  // the stay that ends a flight going nowhere
  int waterDepth_ = 0;  // how many ponds the ninja is in
  bool missingIntroCameraLogged_ = false;
  bool ending_ = false;  // the disappearing sequence has begun
  RoutineHandle cyberSloMo_;
  RoutineHandle lastShotDots_;
  bool holdsDashTime_ = false;  // this ninja's slow motion is in force
  int jumpsPerFlight_ = -1;     // doubleJumpCount at the first launch
};

}  // namespace tarvolo
