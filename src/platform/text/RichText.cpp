/*
 * One pass turns label text into spans of a single style. The current style is the top of a colour
 * stack plus a count of open bold tags, and characters gather in `pending` until that style
 * changes or a line ends. The text must be flushed before the style is touched, since flush reads
 * the style of that moment.
 */
#include "platform/text/RichText.h"

namespace tarvolo {

namespace {

class SpanBuilder {
 public:
  explicit SpanBuilder(std::vector<RichSpan>& out) : out_(out) {}
  void append(const std::string& s, Color color, bool bold) {
    if (s.empty()) return;
    // Neighbours of equal style are joined, so an empty bold pair inside a word does not split it.
    // A line break span is never extended.
    if (!out_.empty() && !out_.back().lineBreak && out_.back().color == color && out_.back().bold == bold) {
      out_.back().text += s;
      return;
    }
    out_.push_back({s, color, bold, false});
  }
  void lineBreak(Color color, bool bold) { out_.push_back({"", color, bold, true}); }

 private:
  std::vector<RichSpan>& out_;
};

std::string unquote(std::string v) {
  // The size check keeps a lone quote from being taken as its own pair.
  if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front()) v = v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

std::vector<RichSpan> parseRichText(const std::string& text, Color baseColor, bool baseBold, bool rich) {
  std::vector<RichSpan> out;
  SpanBuilder spans(out);
  // The base colour stays at the bottom: a closing tag pops only while more than one is left, so
  // back() is valid.
  std::vector<Color> colors{baseColor};
  // A count, not a flag: after two opening tags and one closing tag the text is still bold.
  int boldDepth = 0;
  auto bold = [&] { return baseBold || boldDepth > 0; };

  std::string pending;  // text of the current style not yet appended
  auto flush = [&] {
    spans.append(pending, colors.back(), bold());
    pending.clear();
  };

  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\n') {
      flush();
      spans.lineBreak(colors.back(), bold());
      ++i;
      continue;
    }
    if (c == '\r') {
      ++i;
      continue;
    }
    size_t close = rich && c == '<' ? text.find('>', i + 1) : std::string::npos;
    if (close == std::string::npos) {
      pending += c;
      ++i;
      continue;
    }
    const std::string tag = text.substr(i + 1, close - i - 1);
    bool handled = true;
    if (tag == "br" || tag == "br/" || tag == "br /") {
      flush();
      spans.lineBreak(colors.back(), bold());
    } else if (tag == "b") {
      flush();
      ++boldDepth;
    } else if (tag == "/b" && boldDepth > 0) {
      flush();
      --boldDepth;
    } else if (tag.rfind("color=", 0) == 0) {
      Color parsed = colors.back();
      if (Color::parse(unquote(tag.substr(6)), parsed)) {
        flush();
        // A faded label fades its coloured words too: base alpha 0.5 with a tag alpha of 1 gives
        // 0.5.
        parsed.a *= baseColor.a;
        colors.push_back(parsed);
      } else {
        handled = false;
      }
    } else if (tag == "/color" && colors.size() > 1) {
      flush();
      colors.pop_back();
    } else {
      handled = false;
    }
    if (handled) {
      i = close + 1;
    } else {
      // Only the '<' is passed over, so a valid tag that begins before the same '>' is still
      // found.
      pending += c;  // shown literally; the rest of the tag follows as text
      ++i;
    }
  }
  flush();
  return out;
}

std::string plainText(const std::vector<RichSpan>& spans) {
  std::string out;
  for (const auto& s : spans) out += s.lineBreak ? "\n" : s.text;
  return out;
}

}  // namespace tarvolo
