#pragma once
// The rich-text subset of the game's labels:
//   <br>                      line break (also "\n" in the text)
//   <color=NAME> or <color=#RRGGBB[AA]> ... </color>   colour, nestable
//   <b> ... </b>              bold
// Anything else that looks like a tag (unknown names, a colour that does not
// parse, a closing tag with nothing open) is shown as written.
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tarvolo {

struct RichSpan {
  std::string text;  // UTF-8; empty for a line break
  Color color;
  bool bold = false;
  bool lineBreak = false;
  bool operator==(const RichSpan&) const = default;
};

// Splits `text` into spans of one style. Spans without a colour tag take
// `baseColor`; `baseBold` is the style outside <b>. With `rich` false the
// text is taken literally (only "\n" breaks lines).
std::vector<RichSpan> parseRichText(const std::string& text, Color baseColor = Color::white(), bool baseBold = false,
                                    bool rich = true);

// The text without its tags (what a player reads), line breaks as "\n".
std::string plainText(const std::vector<RichSpan>& spans);

}  // namespace tarvolo
