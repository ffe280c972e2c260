// What the file view draws of a line.
#include "ui/win32/shown_line.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/wide_text_win.h"

namespace trevalo::win {
namespace {

TEST(ShownLineTest, ExpandsTabsToColumnsOfEightAndDrawsNulAsSpace) {
  const struct {
    std::string line;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"\tA", "        A"},
      {"ABCDEFG\tH", "ABCDEFG H"},
      {"ABCDEFGH\tI", "ABCDEFGH        I"},
      {"Пункт\t1", "Пункт   1"},  // columns count characters, not bytes
      {std::string("A\0B", 3), "A B"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8FromWide(ShownLine(c.line)), c.shown) << c.line;
  }
}

TEST(ShownLineTest, DrawsAtMostTheFirstBytesCutBeforeAWholeCharacter) {
  const std::string ascii(MaxShownBytes + 10, 'x');
  EXPECT_EQ(ShownLine(ascii).size(), MaxShownBytes);
  // "ж" is two bytes: with one byte of room left, it is left out whole.
  const std::string cyrillic = std::string(MaxShownBytes - 1, 'x') + "жж";
  EXPECT_EQ(Utf8FromWide(ShownLine(cyrillic)), std::string(MaxShownBytes - 1, 'x'));
}

}  // namespace
}  // namespace trevalo::win
