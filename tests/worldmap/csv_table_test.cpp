// The table parser: line and cell splitting, cleaning, number cells, short
// rows, and reading a range of lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "platform/Assets.h"
#include "platform/Log.h"
#include "testkit/Testkit.h"
#include "worldmap/CSVReader.h"
#include "worldmap/CsvTable.h"

namespace tarvolo {
namespace {

// Copies the pieces into strings so that they compare directly with what regexSplit returns.
std::vector<std::string> asStrings(const std::vector<std::string_view>& parts) { return {parts.begin(), parts.end()}; }

// What splitting with a pattern gives, the way the tables were specified:
// the pieces between the matches, the last one included.
std::vector<std::string> regexSplit(const std::string& text, const std::regex& pattern) {
  std::vector<std::string> out;
  auto from = text.cbegin();
  std::smatch m;
  // Each match closes the piece before it and the search goes on behind it. Neither pattern can
  // match empty text, so `from` moves on every turn and the loop ends. "a,," gives "a" and two
  // empty pieces.
  while (std::regex_search(from, text.cend(), m, pattern)) {
    out.emplace_back(from, m[0].first);
    from = m[0].second;
  }
  out.emplace_back(from, text.cend());
  return out;
}

TEST(CsvTable, SplitsCellsAndLinesLikeTheirPatterns) {
  // A comma splits when an even number of quotes follows it: the group takes quotes in pairs and
  // the inner lookahead refuses one left over. In a,"unclosed,b the first comma has one quote
  // after it and stays, the second has none and splits.
  const std::regex cellPattern(R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))");
  // The two-character ends come first, so "\r\n" is one break and not two. "a\n\r\nb" splits at
  // "\n\r" and then at "\n", with an empty line between.
  const std::regex linePattern("\r\n|\n\r|\n|\r");
  const std::string lines[] = {
      "", ",", "a,b,c", "a,,", R"("x, y",z)", R"(a,"b,c",d)", R"("only "one" quote,")", R"(",",",")",
      R"(a,"unclosed,b)", R"("""x""",y)", R"(no quotes at all)", R"(a,"b""c",d,)",
  };
  for (const std::string& line : lines) EXPECT_EQ(asStrings(csv::splitCells(line)), regexSplit(line, cellPattern)) << line;

  const std::string texts[] = {"a\r\nb", "a\n\rb", "a\nb\rc", "a\n\r\nb", "a\r\r\nb", "\n", "a\r\n", "a", "\r\n\r\n"};
  for (const std::string& text : texts) EXPECT_EQ(asStrings(csv::splitLines(text)), regexSplit(text, linePattern)) << text;
}

TEST(CsvTable, CleansCellsAndReadsNumbers) {
  const std::string table =
      "A,B,C,D,E\n"
      R"("Hello, world",12,3.5,Y,ab\cd)" "\n"
      R"(""x"",-2,+7, 4 ,1e3)" "\n"
      R"(a,nan,inf,0x10,12abc)" "\n";
  const CsvRows rows = parseCsv(table);
  ASSERT_EQ(rows.size(), 3u);
  // The outer quotes go and the comma inside them stays text, so the columns after it do not
  // shift.
  EXPECT_EQ(*csvText(rows[0], "A"), "Hello, world");
  EXPECT_EQ(csvNumber(rows[0], "B"), 12.0);
  EXPECT_EQ(csvNumber(rows[0], "C"), 3.5);
  EXPECT_EQ(*csvText(rows[0], "D"), "Y");
  // The backslash is dropped and the letters on both sides of it join.
  EXPECT_EQ(*csvText(rows[0], "E"), "abcd");
  EXPECT_EQ(*csvText(rows[1], "A"), "x");
  EXPECT_EQ(csvNumber(rows[1], "B"), -2.0);
  // A plus sign, blanks around the digits and an exponent are all accepted: "+7" is 7, " 4 " is 4
  // and "1e3" is 1000.
  EXPECT_EQ(csvNumber(rows[1], "C"), 7.0);
  EXPECT_EQ(csvNumber(rows[1], "D"), 4.0);
  EXPECT_EQ(csvNumber(rows[1], "E"), 1000.0);
  // nan, inf, 0x10 and 12abc have to stay text, though common number parsers would accept some of
  // them or read just the leading digits.
  for (const char* column : {"B", "C", "D", "E"}) EXPECT_NE(csvText(rows[2], column), nullptr) << column << " is not a number";

  const CsvRows texts = parseCsv(table, CsvCells::TextOnly);
  ASSERT_EQ(texts.size(), 3u);
  // TextOnly turns no cell into a number and keeps the blanks, so " 4 " stays three characters
  // long.
  EXPECT_EQ(*csvText(texts[0], "B"), "12");
  EXPECT_EQ(*csvText(texts[1], "D"), " 4 ");
}

TEST(CsvTable, HeaderIsTakenAsSplitAndShortRowsLeaveColumnsOut) {
  const CsvRows rows = parseCsv("\"LV\",TYPE,AMT\n1,SCORE\n2,ENEMY,3,extra,more\n");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(rows[0].contains("\"LV\"")) << "header cells are not cleaned";
  // Two cells under three columns: AMT is missing from the row, not present and empty.
  EXPECT_EQ(rows[0].size(), 2u);
  EXPECT_FALSE(rows[0].contains("AMT"));
  // Five cells under three columns: the two beyond the header have no name and are dropped.
  EXPECT_EQ(rows[1].size(), 3u);
  EXPECT_EQ(csvNumber(rows[1], "AMT"), 3.0);
}

TEST(CsvTable, LineEndsOfEveryKindReadTheSameRows) {
  const CsvRows unix = parseCsv("LV,TYPE\n1,ORB\n2,RINGS\n3,SCORE");
  ASSERT_EQ(unix.size(), 3u);
  // The last text mixes all four line ends in one table. Each text here also ends in a break that
  // the first table lacks, and that break must not add a row.
  for (const char* text : {"LV,TYPE\r\n1,ORB\r\n2,RINGS\r\n3,SCORE\r\n", "LV,TYPE\r1,ORB\r2,RINGS\r3,SCORE\r",
                           "LV,TYPE\n\r1,ORB\r\n2,RINGS\r3,SCORE\n"}) {
    EXPECT_EQ(parseCsv(text), unix) << testing::PrintToString(std::string(text));
  }
}

// Line n is the n-th data line: empty lines and lines with an empty first
// cell give no row but keep their index.
TEST(CsvTable, RangesCountEmptyLinesAndStopAtTheEnd) {
  const std::string table = "LV,TYPE\n1,ORB\n\n3,SCORE\n,ghost\n5,RINGS\n";
  auto levels = [&](int start, int end) {
    std::vector<double> out;
    for (const CsvRow& row : parseCsv(table, start, end)) out.push_back(*csvNumber(row, "LV"));
    return out;
  };
  EXPECT_EQ(levels(1, 2), std::vector<double>{1});
  EXPECT_EQ(levels(2, 3), std::vector<double>{});
  EXPECT_EQ(levels(3, 4), std::vector<double>{3});
  EXPECT_EQ(levels(4, 5), std::vector<double>{});
  EXPECT_EQ(levels(5, 6), std::vector<double>{5});
  EXPECT_EQ(levels(1, 100), (std::vector<double>{1, 3, 5}));
  // An empty range and a backward one both give no rows.
  EXPECT_EQ(levels(5, 5), std::vector<double>{});
  EXPECT_EQ(levels(6, 5), std::vector<double>{});
  EXPECT_EQ(levels(7, 8), std::vector<double>{}) << "past the last line";
  EXPECT_EQ(levels(0, 2), std::vector<double>{1}) << "the header is never a row";
  EXPECT_EQ(levels(-5, 2), std::vector<double>{1});
  // At the top of the int range, where adding to an index could overflow.
  EXPECT_EQ(levels(2147483646, 2147483647), std::vector<double>{});

  EXPECT_TRUE(parseCsv("LV,TYPE").empty());
  EXPECT_TRUE(parseCsv("LV,TYPE\n").empty());
  EXPECT_TRUE(parseCsv("").empty());
}

// Very long and quote-heavy lines parse without running out of stack.
TEST(CsvTable, LongLinesAreSafe) {
  std::string line(200000, '"');
  // Commas at 1, 4, 7 and so on leave quotes everywhere between them. Looking ahead to the line's
  // end from each comma, as the pattern above does, would be very slow or very deep here.
  for (size_t i = 1; i < line.size(); i += 3) line[i] = ',';
  const std::string text = "A,B\n" + line + "\n" + std::string(100000, ',') + "\n";
  const CsvRows rows = parseCsv(text);
  // Getting this far is the main check. Two data lines can give two rows at most, and the one made
  // of commas has an empty first cell.
  EXPECT_LE(rows.size(), 2u);
}

TEST(CSVReader, ReadsTablesThroughTheAssetsFolder) {
  testkit::TempDir dir;
  std::filesystem::create_directories(dir.file("tables"));
  {
    // The temporary stream is destroyed at the end of the statement, which closes the file before
    // it is read. Binary mode keeps the "\r\n" as written.
    std::ofstream(dir.file("tables/Sample.csv"), std::ios::binary) << "LV,TYPE,AMT\r\n1,ORB,1\r\n\r\n3,SCORE,12\r\n";
  }
  Assets assets(dir.path());
  EXPECT_EQ(CSVReaderShort::Read(assets, "Sample", 3, 4).size(), 1u);
  EXPECT_TRUE(CSVReaderShort::Read(assets, "Sample", 5, 5).empty());
  EXPECT_TRUE(CSVReaderShort::Read(assets, "Sample", 2, 3).empty());
  ASSERT_EQ(CSVReader::Read(assets, "Sample").size(), 2u);
  EXPECT_EQ(csvNumber(CSVReader::Read(assets, "Sample")[1], "AMT"), 12.0);
  // The string reader leaves the same cell as text where CSVReader gives the number 12.
  EXPECT_EQ(*csvText(CSVReaderString::Read(assets, "Sample")[1], "AMT"), "12");

  // The second name would lead back to the existing Sample.csv if it were simply joined to the
  // folder, so it shows that such a name is refused. A new capture each turn counts each message
  // by itself.
  for (const char* bad : {"Missing", "../tables/Sample"}) {
    log::LogCapture captured;
    EXPECT_TRUE(CSVReaderShort::Read(assets, bad, 1, 2).empty());
    EXPECT_EQ(captured.count(std::string("Table '") + bad + "' cannot be read"), 1u) << bad;
  }
}

}  // namespace
}  // namespace tarvolo
