/*
 * Breaks styled text into lines and finds the size at which it fits a box. layoutText cuts spans
 * into words and spaces, fills lines with them, then joins pieces of one style into runs and
 * places them by alignment. fitText repeats that layout at different sizes, with the metrics of
 * the size being tried. Nothing is kept between calls.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>

namespace tarvolo {

float horizontalFraction(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft: case TextAlign::MiddleLeft: case TextAlign::LowerLeft: return 0.0f;
    case TextAlign::UpperRight: case TextAlign::MiddleRight: case TextAlign::LowerRight: return 1.0f;
    default: return 0.5f;
  }
}

float verticalFraction(TextAlign a) {
  switch (a) {
    case TextAlign::UpperLeft: case TextAlign::UpperCenter: case TextAlign::UpperRight: return 0.0f;
    case TextAlign::LowerLeft: case TextAlign::LowerCenter: case TextAlign::LowerRight: return 1.0f;
    default: return 0.5f;
  }
}

namespace {

// A word (or run of spaces) in one style.
struct Piece {
  std::string text;
  Color color;
  bool bold = false;
  bool space = false;
  float width = 0;
};

struct Line {
  std::vector<Piece> pieces;
  // Summed anew on each call, so it is right after pieces are added or trimmed.
  float width() const {
    float w = 0;
    for (const auto& p : pieces) w += p.width;
    return w;
  }
  // Left in, the unseen width would push centred and right-aligned lines to the left.
  void trimTrailingSpace() {
    while (!pieces.empty() && pieces.back().space) pieces.pop_back();
  }
};

// "a  b" gives "a", "  " and "b". Only the space byte separates, and it never occurs inside a
// multi-byte UTF-8 character. Widths stay 0 until the caller measures them.
void splitWords(const RichSpan& span, std::vector<Piece>& out) {
  size_t i = 0;
  const std::string& s = span.text;
  while (i < s.size()) {
    bool space = s[i] == ' ';
    size_t j = i;
    while (j < s.size() && (s[j] == ' ') == space) ++j;
    out.push_back({s.substr(i, j - i), span.color, span.bold, space, 0});
    i = j;
  }
}

}  // namespace

TextBlock layoutText(const std::vector<RichSpan>& spans, const TextBox& box, FontMetrics& metrics) {
  const bool wrap = box.wrap && box.width > 0;
  // Starting with one line keeps back() valid and gives empty text the height of one line.
  std::vector<Line> lines(1);
  bool wrapped = false;  // the current line began at a wrap (not a line break)
  for (const auto& span : spans) {
    if (span.lineBreak) {
      lines.back().trimTrailingSpace();
      lines.emplace_back();
      wrapped = false;
      continue;
    }
    std::vector<Piece> pieces;
    splitWords(span, pieces);
    for (auto& p : pieces) {
      p.width = metrics.width(p.text, p.bold);
      Line& line = lines.back();
      // Spaces never start a new line, and a line's first piece is taken whatever its width. In a
      // box 100 wide, a line of 65 and a word of 40 make 105, so the word moves down. The 0.01
      // absorbs float rounding.
      if (wrap && !p.space && !line.pieces.empty() && line.width() + p.width > box.width + 0.01f) {
        line.trimTrailingSpace();
        // A line that held only spaces is empty after the trim; the word takes it, so no blank
        // line is left above.
        if (!line.pieces.empty()) {
          // Adding a line may move the others in memory, so `line` must not be used after this;
          // the code below asks for lines.back() again.
          lines.emplace_back();
          wrapped = true;
        }
      }
      // Spaces at the start of the text or after a line break are kept, as an indent.
      if (p.space && wrapped && lines.back().pieces.empty()) continue;  // a wrapped line starts with its word
      lines.back().pieces.push_back(std::move(p));
    }
  }
  lines.back().trimTrailingSpace();

  TextBlock block;
  const float lineHeight = metrics.lineHeight() * box.lineSpacing;
  block.lines = static_cast<int>(lines.size());
  block.height = lineHeight * static_cast<float>(lines.size());
  // Two lines of 20 in a box 100 high leave 60, so middle alignment starts 30 down. Text taller
  // than the box gives a negative offset and, when centred, spills evenly at both ends.
  const float top = box.y + (box.height - block.height) * verticalFraction(box.align);
  const float hx = horizontalFraction(box.align);
  for (size_t li = 0; li < lines.size(); ++li) {
    // Adjacent pieces of one style become one run, measured as a whole.
    std::vector<PlacedRun> runs;
    for (const auto& p : lines[li].pieces) {
      if (!runs.empty() && runs.back().color == p.color && runs.back().bold == p.bold) {
        runs.back().text += p.text;
      } else {
        runs.push_back({p.text, p.color, p.bold, 0, 0, 0});
      }
    }
    float lineWidth = 0;
    for (auto& r : runs) {
      // A font may measure joined text differently from the sum of its pieces, so alignment uses
      // the width of the whole run.
      r.width = metrics.width(r.text, r.bold);
      lineWidth += r.width;
    }
    block.width = std::max(block.width, lineWidth);
    float x = box.x + (box.width - lineWidth) * hx;
    const float y = top + lineHeight * static_cast<float>(li);
    for (auto& r : runs) {
      r.x = x;
      r.y = y;
      x += r.width;
      block.runs.push_back(std::move(r));
    }
  }
  return block;
}

bool blockFitsBox(const TextBlock& block, const TextBox& box) {
  constexpr float kSlack = 0.5f;
  return block.width <= box.width + kSlack && block.height <= box.height + kSlack;
}

FittedText fitText(const std::vector<RichSpan>& spans, const TextBox& box, int size, int minSize,
                   const MetricsAtSize& metricsAt) {
  // The inner max keeps the clamp's bounds in order when `size` is below 1.
  minSize = std::clamp(minSize, 1, std::max(size, 1));
  auto layoutAt = [&](int s, bool wrap, FittedText& out) {
    FontMetrics* metrics = metricsAt(s);
    if (!metrics) return false;
    TextBox b = box;
    b.wrap = wrap;
    out.block = layoutText(spans, b, *metrics);
    out.size = s;
    out.wrap = wrap;
    out.fits = blockFitsBox(out.block, box);
    return true;
  };
  FittedText fitted;
  // Without metrics at full size the result stays empty, with size 0 and `fits` false.
  if (!layoutAt(size, box.wrap, fitted) || fitted.fits || minSize >= size || box.height <= 0 || box.width <= 0) {
    return fitted;
  }
  // The largest size that fits, searched by halving (a smaller size never
  // needs more room, so the sizes that fit are one range down from a point).
  auto largestFitting = [&](bool wrap) {
    FittedText best;
    // Full size has been tried already. With a minimum of 10, a size of 20 and 15 the largest that
    // fits, the trials are 14, 17, 15 and 16, and the layout at 15 is kept.
    int lo = minSize, hi = size - 1;
    while (lo <= hi) {
      const int mid = (lo + hi) / 2;
      FittedText trial;
      if (!layoutAt(mid, wrap, trial)) return best;
      if (trial.fits) {
        best = std::move(trial);
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
    return best;
  };
  if (FittedText oneLine = largestFitting(false); oneLine.fits) return oneLine;
  // This wraps even if the box asked for no wrapping.
  if (FittedText wrapped = largestFitting(true); wrapped.fits) return wrapped;
  // Replaces the full-size attempt still held in `fitted`.
  layoutAt(minSize, true, fitted);
  return fitted;
}

}  // namespace tarvolo
