/*
 * Turns a label's fields into a TextDraw and hands it to the draw context. Under a canvas the box
 * is the UI rectangle; in the world it is built around the object's position. Both branches set
 * `unit`, which then scales the font size, outline and shadow alike. The spans come from a cached
 * parse.
 */
#include "platform/text/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"

namespace tarvolo {

namespace {
// The scale a label inherits inside its canvas: a page that pops in or
// shrinks away scales its labels' letters with its rectangles, so their
// lines keep breaking in the same places.
float scaleWithinCanvas(const Transform& t) {
  float s = 1;
  // The walk includes the label and stops before the object that holds the Canvas, whose own scale
  // is not counted. A label at 0.8 on a page at 0.5 gets 0.4.
  for (const Transform* at = &t; at && !at->gameObject().getComponent<Canvas>(); at = at->parent()) {
    s *= std::fabs(at->localScale().y);
  }
  return s;
}
}  // namespace

const std::vector<RichSpan>& Text::spans() {
  // The fields are public and may change without a setter, so the inputs of the last parse are
  // compared with the present ones. A new input to parseRichText must be added here and to the
  // copies below.
  if (!parsed_ || parsedText_ != text || !(parsedColor_ == color) || parsedBold_ != bold || parsedRich_ != richText) {
    spans_ = parseRichText(text, color, bold, richText);
    parsedText_ = text;
    parsedColor_ = color;
    parsedBold_ = bold;
    parsedRich_ = richText;
    parsed_ = true;
  }
  return spans_;
}

void Text::draw(DrawContext& ctx) {
  if (text.empty() || color.a <= 0) return;
  TextDraw d;
  d.spans = spans();
  d.wrap = wrap;
  d.align = alignment;
  d.lineSpacing = lineSpacing;
  d.outlineColor = outlineColor;
  d.shadow = shadow;
  d.shadowColor = shadowColor;
  float unit;  // logical pixels per font-size unit
  if (ctx.inUi()) {
    const UiRect& r = ctx.uiRect();
    // UI rectangles measure y upwards, so the top edge is y + height.
    Vec2 topLeft = ctx.uiToScreen({r.x, r.y + r.height});
    d.x = topLeft.x;
    d.y = topLeft.y;
    d.width = r.width * ctx.uiScale();
    d.height = r.height * ctx.uiScale();
    unit = ctx.uiScale() * scaleWithinCanvas(transform());
    // With minFontSize 0, a font size of 32 may shrink to 16. The min keeps the floor from rising
    // above the font size itself.
    if (shrinkToFit) d.minPixelSize = (minFontSize > 0 ? std::min(minFontSize, fontSize) : fontSize * 0.5f) * unit;
  } else {
    if (!ctx.hasView()) return;
    // At 50 pixels per world unit and scale 1, `unit` is 0.5 and a font size of 32 draws 16 pixels
    // high.
    unit = ctx.unitPixels() / 100.0f * std::fabs(transform().lossyScale().y);
    Vec2 at = ctx.toScreen(transform().position());
    d.width = wrapWidth * unit;
    d.wrap = wrap && wrapWidth > 0;
    // The anchor point is where the alignment says: centre, a corner, an edge.
    d.x = at.x - d.width * horizontalFraction(alignment);
    d.y = at.y;
    // Without a height the layout aligns the block about the point itself, a middle alignment
    // centring it there, and fitText does not shrink it.
    d.height = 0;
  }
  d.pixelSize = fontSize * unit;
  if (d.pixelSize < 1) return;
  d.outline = outlineWidth * unit;
  // The field's y points up and the screen's down, so an offset of (2, -2) lands right and down.
  d.shadowOffset = {shadowOffset.x * unit, -shadowOffset.y * unit};
  ctx.text(std::move(d));
}

void Text::reflect(TypeBuilder<Text>& t) {
  reflectSorting(t);
  t.field("text", &Text::text)
      .field("fontSize", &Text::fontSize)
      .field("color", &Text::color)
      .field("bold", &Text::bold)
      .field("richText", &Text::richText)
      .field("alignment", &Text::alignment)
      .field("wrap", &Text::wrap)
      .field("wrapWidth", &Text::wrapWidth)
      .field("shrinkToFit", &Text::shrinkToFit)
      .field("minFontSize", &Text::minFontSize)
      .field("lineSpacing", &Text::lineSpacing)
      .field("outlineWidth", &Text::outlineWidth)
      .field("outlineColor", &Text::outlineColor)
      .field("shadow", &Text::shadow)
      .field("shadowColor", &Text::shadowColor)
      .field("shadowOffset", &Text::shadowOffset)
      .field("raycastTarget", &Text::raycastTarget);
}

TARVOLO_COMPONENT(Text);

}  // namespace tarvolo
