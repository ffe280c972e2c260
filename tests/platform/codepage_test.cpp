/*
 * Pins the conversions between a code page's bytes and UTF-8 in both directions: 1251 over its
 * whole byte range, UTF-8 as a pass-through and, off Windows, the refusal of other pages. Byte
 * ranges are decoded, compared with literal text and encoded back, so an error in either direction
 * shows. Text that 1251 cannot hold runs as a table of cases through one parameterized test.
 */
#include "platform/codepage.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace trevalo {
namespace {

std::string AllBytesFrom(int first) {
  std::string bytes;
  // The counter is an int so that it can reach 256 and end the loop. A start of 0x80 gives 128
  // bytes, a start of 0 gives 256 with the zero byte included.
  for (int b = first; b < 256; ++b)
    bytes += static_cast<char>(b);
  return bytes;
}

TEST(Codepage1251Test, UpperHalfDecodesToTheCyrillicCodePage) {
  // Row by row 0x80-0xFF; the invisible characters (0x98 undefined, 0xA0 no-break space,
  // 0xAD soft hyphen) are written as escapes.
  const std::string expected =
      "ЂЃ‚ѓ„…†‡€‰Љ‹ЊЌЋЏ"
      "ђ‘’“”•–—\u0098™љ›њќћџ"
      "\u00A0ЎўЈ¤Ґ¦§Ё©Є«¬\u00AD®Ї"
      "°±Ііґµ¶·ё№є»јЅѕї"
      "АБВГДЕЖЗИЙКЛМНОП"
      "РСТУФХЦЧШЩЪЫЬЭЮЯ"
      "абвгдежзийклмноп"
      "рстуфхцчшщъыьэюя";
  EXPECT_EQ(AnsiToUtf8(AllBytesFrom(0x80), CodePage1251), expected);
  EXPECT_EQ(Utf8ToAnsi(expected, CodePage1251), AllBytesFrom(0x80));
}

TEST(Codepage1251Test, EveryByteRoundTrips) {
  const std::string all = AllBytesFrom(0);
  const std::string text = AnsiToUtf8(all, CodePage1251);
  // ASCII bytes decode to themselves, one byte each, so the first 128 places line up. Above 0x7F a
  // character takes two or three bytes and places no longer match.
  EXPECT_EQ(text.substr(0, 128), all.substr(0, 128));
  EXPECT_EQ(Utf8ToAnsi(text, CodePage1251), all);
}

struct EncodeCase {
  std::string text;
  std::string bytes;
};

class Encode1251Test : public testing::TestWithParam<EncodeCase> {};

TEST_P(Encode1251Test, GivesOneQuestionMarkPerUnencodableCharacterOrBadByte) {
  EXPECT_EQ(Utf8ToAnsi(GetParam().text, CodePage1251), GetParam().bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Encode1251Test,
    testing::Values(EncodeCase{"P1 Ёё€", "P1 \xA8\xB8\x88"}, EncodeCase{"\u0098", "\x98"},
                    // Characters the code page lacks: two, three and four bytes long.
                    EncodeCase{"aüb", "a?b"}, EncodeCase{"\u0080", "?"}, EncodeCase{"x中y", "x?y"},
                    EncodeCase{"\U0001F600", "?"},
                    // A point ID cut inside its fourth letter leaves a lone lead byte.
                    EncodeCase{"\xD0\x90\xD0\x91\xD0\x92\xD0", "\xC0\xC1\xC2?"},
                    EncodeCase{"\xD0z", "?z"}, EncodeCase{"\xE2\x82", "??"},
                    EncodeCase{"\x80\xBF", "??"}, EncodeCase{"\xC0\xAF", "??"},
                    EncodeCase{"\xE0\x80\xAF", "???"}, EncodeCase{"\xED\xA0\x80", "???"},
                    EncodeCase{"\xF4\x90\x80\x80", "????"}, EncodeCase{"\xF8\xFE\xFF", "???"},
                    EncodeCase{"", ""}));

TEST(CodepageUtf8Test, BytesPassUnchangedBothWays) {
  // A byte order mark, a Cyrillic letter and two bytes that are invalid in UTF-8: neither
  // direction may strip the mark or replace the bad bytes.
  const std::string bytes = "\xEF\xBB\xBF\xD0\x90\xFF\x80 x";
  EXPECT_EQ(AnsiToUtf8(bytes, CodePageUtf8), bytes);
  EXPECT_EQ(Utf8ToAnsi(bytes, CodePageUtf8), bytes);
}

#ifndef _WIN32
TEST(CodepagePosixTest, SystemCodePageIs1251AndOthersAreRefused) {
  EXPECT_EQ(SystemAnsiCodePage(), CodePage1251);
  EXPECT_THROW(AnsiToUtf8("x", 1252), std::invalid_argument);
  EXPECT_THROW(Utf8ToAnsi("x", 866), std::invalid_argument);
}
#endif

}  // namespace
}  // namespace trevalo
