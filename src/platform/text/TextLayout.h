#pragma once
// Places rich-text spans in lines: word wrapping at a width, line breaks,
// alignment of each line in a box. Pure arithmetic over a font's metrics, so
// it is the same with any backend.
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/scene/Registry.h"
#include "platform/text/RichText.h"

namespace tarvolo {

enum class TextAlign { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
TARVOLO_ENUM_NAMES(TextAlign, "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                   "LowerLeft", "LowerCenter", "LowerRight")

// 0, 0.5 or 1: where in the box the text sits horizontally and vertically
// (vertical measured from the top).
float horizontalFraction(TextAlign a);
float verticalFraction(TextAlign a);

class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  // Advance width of a UTF-8 text in pixels.
  virtual float width(const std::string& text, bool bold) = 0;
  virtual float lineHeight() = 0;
};

struct PlacedRun {
  std::string text;
  Color color;
  bool bold = false;
  float x = 0, y = 0;  // top left, relative to the block's box
  float width = 0;
};

struct TextBlock {
  std::vector<PlacedRun> runs;
  float width = 0, height = 0;  // of the text itself
  int lines = 0;
};

struct TextBox {
  float x = 0, y = 0, width = 0, height = 0;
  bool wrap = false;
  TextAlign align = TextAlign::MiddleCenter;
  float lineSpacing = 1.0f;
};

// Lays the spans out in the box (screen space, y down). A word longer than
// the wrap width keeps a line of its own.
TextBlock layoutText(const std::vector<RichSpan>& spans, const TextBox& box, FontMetrics& metrics);

}  // namespace tarvolo
