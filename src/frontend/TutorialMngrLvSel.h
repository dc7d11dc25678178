#pragma once
// The world map's pointing finger, on the level select of the first world.
// Until level 1 has been won it points at level 1's marker and, while the
// level window is open, at its play button. Once the last level before the
// harbour is won and the first level past it is not, it points at the
// harbour marker until the travel window shows. Both are decided afresh from
// the regular star keys each time the level select opens; in any other world
// the finger stays off.
//
// The finger holder lies on the level select's canvas: at the marker its
// layer (the canvas's child that holds it) is drawn behind the screen's
// windows, at the play button in front of them. It should fill the canvas,
// so the finger's position is measured from the screen's bottom left. The markers are found by name on the map scene, which the level
// select adds a few frames after it starts.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

class Animator;

class TutorialMngrLvSel : public Component {
 public:
  std::string fingerSprite;  // the finger's picture (the finger's own image draws it)
  Ref<GameObject> fingerObjectHolder;
  Ref<GameObject> tutFinger;
  Ref<Animator> fingerAnimController;
  Vec2 lv1Pos{};          // world position of level 1's marker
  Vec2 startLevBtnPos{};  // canvas position of the play button, while it shows
  Ref<GameObject> startLvBtn;
  bool lv1Tut = false;
  Vec2 boatPos{};  // world position of the harbour marker
  Ref<GameObject> travelLvBtn;
  bool boatTut = false;

  // The map's objects and the levels the two hints depend on.
  std::string lv1MarkerName = "Level01";
  std::string boatMarkerName = "Level51";
  // The harbour hint shows once boatAfterLevel has stars and boatLevel has none.
  int boatAfterLevel = 50;
  int boatLevel = 51;
  // Where on a button the finger points (a fraction of its rectangle).
  static constexpr Vec2 kButtonPoint{0.78f, 0.3f};
  // And on a marker: its lower right rim, clear of its number (world units from its centre).
  static constexpr Vec2 kMarkerPoint{0.38f, -0.3f};

  void start() override;
  void update() override;

  // The regular star key of a level.
  std::string GetLevelKey(int number) const;

  static void reflect(TypeBuilder<TutorialMngrLvSel>& t);

 private:
  bool hasStars(int level) const;
  // Looks the markers up until the map scene has them.
  void findMarkers();
  void placeAtWorld(Vec2 world);
  // False while the object is not drawn (its canvas point is unknown then).
  bool canvasCentreOf(GameObject& uiObject, Vec2& out) const;
  void placeAtCanvas(Vec2 canvasPoint);
  void drawInFront(bool front);
  // Sets the finger's "Click" when it is not set (logged when it had been given before).
  void tapGesture(bool logIfStopped);

  bool lv1Found_ = false;
  bool boatFound_ = false;
  bool showWhenFound_ = false;
  bool clickGiven_ = false;
};

}  // namespace tarvolo
