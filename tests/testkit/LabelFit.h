#pragma once
// Measuring labels against their boxes: every text drawn in the next frame is
// laid out with the game's fonts exactly as the renderer draws it (shrunk to
// fit where it must), and its lines must stay inside the label's rectangle.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/text/Text.h"
#include "platform/text/TtfFonts.h"
#include "testkit/RenderTestkit.h"

namespace tarvolo::testkit {

// Expects every label the filter takes (all when it is empty) inside its box,
// within a logical pixel; `checked` counts the labels measured, so a caller
// can tell the view had labels at all. Call it in ASSERT_NO_FATAL_FAILURE: it
// stops when the fonts do not load.
inline void expectLabelsInsideTheirBoxes(Engine& engine, int& checked,
                                         const std::function<bool(const GameObject&)>& measured = {}) {
  checked = 0;
  TtfFonts fonts(engine.assets());
  ASSERT_TRUE(fonts.ready());
  const DrawList frame = buildFrame(engine);
  for (const DrawItem& item : frame.items) {
    if (item.kind != DrawItem::Kind::Text || !item.source) continue;
    const GameObject& label = item.source->gameObject();
    if (measured && !measured(label)) continue;
    const TextDraw& draw = frame.texts[static_cast<size_t>(item.text)];
    const LaidOutText laid = fonts.layout(draw, 1.0f);
    const TextBlock& block = laid.fitted.block;
    if (block.runs.empty()) continue;
    float left = block.runs[0].x, right = left, top = block.runs[0].y;
    for (const PlacedRun& r : block.runs) {
      left = std::min(left, r.x);
      right = std::max(right, r.x + r.width);
      top = std::min(top, r.y);
    }
    const float k = laid.toLogical, slack = 1.0f;
    const std::string what = label.name() + " '" + static_cast<const Text*>(item.source)->getText() + "'";
    EXPECT_GE(left * k, draw.x - slack) << what;
    EXPECT_LE(right * k, draw.x + draw.width + slack) << what;
    EXPECT_GE(top * k, draw.y - slack) << what;
    EXPECT_LE((top + block.height) * k, draw.y + draw.height + slack) << what;
    ++checked;
  }
}

}  // namespace tarvolo::testkit
