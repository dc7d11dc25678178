/*
 * Assembles a playable level in one call. The engine and the stored level number come first, then
 * camera, launch point, controller and first ninja, and finally frames are stepped until the
 * controller reports the level ready. Later pieces are wired to earlier ones by pointer, so the
 * order of construction matters. If the engine or the launch point cannot be made, the world is
 * returned early with its later pointers still null.
 */
#include "testkit/NinjaKit.h"

#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "ninja/Skull.h"
#include "objects/ShootStation.h"
#include "platform/Camera.h"
#include "platform/audio/NullAudio.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo::testkit {

void NinjaWorld::step(int frames) {
  for (int i = 0; i < frames; ++i) engine->step(kFrame);
}

NinjaWorld makeNinjaWorld(const NinjaWorldOptions& options) {
  NinjaWorld w;
  if (options.offscreen) {
    w.engine = makeOffscreenEngine(options.seed);
    if (!w.engine) return w;
  } else {
    HeadlessOptions headless;
    headless.seed = options.seed;
    w.engine = makeHeadlessEngine(headless);
  }
  Engine& e = *w.engine;
  // Stored before the controller exists, so the loading frames at the end already run with the
  // chosen level.
  e.prefs().setInt(keys::CurrentLvl, options.level);
  w.audio = NullAudio::of(e.audio());

  if (GameObject* sound = e.findTemplate("PersistentSoundManager")) e.instantiate(*sound);

  GameObject* cam = e.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition(options.cameraAt);
  w.camera = cam->addComponent<Camera>();
  w.camera->orthographicSize = options.orthographicSize;
  w.intro = cam->addComponent<LevelIntroCamera>();
  w.intro->openingCameraPanComplete = true;

  if (GameObject* bow = e.findTemplate("ninja/LongBow")) w.longBow = e.instantiate(*bow, options.start, 0);
  if (!w.longBow) return w;
  if (Transform* s = w.longBow->transform().find("StartStation")) {
    // The launch point template brings its station along, so leaving it out means destroying it
    // before the first frame.
    if (options.withStartStation) w.station = s->gameObject().getComponent<ShootStation>();
    else e.destroyImmediate(&s->gameObject());
  }

  GameObject* gc = e.createObject("GameController");
  w.controller = gc->addComponent<GameController>();
  w.controller->trajectoryPointPrefeb = e.findTemplate("ninja/TrajectoryDot");
  w.controller->dotsParent = e.createObject("Dots");
  e.createObject("DotsLastTrajectory");  // the last shot's trail, as in the scene "Main"
  w.controller->longBow = w.longBow;
  w.controller->skull = e.findTemplate("Skull");
  if (Transform* area = w.longBow->transform().find("LaunchArea")) {
    w.controller->areTouchSpr = area->gameObject().getComponent<SpriteRenderer>();
  }

  if (GameObject* skull = w.controller->skull.get()) {
    GameObject* first = e.instantiate(*skull, options.start, 0, &w.longBow->transform());
    first->setName("Skull");
    w.ninja = first->getComponent<Skull>();
  }

  // Gives loading at most 30 frames, half a second of game time, and returns the world even if the
  // level is not ready by then.
  for (int i = 0; i < 30 && !w.controller->levelReady(); ++i) w.step();
  w.step();
  return w;
}

}  // namespace tarvolo::testkit
