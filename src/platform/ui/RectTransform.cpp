/*
 * Resolves anchored rectangles from the canvas downwards. Each object's rectangle is computed from
 * its parent's finished one, including local scale, and then becomes the parent rectangle for its
 * own children. The position is not stored here but read from the transform.
 */
#include "platform/ui/RectTransform.h"

#include "platform/GameObject.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

Vec2 RectTransform::anchoredPosition() const { return transform().localPosition(); }
void RectTransform::setAnchoredPosition(Vec2 p) { transform().setLocalPosition(p); }

UiRect RectTransform::rectIn(const UiRect& parent) const {
  Vec2 a0 = parent.pointAt(anchorMin), a1 = parent.pointAt(anchorMax);
  Vec2 size = (a1 - a0) + sizeDelta;
  // With stretched anchors the pivot also picks the point between them. In a parent 200 wide,
  // anchors 0 and 1, sizeDelta -20, pivot 0.5 and position 0 give width 180 and x 10, a margin of
  // 10 on both sides.
  Vec2 anchorPoint = Vec2{a0.x + (a1.x - a0.x) * pivot.x, a0.y + (a1.y - a0.y) * pivot.y};
  Vec2 pivotAt = anchorPoint + anchoredPosition();
  return {pivotAt.x - size.x * pivot.x, pivotAt.y - size.y * pivot.y, size.x, size.y};
}

UiRect childRect(const GameObject& object, const UiRect& parent) {
  const RectTransform* rt = object.getComponent<RectTransform>();
  UiRect r = rt ? rt->rectIn(parent) : parent;
  const Vec2 scale = object.transform().localScale();
  if (scale.x != 1 || scale.y != 1) {
    Vec2 p = r.pointAt(rt ? rt->pivot : Vec2{0.5f, 0.5f});
    r = {p.x + (r.x - p.x) * scale.x, p.y + (r.y - p.y) * scale.y, r.width * scale.x, r.height * scale.y};
    // A negative scale mirrors the rectangle about its pivot and leaves the size negative. Moving
    // the corner and flipping the sign keeps x and y at the bottom left, which UiRect::contains
    // relies on.
    if (r.width < 0) {
      r.x += r.width;
      r.width = -r.width;
    }
    if (r.height < 0) {
      r.y += r.height;
      r.height = -r.height;
    }
  }
  return r;
}

namespace {
void visitChildren(GameObject& o, const UiRect& rect, const std::function<void(GameObject&, const UiRect&)>& visit) {
  for (Transform* c : o.transform().children()) {
    GameObject& child = c->gameObject();
    // Skipping a child skips its whole subtree.
    if (!child.activeInHierarchy() || child.isDestroyed()) continue;
    UiRect r = childRect(child, rect);
    visit(child, r);
    visitChildren(child, r, visit);
  }
}
}  // namespace

void forEachUiObject(GameObject& canvasObject, const UiRect& canvasRect,
                     const std::function<void(GameObject&, const UiRect&)>& visit) {
  if (!canvasObject.activeInHierarchy()) return;
  visit(canvasObject, canvasRect);
  visitChildren(canvasObject, canvasRect, visit);
}

void RectTransform::reflect(TypeBuilder<RectTransform>& t) {
  t.field("anchorMin", &RectTransform::anchorMin)
      .field("anchorMax", &RectTransform::anchorMax)
      .field("sizeDelta", &RectTransform::sizeDelta)
      .field("pivot", &RectTransform::pivot);
}

TARVOLO_COMPONENT(RectTransform);

}  // namespace tarvolo
