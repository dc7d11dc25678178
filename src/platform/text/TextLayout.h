#pragma once
// Places rich-text spans in lines: word wrapping at a width, line breaks,
// alignment of each line in a box. Pure arithmetic over a font's metrics, so
// it is the same with any backend.
#include <functional>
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

// The font's metrics at a whole pixel size (null when the font is missing).
using MetricsAtSize = std::function<FontMetrics*(int size)>;

struct FittedText {
  TextBlock block;
  int size = 0;       // the pixel size the block is laid out at
  bool wrap = false;  // whether it wraps
  bool fits = false;  // false: even the smallest size overflows the box
};

// True when the block's text lies inside the box (a little slack for
// rounding in the font's metrics).
bool blockFitsBox(const TextBlock& block, const TextBox& box);

// Lays the spans out at the largest size from `size` down to `minSize` at
// which they fit the box: at full size as the box says (wrapping or not);
// failing that, smaller on the lines the text has (no wrapping), so a word
// shrinks rather than breaks; failing that, wrapped at the width. If nothing
// fits, the smallest size, wrapped. A box without height (a world label),
// or a smallest size not below the size, is laid out at full size.
FittedText fitText(const std::vector<RichSpan>& spans, const TextBox& box, int size, int minSize,
                   const MetricsAtSize& metricsAt);

}  // namespace tarvolo
