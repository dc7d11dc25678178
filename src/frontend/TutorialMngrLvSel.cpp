/*
 * Decides at start which of two map hints applies, then places the finger afresh on every update
 * while one is active. The stored stars set lv1Tut and boatTut, and the markers are searched for
 * until they exist, since both hints need a world position. World positions are converted to
 * canvas units, while a button's point is taken from the canvas layout; both end in placeAtCanvas.
 * The finger's layer is then moved behind or in front of its siblings to suit the target.
 */
#include "frontend/TutorialMngrLvSel.h"

#include <limits>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// Looks at the whole hierarchy, so a button inside a closed window counts as hidden even if its
// own object is switched on.
bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

std::string TutorialMngrLvSel::GetLevelKey(int number) const { return keys::levelStars(number, keys::StarFamily::Regular); }

// A value outside 0 to 3 is logged but still decided by its sign: 7 counts as won, -1 as not won.
bool TutorialMngrLvSel::hasStars(int level) const {
  const int stars = prefs().getInt(GetLevelKey(level), 0);
  if (stars < 0 || stars > 3) {
    log::warn("TutorialMngrLvSel: \"{}\" holds {}, not 0 to 3 stars; read as {}", GetLevelKey(level), stars,
              stars > 0 ? "won" : "not won");
  }
  return stars > 0;
}

void TutorialMngrLvSel::start() {
  // A missing world is the first one (the level select stores it so).
  const int world = prefs().getInt(keys::CurrentWorld, 0);
  // Both 0 and 1 stand for the first world. In any other, the object is switched off before either
  // hint is set.
  if (world != 1 && world != 0) {
    gameObject().setActive(false);
    return;
  }
  if (tutFinger && !fingerAnimController) fingerAnimController = tutFinger->getComponent<Animator>();
  findMarkers();
  if (!hasStars(1)) {
    // Shown once it has a place to point at: the map comes a few frames later.
    if (lv1Found_) show(fingerObjectHolder, true);
    else showWhenFound_ = true;
    lv1Tut = true;
    tapGesture(false);
  }
  // With the default levels, stars on 50 and none on 51 start this hint. It is tested separately
  // from the level 1 hint, and update handles it last, so its placement prevails if both are set.
  if (!hasStars(boatLevel) && hasStars(boatAfterLevel)) {
    boatTut = true;
    tapGesture(false);
  }
}

// Can be called every frame: it does nothing until the animator is loaded or while "Click" is
// already set. That lets update give the gesture to a finger that was still hidden at start.
void TutorialMngrLvSel::tapGesture(bool logIfStopped) {
  Animator* a = fingerAnimController.get();
  // A hidden finger's animator reads its controller when the finger first shows.
  if (!a || !a->loaded()) return;
  if (a->getBool("Click")) return;
  if (logIfStopped && clickGiven_) log::info("TutorialMngrLvSel: the finger taps again at the harbour");
  a->setBool("Click", true);
  clickGiven_ = true;
}

// Each marker is searched for until found and its position is then kept, so later calls skip the
// search.
void TutorialMngrLvSel::findMarkers() {
  if (!lv1Found_) {
    if (GameObject* m = engine().find(lv1MarkerName)) {
      lv1Pos = m->transform().position();
      lv1Found_ = true;
    }
  }
  if (!boatFound_) {
    if (GameObject* m = engine().find(boatMarkerName)) {
      boatPos = m->transform().position();
      boatFound_ = true;
    }
  }
}

void TutorialMngrLvSel::update() {
  if (!lv1Tut && !boatTut) return;
  findMarkers();
  if (lv1Tut && showWhenFound_ && lv1Found_) {
    showWhenFound_ = false;
    show(fingerObjectHolder, true);
  }
  if (lv1Tut && shown(fingerObjectHolder)) tapGesture(false);
  if (lv1Tut) {
    Vec2 button{};
    // When the button is hidden or has no place in the layout, the finger goes back to the marker.
    if (shown(startLvBtn) && canvasCentreOf(*startLvBtn, button)) {
      startLevBtnPos = button;
      placeAtCanvas(startLevBtnPos);
      drawInFront(true);
    } else {
      if (lv1Found_) placeAtWorld(lv1Pos + kMarkerPoint);
      drawInFront(false);
    }
  }
  if (boatTut) {
    // Tested each frame, so the finger returns if the travel window is closed again.
    if (!shown(travelLvBtn)) {
      show(fingerObjectHolder, true);
      tapGesture(true);
      if (boatFound_) placeAtWorld(boatPos + kMarkerPoint);
      drawInFront(false);
    } else {
      show(fingerObjectHolder, false);
    }
  }
}

// Gives the kButtonPoint spot rather than the centre. For a 200 by 100 button whose lower left
// corner is at (300, 100) from the canvas corner, that is (456, 130). The layout is walked to find
// the object's rectangle, and out stays untouched when the walk does not meet it.
bool TutorialMngrLvSel::canvasCentreOf(GameObject& uiObject, Vec2& out) const {
  Canvas* canvas = uiObject.getComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return false;
  const float w = static_cast<float>(engine().logicalWidth()), h = static_cast<float>(engine().logicalHeight());
  const UiRect root = ui::canvasRect(*canvas, w, h);
  bool found = false;
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
    if (&o == &uiObject) {
      // The lower right of the button, so its caption stays readable under the finger.
      out = r.pointAt(kButtonPoint) - root.min();
      found = true;
    }
  });
  return found;
}

void TutorialMngrLvSel::placeAtWorld(Vec2 world) {
  GameObject* holder = fingerObjectHolder.get();
  if (!holder || !engine().mainCamera()) return;
  Canvas* canvas = holder->getComponentInParent<Canvas>();
  if (!canvas) return;
  const float w = static_cast<float>(engine().logicalWidth()), h = static_cast<float>(engine().logicalHeight());
  const float scale = canvasScaleFor(*canvas, w, h);
  if (scale <= 0) return;
  // Screen pixels (y down) to canvas units (y up, origin bottom left).
  const Vec2 screen = engine().worldToScreen(world);
  // With a height of 1080 and a scale of 2, screen point (600, 880) becomes canvas point (300,
  // 100).
  placeAtCanvas({screen.x / scale, (h - screen.y) / scale});
}

void TutorialMngrLvSel::placeAtCanvas(Vec2 canvasPoint) {
  GameObject* holder = fingerObjectHolder.get();
  if (!holder) return;
  auto* rect = holder->getComponent<RectTransform>();
  if (!rect) {
    log::warn("TutorialMngrLvSel: the finger holder is not a part of the screen's canvas");
    return;
  }
  // Both anchors sit in the parent's bottom left corner, so the anchored position is measured from
  // there whatever anchors the template had.
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->setAnchoredPosition(canvasPoint);
}

void TutorialMngrLvSel::drawInFront(bool front) {
  GameObject* holder = fingerObjectHolder.get();
  if (!holder) return;
  // The finger's layer among the screen's windows: the canvas's child that holds it.
  Transform* layer = &holder->transform();
  while (layer->parent() && !layer->parent()->gameObject().getComponent<Canvas>()) layer = layer->parent();
  // No canvas above the holder means there are no windows to order it among.
  if (!layer->parent()) return;
  layer->setSiblingIndex(front ? std::numeric_limits<int>::max() : 0);
}

void TutorialMngrLvSel::reflect(TypeBuilder<TutorialMngrLvSel>& t) {
  t.field("fingerSprite", &TutorialMngrLvSel::fingerSprite)
      .field("fingerObjectHolder", &TutorialMngrLvSel::fingerObjectHolder)
      .field("tutFinger", &TutorialMngrLvSel::tutFinger)
      .field("fingerAnimController", &TutorialMngrLvSel::fingerAnimController)
      .field("lv1Pos", &TutorialMngrLvSel::lv1Pos)
      .field("startLevBtnPos", &TutorialMngrLvSel::startLevBtnPos)
      .field("startLvBtn", &TutorialMngrLvSel::startLvBtn)
      .field("lv1Tut", &TutorialMngrLvSel::lv1Tut)
      .field("boatPos", &TutorialMngrLvSel::boatPos)
      .field("travelLvBtn", &TutorialMngrLvSel::travelLvBtn)
      .field("boatTut", &TutorialMngrLvSel::boatTut)
      .field("lv1MarkerName", &TutorialMngrLvSel::lv1MarkerName)
      .field("boatMarkerName", &TutorialMngrLvSel::boatMarkerName)
      .field("boatAfterLevel", &TutorialMngrLvSel::boatAfterLevel)
      .field("boatLevel", &TutorialMngrLvSel::boatLevel)
      .op("GetLevelKey", &TutorialMngrLvSel::GetLevelKey);
}

TARVOLO_COMPONENT(TutorialMngrLvSel);

}  // namespace tarvolo
