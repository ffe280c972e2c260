// Which part of a line the file view shows, and how wide its widest line is.
#include "ui/shown_line.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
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

TEST(WidestLineTest, CountsTabsFromTheLineStart) {
  // The second line has fewer bytes than the first but more columns.
  const TLoadedLines lines(std::string("abcdefghij\r\n\t\tx\r\nabc\r\n"));
  TWidestLine widest;
  widest.Reset(&lines);
  EXPECT_FALSE(widest.Measuring()) << "a small file is measured when it is set";
  EXPECT_EQ(widest.Columns(), 17u);
  widest.Reset(nullptr);
  EXPECT_EQ(widest.Columns(), 0u);
}

TEST(WidestLineTest, ALargeFileIsMeasuredInStepsAndIncludesALineAtOnce) {
  // Three lines of a step each, the widest last.
  const std::size_t step = TWidestLine::StepBytes;
  const TLoadedLines lines(std::string(step, 'a') + "\n" + std::string(step, 'b') + "\n" +
                           std::string(step + 5, 'c') + "\n");
  TWidestLine widest;
  widest.Reset(&lines);
  EXPECT_TRUE(widest.Measuring());
  EXPECT_EQ(widest.Columns(), step);
  EXPECT_TRUE(widest.Include(step + 2)) << "the current line, measured elsewhere";
  EXPECT_FALSE(widest.Step()) << "the second line is no wider";
  EXPECT_TRUE(widest.Step());
  EXPECT_FALSE(widest.Measuring());
  EXPECT_EQ(widest.Columns(), step + 5);
}

}  // namespace
}  // namespace trevalo
