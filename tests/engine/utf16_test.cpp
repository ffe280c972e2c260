#include "engine/utf16.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
namespace {

// Little-endian code units as bytes.
std::string Units(std::initializer_list<char16_t> units) {
  std::string bytes;
  for (const char16_t unit : units) {
    bytes += static_cast<char>(unit & 0xFF);
    bytes += static_cast<char>(unit >> 8);
  }
  return bytes;
}

// Each unit's two bytes the other way round.
std::string Swapped(std::string bytes) {
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
    std::swap(bytes[i], bytes[i + 1]);
  return bytes;
}

TEST(Utf16Test, DecodesBothByteOrdersAndReplacesWhatIsNoCharacter) {
  const struct {
    std::string littleEndian;
    std::string text;
  } cases[] = {
      {"", ""},
      {Units({u'Р', u'е', u'п', u'.', u'1', u'2', u'\r', u'\n'}), "Реп.12\r\n"},
      {Units({0, u'A'}), std::string("\0A", 2)},              // U+0000 is a character
      {Units({0xD83D, 0xDE00}), "\U0001F600"},                // a surrogate pair
      {Units({0xD83D, u'x'}), "\uFFFDx"},                     // a high surrogate alone
      {Units({u'x', 0xDE00, 0xD83D}), "x\uFFFD\uFFFD"},       // a low one, and a high at the end
      {Units({0xDE00, 0xD83D, 0xDE00}), "\uFFFD\U0001F600"},  // only the first is unpaired
      {Units({0xFEFF, u'A'}), "\uFEFFA"},                     // a second mark is text
      {Units({u'A'}) + "B", "A\uFFFD"},                       // a last odd byte
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.littleEndian, TByteOrder::LittleEndian), c.text) << c.text;
    std::string bigEndian = Swapped(c.littleEndian);
    EXPECT_EQ(Utf16ToUtf8(bigEndian, TByteOrder::BigEndian), c.text) << c.text;
  }
}

}  // namespace
}  // namespace trevalo
