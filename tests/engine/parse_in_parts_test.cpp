// The conversion in parts against the single pass, which is the reference: on many generated
// tables, cut into every number of parts, lists, report and messages must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/parse_table.h"

namespace trevalo {
namespace {

// A random table: something before it now and then, the name row, then rows of every kind the
// row loop tells apart (accepted MEAS and FIX, blank, short, without ID, empty or non-numeric
// coordinates), sometimes a THEMINFO line and rows after it. `acceptable` rows of the selected
// class at least, to reach the row cap when it is above MaxDataRows.
std::string RandomTable(std::mt19937& random, int rows, int acceptable) {
  // One row of each kind, '#' standing for the row number; the first, accepted, is drawn 3 times
  // as often as each other.
  static const std::string kinds[] = {"P#,#.5,2#,3,MEAS\r\n",
                                      "F#,1,2,3,FIX\r\n",
                                      "  \t\r\n",
                                      "P#,1,2\r\n",
                                      ",1,2,3,MEAS\n",
                                      "P#,,2,3,MEAS\r",
                                      "P#,x,2,3,MEAS\r\n",
                                      "\"P,#\", 1 000.5 ,'2',3,meas\r\n",
                                      "P#,1,2,3,MEAS,extra,fields\r\n",
                                      "\r\n",
                                      "Точка12#,1,2,3,MEAS\r\n"};
  std::uniform_int_distribution<int> draw(0, 12);
  std::string text = random() % 2 ? "HEADER\r\n" : "";
  text += "DATABASE\n\tPOINTS(PointID, East, North, Elevation, Class)\r\n";
  const int themInfoAt = random() % 3 == 0 ? static_cast<int>(random() % (rows + 1)) : -1;
  int accepted = 0;
  for (int row = 0; row < rows || accepted < acceptable; ++row) {
    if (row == themInfoAt) text += "THEMINFO\r\n";
    const int kind = accepted < acceptable ? 0 : std::max(draw(random) - 2, 0);
    if (kind == 0) ++accepted;
    for (const char c : kinds[kind])
      text += c == '#' ? std::to_string(row) : std::string(1, c);
  }
  return text;
}

void ExpectSameAsOnePass(const std::string& text, TClassSelection classes) {
  const TLoadedLines loaded(text);
  const TParseResult single = ParseTableInParts(loaded.lines(), classes, {}, 1);
  for (const std::size_t parts : {2, 3, 7, 1000}) {
    const TParseResult inParts = ParseTableInParts(loaded.lines(), classes, {}, parts);
    ASSERT_EQ(inParts.txtLines, single.txtLines) << parts << " parts of\n" << text.substr(0, 2000);
    ASSERT_EQ(inParts.csvLines, single.csvLines) << parts << " parts";
    ASSERT_EQ(inParts.report, single.report) << parts << " parts";
    ASSERT_EQ(inParts.messages, single.messages) << parts << " parts";
    ASSERT_EQ(inParts.rowCapReached, single.rowCapReached) << parts << " parts";
  }
}

TEST(ParseInPartsTest, SmallTablesGiveWhatOnePassGives) {
  std::mt19937 random(2024);
  for (int round = 0; round < 100; ++round) {
    const int rows = static_cast<int>(random() % 60);
    const TClassSelection classes{random() % 4 != 0, random() % 2 == 0};
    ExpectSameAsOnePass(RandomTable(random, rows, 0),
                        classes.meas || classes.fix ? classes : TClassSelection{true, false});
  }
}

// Around the row cap: its row may fall into any part, or just after a part's end.
TEST(ParseInPartsTest, RowCapTakesTheSameRowInEveryCut) {
  std::mt19937 random(7);
  for (const int acceptable : {MaxDataRows - 1, MaxDataRows, MaxDataRows + 1, MaxDataRows + 2,
                               MaxDataRows + 500, 3 * MaxDataRows}) {
    ExpectSameAsOnePass(RandomTable(random, 300, acceptable), {true, true});
  }
}

TEST(ParseInPartsTest, LargeTableUsesThePartsOfParseTable) {
  std::mt19937 random(11);
  const std::string text = RandomTable(random, 60000, 0);
  const TLoadedLines loaded(text);
  const TParseResult parsed = ParseTable(loaded.lines(), {true, false}, {});
  const TParseResult single = ParseTableInParts(loaded.lines(), {true, false}, {}, 1);
  EXPECT_EQ(parsed.txtLines, single.txtLines);
  EXPECT_EQ(parsed.report, single.report);
  EXPECT_EQ(parsed.messages, single.messages);
}

}  // namespace
}  // namespace trevalo
