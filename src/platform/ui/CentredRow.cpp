/*
 * Centres a row in two passes: the first sums the widths of the shown children, the second places
 * each from the running left edge.
 */
#include "platform/ui/CentredRow.h"

#include <vector>

#include "platform/GameObject.h"
#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace tarvolo {

void CentredRow::layout() {
  std::vector<RectTransform*> shown;
  float total = 0;
  for (Transform* c : transform().children()) {
    RectTransform* rt = c->gameObject().getComponent<RectTransform>();
    if (!rt || !c->gameObject().activeSelf()) continue;
    total += rt->sizeDelta.x;
    shown.push_back(rt);
  }
  if (shown.empty()) return;
  // Gaps lie only between children. Widths 100 and 60 with spacing 20 total 180, so left starts at
  // -90 and centred pivots land at -40 and 60.
  total += spacing * static_cast<float>(shown.size() - 1);
  float left = -total * 0.5f;
  for (RectTransform* rt : shown) {
    const float width = rt->sizeDelta.x;
    Vec2 p = rt->anchoredPosition();
    p.x = left + width * rt->pivot.x;
    rt->setAnchoredPosition(p);
    left += width + spacing;
  }
}

void CentredRow::reflect(TypeBuilder<CentredRow>& t) {
  t.field("spacing", &CentredRow::spacing).op("layout", &CentredRow::layout);
}

TARVOLO_COMPONENT(CentredRow);

}  // namespace tarvolo
