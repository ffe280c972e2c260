#include "engine/utf8.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>

namespace trevalo {
namespace {

// The shortest UTF-8 form of a character, written out independently of the decoder.
std::string Encode(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

TEST(Utf8DecodeTest, EveryCharacterComesBackFromItsShortestForm) {
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const std::string bytes = Encode(c) + "x";
    const TUtf8Char decoded = DecodeUtf8Char(bytes);
    ASSERT_TRUE(decoded.valid) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(decoded.code, c);
    ASSERT_EQ(decoded.length, bytes.size() - 1);
  }
}

// A sequence is valid exactly when it is the shortest form of the character it decodes to;
// every invalid start covers one byte.
TEST(Utf8DecodeTest, RandomBytesAreValidOnlyAsAShortestForm) {
  std::mt19937 random(7);
  std::uniform_int_distribution<int> byte(0, 255);
  std::uniform_int_distribution<int> lead(0xC0, 0xFF);
  std::uniform_int_distribution<int> continuation(0x80, 0xBF);
  for (int run = 0; run < 200000; ++run) {
    std::string text(1, static_cast<char>(lead(random)));
    for (int k = 0; k < 3; ++k)
      text += static_cast<char>(run % 4 == 0 ? byte(random) : continuation(random));
    text.resize(1 + static_cast<std::size_t>(run % 4));
    const TUtf8Char decoded = DecodeUtf8Char(text);
    if (!decoded.valid) {
      ASSERT_EQ(decoded.length, 1u);
      continue;
    }
    const bool surrogate = decoded.code >= 0xD800 && decoded.code <= 0xDFFF;
    ASSERT_FALSE(surrogate || decoded.code > 0x10FFFF);
    ASSERT_EQ(Encode(decoded.code), text.substr(0, decoded.length));
  }
}

TEST(Utf8DecodeTest, RefusesWhatIsNoCharacter) {
  for (const char* bad :
       {"\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xC3", "\xE0\x80\x80", "\xE2\x82", "\xED\xA0\x80",
        "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF", "\xD0\x41"}) {
    const TUtf8Char decoded = DecodeUtf8Char(bad);
    EXPECT_FALSE(decoded.valid) << bad;
    EXPECT_EQ(decoded.length, 1u) << bad;
  }
}

TEST(Utf8WriteTest, WritesTheShortestFormOfEveryCharacter) {
  char bytes[4];
  for (char32_t c = 0; c <= 0x10FFFF; ++c) {
    if (c >= 0xD800 && c <= 0xDFFF) continue;
    const char* const end = WriteUtf8(c, bytes);
    ASSERT_EQ(std::string(bytes, end - bytes), Encode(c)) << std::hex << static_cast<unsigned>(c);
    ASSERT_EQ(Utf8Length(c), Encode(c).size()) << std::hex << static_cast<unsigned>(c);
  }
}

TEST(Utf8ShapeTest, TellsAsciiValidUtf8AndTheRest) {
  const std::string ascii64(64, 'a');
  const struct {
    std::string text;
    TUtf8Shape shape;
  } cases[] = {
      {"", TUtf8Shape::Ascii},
      {"DATABASE\r\n" + ascii64, TUtf8Shape::Ascii},
      {ascii64 + "\xD0\xA0\xD0\xB5\xD0\xBF", TUtf8Shape::Utf8},  // Реп after 64 ASCII bytes
      {"\xF0\x9F\x98\x80", TUtf8Shape::Utf8},
      {ascii64 + "\xD0\xE5\xEF", TUtf8Shape::NotUtf8},  // Реп in Windows-1251
      {"\xC0\xAF", TUtf8Shape::NotUtf8},                // overlong
      {"\xED\xA0\x80", TUtf8Shape::NotUtf8},            // a surrogate
      {"\xF4\x90\x80\x80", TUtf8Shape::NotUtf8},        // above U+10FFFF
      {"ok\xD0", TUtf8Shape::NotUtf8},                  // cut off at the end
      {"\xD0\xA0" + ascii64 + "\x80", TUtf8Shape::NotUtf8},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Utf8ShapeOf(c.text), c.shape) << c.text;
}

// Against the plain definition, on random texts of mostly ASCII with a few high bytes, so that
// the eight-byte steps meet high bytes at every position.
TEST(Utf8ShapeTest, AgreesWithValidityAndTheHighBytes) {
  std::mt19937 random(11);
  std::uniform_int_distribution<int> length(0, 40);
  std::uniform_int_distribution<int> byte(0, 255);
  for (int run = 0; run < 100000; ++run) {
    std::string text(static_cast<std::size_t>(length(random)), 'a');
    for (char& c : text) {
      if (random() % 8 == 0) c = static_cast<char>(byte(random));
    }
    const bool anyHigh = std::any_of(text.begin(), text.end(),
                                     [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    const TUtf8Shape expected = !IsValidUtf8(text) ? TUtf8Shape::NotUtf8
                                : anyHigh          ? TUtf8Shape::Utf8
                                                   : TUtf8Shape::Ascii;
    ASSERT_EQ(Utf8ShapeOf(text), expected) << text;
  }
}

TEST(Utf8CutPointTest, NeverSplitsACharacterNorShrinksAStrayRun) {
  struct Case {
    std::string text;
    std::size_t limit, cut;
  };
  const std::string stray(5000, '\x80');
  const Case cases[] = {
      {"abc", 5, 3},                // shorter than the limit: whole
      {"abcdef", 3, 3},             // ASCII cut anywhere
      {"ab\xD0\xB1z", 3, 2},        // the cut would split б
      {"ab\xD0\xB1z", 4, 4},        // б fits
      {"a\xE2\x80\x94z", 3, 1},     // the cut would split —, two bytes in
      {"\xF0\x9F\x98\x80z", 3, 0},  // a four-byte character, nothing fits
      {"\xF0\x9F\x98\x80z", 4, 4},  // it fits
      {stray, 4096, 4096},          // stray continuation bytes are cut where they are
      {"ab\xE2\x80", 3, 2},         // a truncated lead still counts with its length
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8CutPoint(c.text, c.limit), c.cut) << c.limit;
}

// A character is a valid sequence or one byte of none, so a truncated lead counts as one and the
// bytes after it count on their own.
TEST(Utf8CharactersTest, CountAndHeadAgreeOnWhatACharacterIs) {
  struct Case {
    std::string text;
    std::size_t characters;
    std::size_t headOfThree;  // bytes of the first three characters
  };
  const Case cases[] = {
      {"", 0, 0},
      {"P12", 3, 3},
      {"\xD0\x9F\xD0\x97"
       "1",
       3, 5},  // ПЗ1
      {"\xE2\x84\x96"
       "12",
       3, 5},  // №12
      {"\xF0\x9F\x98\x80"
       "ab",
       3, 6},                            // a four-byte character
      {std::string(10, '\x80'), 10, 3},  // stray continuation bytes, one each
      {"\xD0\x41\xD0\xB1", 3, 4},        // a lead byte without its continuation
      {"\xE2\x80"
       "a",
       3, 3},  // a truncated three-byte lead
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8CharacterCount(c.text), c.characters) << c.text;
    EXPECT_EQ(Utf8CharactersLength(c.text, 3), c.headOfThree) << c.text;
    EXPECT_EQ(Utf8CharactersLength(c.text, c.characters), c.text.size()) << c.text;
  }
}

TEST(Utf8CompleteLengthTest, HoldsBackOnlyACharacterThatIsStillToEnd) {
  struct Case {
    std::string text;
    std::size_t complete;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"ab\xD0", 2},                  // б begun
      {"ab\xD0\xB1", 4},              // and ended
      {"a\xE2\x80", 1},               // — two bytes in
      {"\xF0\x9F\x98", 0},            // a four-byte character three bytes in
      {"\xF0\x9F\x98\x80", 4},        // and whole
      {std::string(10, '\x80'), 10},  // stray continuation bytes
      {"a\xC3\xA9\x80", 4},           // é, then a stray byte
  };
  for (const Case& c : cases)
    EXPECT_EQ(Utf8CompleteLength(c.text), c.complete) << c.text.size();
}

}  // namespace
}  // namespace trevalo
