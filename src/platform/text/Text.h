#pragma once
// A text label. Under a canvas it fills its UI rectangle (font size in
// canvas units); elsewhere it is a world label at its object's position,
// with the font size in pixels at 100 pixels per world unit, so it zooms
// with the camera like a sprite. Rich-text tags (<br>, <color=...>, <b>) are
// read when richText is set. A UI label keeps inside its rectangle by
// shrinking its letters (in any language). An outline or a drop shadow keeps it readable
// over a busy level.
#include <string>
#include <vector>

#include "platform/render/Drawable.h"
#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace tarvolo {

class Text : public Drawable {
 public:
  std::string text;
  float fontSize = 32;
  Color color = Color::white();
  bool bold = false;
  bool richText = true;
  TextAlign alignment = TextAlign::MiddleCenter;
  // UI: wrap at the rectangle's width. World: wrap at wrapWidth (pixels at
  // 100 per unit; 0 never wraps).
  bool wrap = true;
  float wrapWidth = 0;
  // UI: text too big for its rectangle shrinks its letters, down to
  // minFontSize (0: half of fontSize), before it wraps (see fitText).
  bool shrinkToFit = true;
  float minFontSize = 0;
  float lineSpacing = 1.0f;
  float outlineWidth = 0;  // in the same units as fontSize
  Color outlineColor = Color::black();
  bool shadow = false;
  Color shadowColor{0, 0, 0, 0.5f};
  Vec2 shadowOffset{2, -2};  // right and down
  bool raycastTarget = false;

  void setText(std::string t) { text = std::move(t); }
  const std::string& getText() const { return text; }
  // The parsed spans of the current text (cached until it changes).
  const std::vector<RichSpan>& spans();

  bool isUiGraphic() const override { return true; }
  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<Text>& t);

 private:
  std::vector<RichSpan> spans_;
  std::string parsedText_;
  Color parsedColor_;
  bool parsedBold_ = false, parsedRich_ = true, parsed_ = false;
};

}  // namespace tarvolo
