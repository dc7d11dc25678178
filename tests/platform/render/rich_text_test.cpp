// The rich-text subset of labels and how text is laid out in lines.
#include <gtest/gtest.h>

#include <map>
#include <memory>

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

// At pixel size s every character is s/2 wide and a line s high.
class ScaledMetrics : public FontMetrics {
 public:
  explicit ScaledMetrics(int size) : size_(static_cast<float>(size)) {}
  float width(const std::string& s, bool) override { return static_cast<float>(s.size()) * size_ * 0.5f; }
  float lineHeight() override { return size_; }

 private:
  float size_;
};

TEST(TextFit, ShrinksTheLettersBeforeItWrapsAndStopsAtTheSmallestSize) {
  struct Case {
    const char* what;
    const char* text;
    float width, height;
    bool wrap;
    int size, minSize;
    int expectSize;
    bool expectWrap, expectFits;
    int expectLines;
  };
  const Case cases[] = {
      // 8 chars at 20 = 80 wide, 20 high: fits the 100 x 30 box as it is.
      {"fits as it is", "Continue", 100, 30, true, 20, 10, 20, true, true, 1},
      // 11 chars: 110 wide at 20; one line shrinks to 18 (99 wide) rather
      // than breaking the word.
      {"one word shrinks", "Recommencer", 100, 30, true, 20, 10, 18, false, true, 1},
      // Two words that would wrap into a box too low for two lines keep
      // one line, smaller ("RECORD !" breaking onto the next badge).
      {"two words keep one line", "RECORD !", 60, 24, true, 20, 10, 15, false, true, 1},
      // Too long for one line even at the smallest size: wrapped at the
      // largest size whose lines fit (two lines of 13 in 30 high).
      {"wraps below the smallest one-line size", "aaaa bbbb cccc dddd", 60, 30, true, 20, 8, 13, true, true, 2},
      // Nothing fits: the smallest size, wrapped, and told so.
      {"nothing fits", "abcdefghijklmnopqrstuvwxyz", 40, 20, true, 20, 10, 10, true, false, 1},
      // A label that does not shrink is laid out as it is.
      {"no shrinking", "Recommencer", 100, 30, true, 20, 20, 20, true, false, 1},
  };
  std::map<int, std::unique_ptr<ScaledMetrics>> metrics;
  auto at = [&](int size) -> FontMetrics* {
    auto& m = metrics[size];
    if (!m) m = std::make_unique<ScaledMetrics>(size);
    return m.get();
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextBox box{5, 7, c.width, c.height, c.wrap, TextAlign::MiddleCenter, 1};
    FittedText fit = fitText(parseRichText(c.text), box, c.size, c.minSize, at);
    EXPECT_EQ(fit.size, c.expectSize);
    EXPECT_EQ(fit.wrap, c.expectWrap);
    EXPECT_EQ(fit.fits, c.expectFits);
    EXPECT_EQ(fit.block.lines, c.expectLines);
    EXPECT_EQ(fit.fits, blockFitsBox(fit.block, box));
    if (c.expectFits) {
      // Laid out inside the box, where it is drawn.
      for (const auto& r : fit.block.runs) {
        EXPECT_GE(r.x, box.x - 0.5f);
        EXPECT_LE(r.x + r.width, box.x + box.width + 0.5f);
        EXPECT_GE(r.y, box.y - 0.5f);
      }
    }
  }
}

}  // namespace
}  // namespace tarvolo
