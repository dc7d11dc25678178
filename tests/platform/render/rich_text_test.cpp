// The rich-text subset of labels and how text is laid out in lines.
#include <gtest/gtest.h>

#include "platform/text/RichText.h"
#include "platform/text/TextLayout.h"

namespace tarvolo {
namespace {

const Color kBase{0.1f, 0.2f, 0.3f, 1};
const Color kRed{1, 0, 0, 1};
const Color kGold{1, 0xBB / 255.0f, 0, 1};

RichSpan span(const std::string& text, Color c = kBase, bool bold = false) { return {text, c, bold, false}; }
RichSpan br(Color c = kBase, bool bold = false) { return {"", c, bold, true}; }

struct ParseCase {
  const char* name;
  std::string text;
  std::vector<RichSpan> expected;
};

class RichTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(RichTextParse, SplitsIntoStyledSpans) {
  const auto& c = GetParam();
  EXPECT_EQ(parseRichText(c.text, kBase), c.expected) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RichTextParse,
    ::testing::Values(
        ParseCase{"plain", "Well done!", {span("Well done!")}},
        ParseCase{"lineBreaks", "a<br>b\nc<br/>", {span("a"), br(), span("b"), br(), span("c"), br()}},
        ParseCase{"namedColor", "x<color=red>y</color>z", {span("x"), span("y", kRed), span("z")}},
        ParseCase{"hexColorNested",
                  "<color=red>a<color=#FFBB00>b</color>c</color>",
                  {span("a", kRed), span("b", kGold), span("c", kRed)}},
        ParseCase{"quotedColor", "<color=\"red\">a</color>", {span("a", kRed)}},
        ParseCase{"bold", "a<b>b</b>c", {span("a"), span("b", kBase, true), span("c")}},
        // What is not one of the game's tags stays in the text as written.
        ParseCase{"unknownTag", "<i>slanted</i>", {span("<i>slanted</i>")}},
        ParseCase{"badColor", "<color=notacolour>x</color>", {span("<color=notacolour>x</color>")}},
        ParseCase{"closingWithoutOpening", "a</color></b>b", {span("a</color></b>b")}},
        ParseCase{"lessThanSign", "3 < 4 and 5 > 2", {span("3 < 4 and 5 > 2")}},
        ParseCase{"unclosedTag", "<color=red", {span("<color=red")}},
        ParseCase{"unclosedColorRunsToEnd", "<color=red>open", {span("open", kRed)}},
        ParseCase{"missionCard",
                  "Mission : 12<br><color=red> New Game + </color><br>Get The Score!<br><color=#FFBB00> 5000</color>",
                  {span("Mission : 12"), br(), span(" New Game + ", kRed), br(), span("Get The Score!"), br(),
                   span(" 5000", kGold)}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, ColourTagsKeepTheLabelsAlphaAndLiteralModeIgnoresTags) {
  auto spans = parseRichText("<color=red>a</color>", kBase.withAlpha(0.5f));
  ASSERT_EQ(spans.size(), 1u);
  EXPECT_FLOAT_EQ(spans[0].color.a, 0.5f);

  auto literal = parseRichText("<b>x</b><br>y\nz", kBase, false, false);
  EXPECT_EQ(literal, (std::vector<RichSpan>{span("<b>x</b><br>y"), br(), span("z")}));
  EXPECT_EQ(plainText(parseRichText("a<br><color=red>b</color>", kBase)), "a\nb");
}

// Every character 10 pixels wide, bold ones 12; lines 20 high.
class FixedMetrics : public FontMetrics {
 public:
  float width(const std::string& s, bool bold) override { return static_cast<float>(s.size()) * (bold ? 12.0f : 10.0f); }
  float lineHeight() override { return 20; }
};

std::vector<std::string> lineTexts(const TextBlock& block) {
  std::vector<std::string> lines;
  float y = -1;
  for (const auto& r : block.runs) {
    if (r.y != y) {
      lines.emplace_back();
      y = r.y;
    }
    lines.back() += r.text;
  }
  return lines;
}

TEST(TextLayout, WrapsAtWordsAndBreaksLines) {
  FixedMetrics m;
  TextBox box{0, 0, 100, 0, true, TextAlign::UpperLeft, 1};
  auto block = layoutText(parseRichText("one two three four<br>five sixseveneightnine"), box, m);
  EXPECT_EQ(lineTexts(block), (std::vector<std::string>{"one two", "three four", "five", "sixseveneightnine"}));
  EXPECT_EQ(block.lines, 4);
  EXPECT_FLOAT_EQ(block.height, 80);
  EXPECT_FLOAT_EQ(block.width, 170);  // the long word keeps its own line

  box.wrap = false;
  EXPECT_EQ(lineTexts(layoutText(parseRichText("one two three"), box, m)), (std::vector<std::string>{"one two three"}));
}

TEST(TextLayout, AlignsEachLineInTheBoxAndKeepsStylesApart) {
  FixedMetrics m;
  TextBox box{100, 50, 200, 100, false, TextAlign::MiddleCenter, 1};
  auto block = layoutText(parseRichText("ab<br>a<b>bc</b>"), box, m);
  ASSERT_EQ(block.runs.size(), 3u);
  // Two lines of 20 centred in 100: the block starts 30 below the top.
  EXPECT_FLOAT_EQ(block.runs[0].y, 80);
  EXPECT_FLOAT_EQ(block.runs[0].x, 100 + (200 - 20) / 2.0f);
  // "a" + bold "bc" = 10 + 24 wide, centred; the bold run follows the plain one.
  EXPECT_FLOAT_EQ(block.runs[1].x, 100 + (200 - 34) / 2.0f);
  EXPECT_FLOAT_EQ(block.runs[2].x, block.runs[1].x + 10);
  EXPECT_TRUE(block.runs[2].bold);

  box.align = TextAlign::LowerRight;
  auto right = layoutText(parseRichText("abc"), box, m);
  EXPECT_FLOAT_EQ(right.runs[0].x, 300 - 30);
  EXPECT_FLOAT_EQ(right.runs[0].y, 150 - 20);
}

}  // namespace
}  // namespace tarvolo
