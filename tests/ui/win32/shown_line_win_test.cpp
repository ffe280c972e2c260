// Which part of a line the file view shows, and how wide its widest line is.
#include "ui/win32/shown_line.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo::win {
namespace {

TEST(ShownLineTest, ShowsAtMostTheFirstBytesCutBeforeAWholeCharacter) {
  const std::string ascii(MaxShownBytes + 10, 'x');
  EXPECT_EQ(ShownPart(ascii).size(), MaxShownBytes);
  // "ж" is two bytes: with one byte of room left, it is left out whole.
  const std::string cyrillic = std::string(MaxShownBytes - 1, 'x') + "жж";
  EXPECT_EQ(ShownPart(cyrillic).size(), MaxShownBytes - 1);
  // Stray continuation bytes (a UTF-8 system reading a Windows-1251 file) are characters of
  // their own: the line is cut at the limit, not shrunk to nothing.
  EXPECT_EQ(ShownPart(std::string(MaxShownBytes + 10, '\x80')).size(), MaxShownBytes);
}

TEST(ShownLineTest, WidestLineCountsTabsFromTheLineStart) {
  // The second line has fewer bytes than the first but more columns.
  TLoadedLines lines(std::string("abcdefghij\r\n\t\tx\r\nabc\r\n"));
  EXPECT_EQ(WidestShownColumns(lines), 17u);
  EXPECT_EQ(WidestShownColumns(TLoadedLines(std::string())), 0u);
}

}  // namespace
}  // namespace trevalo::win
