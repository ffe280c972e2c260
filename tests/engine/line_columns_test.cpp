#include "engine/line_columns.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace trevalo {
namespace {

// The layout written out plainly, one character at a time, as a reference for the word-at-a-time
// walk: every column of the line as the character drawn there.
std::string Reference(const std::string& line) {
  std::string columns;
  for (std::size_t i = 0; i < line.size();) {
    const unsigned char c = static_cast<unsigned char>(line[i]);
    if (c == '\t') {
      do
        columns += ' ';
      while (columns.size() % TabColumns != 0);
      ++i;
    } else {
      std::size_t length = 1;
      // Only the characters the tests build: ASCII, two-byte letters, stray bytes.
      if (c >= 0xC2 && c <= 0xDF && i + 1 < line.size() &&
          (static_cast<unsigned char>(line[i + 1]) & 0xC0) == 0x80)
        length = 2;
      columns += c >= 0x80 && length == 1 ? '?' : (c == 0 ? ' ' : 'x');
      i += length;
    }
  }
  return columns;
}

TEST(LineColumnsTest, TabsStopAtMultiplesOfEightFromTheLineStart) {
  struct Case {
    std::string line;
    std::size_t columns;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\t", 8},
      {"a\t", 8},
      {"abcdefgh\t", 16},                    // a tab at a stop takes a whole stop
      {"123.4567,\tMEAS;", 21},              // the comma and tab of a real table
      {"\xD0\x9F\xD0\x97\t1", 9},            // ПЗ, a tab, 1: letters are one column each
      {std::string(10, '\x80') + "\t", 16},  // stray bytes one column each
      {"\xF0\x9F\x98\x80", 1},               // a four-byte character
  };
  for (const Case& c : cases)
    EXPECT_EQ(LineColumns(c.line), c.columns) << c.line;
}

TEST(LineColumnsTest, PlaceOfAColumnInsideATabIsBeforeTheTab) {
  const std::string line = "ab\tc\xD0\xB1";  // a b, tab to 8, c at 8, б at 9
  EXPECT_EQ(PlaceOfColumn(line, 0), (TLinePlace{0, 0}));
  EXPECT_EQ(PlaceOfColumn(line, 2), (TLinePlace{2, 2}));
  EXPECT_EQ(PlaceOfColumn(line, 5), (TLinePlace{2, 2}));
  EXPECT_EQ(PlaceOfColumn(line, 8), (TLinePlace{3, 8}));
  EXPECT_EQ(PlaceOfColumn(line, 9), (TLinePlace{4, 9}));
  EXPECT_EQ(PlaceOfColumn(line, 10), (TLinePlace{6, 10}));
  EXPECT_EQ(PlaceOfColumn(line, 99), (TLinePlace{6, 10}));
  EXPECT_EQ(NextPlace(line, {2, 2}), (TLinePlace{3, 8}));
  EXPECT_EQ(NextPlace(line, {4, 9}), (TLinePlace{6, 10}));
  EXPECT_EQ(NextPlace(line, {6, 10}), (TLinePlace{6, 10}));
  // Walking on from a remembered place gives what a walk from the start gives.
  EXPECT_EQ(PlaceOfColumn(line, 9, {3, 8}), (TLinePlace{4, 9}));
}

TEST(LineColumnsTest, ShownColumnsDrawEveryColumnOnceWithTabsAsSpaces) {
  const std::string line = "a\tb\xD0\xB1\x80" + std::string(1, '\0') + "c";
  // a, 7 spaces, b, б, U+FFFD, a space for NUL, c
  EXPECT_EQ(ShownColumns(line, 0, 100), "a       b\xD0\xB1\xEF\xBF\xBD c");
  EXPECT_EQ(ShownColumns(line, 3, 10), "     b\xD0\xB1");  // the tab cut at the left edge
  EXPECT_EQ(ShownColumns(line, 0, 3), "a  ");              // and at the right edge
  EXPECT_EQ(ShownColumns(line, 12, 20), "c");
  EXPECT_EQ(ShownColumns(line, 13, 20), "");
}

// Random lines of plain runs, tabs, letters and stray bytes, measured and cut at every column,
// against the plain reference.
TEST(LineColumnsTest, AgreesWithAPlainWalkOnRandomLines) {
  std::mt19937 random(11);
  const std::string pieces[] = {"a",        "12345678", "abcdefghijklmnop",  "\t",
                                "\xD0\xB1", "\x80",     std::string(1, '\0')};
  std::uniform_int_distribution<std::size_t> piece(0, std::size(pieces) - 1);
  for (int run = 0; run < 300; ++run) {
    std::string line;
    for (int k = run % 60; k > 0; --k)
      line += pieces[piece(random)];
    const std::string reference = Reference(line);
    ASSERT_EQ(LineColumns(line), reference.size()) << run;
    TLinePlace walked;  // the last place at or before `first`, one character at a time
    for (std::size_t first = 0; first <= reference.size(); ++first) {
      while (walked.byte < line.size() && NextPlace(line, walked).column <= first)
        walked = NextPlace(line, walked);
      const TLinePlace place = PlaceOfColumn(line, first);
      ASSERT_EQ(place, walked) << run << " column " << first;
      const std::string shown = ShownColumns(line, first, first + 9);
      std::size_t characters = 0;
      for (char c : shown)
        characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
      ASSERT_EQ(characters, std::min<std::size_t>(9, reference.size() - first)) << run;
    }
  }
}

}  // namespace
}  // namespace trevalo
