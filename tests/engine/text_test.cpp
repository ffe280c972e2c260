#include "engine/text.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace trevalo {
namespace {

struct TextCase {
  std::string text;
  std::string expected;
};

TEST(TextTest, TrimRemovesOnlyBlankBytesAtTheEnds) {
  const TextCase cases[] = {
      {"", ""},
      {std::string(" \t\r\n\0\x1F", 6), ""},
      {std::string("\0 a b\x20\x01", 7), "a b"},
      {"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"},  // no-break space is not blank
      {"\x80\x7F", "\x80\x7F"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.expected) << c.text;
  }
}

TEST(TextTest, UpperCasingMapsAsciiAndTheThreeSpecialLettersOnly) {
  const TextCase cases[] = {
      {"azAZ09_{`", "AZAZ09_{`"},
      {"claß", "CLASS"},
      {"fıx", "FIX"},
      {"ſ", "S"},
      {"éäюÿ€", "éäюÿ€"},                // other letters stay as they are
      {"\xC3", "\xC3"},                  // lead byte at the end
      {"\xC3x", "\xC3X"},                // lead byte without its continuation
      {"\x9F\xB1\xBF", "\x9F\xB1\xBF"},  // stray continuation bytes
      {"\xC4ı", "\xC4I"},
  };
  for (const TextCase& c : cases) {
    EXPECT_EQ(UpperCaseKeyword(c.text), c.expected) << c.text;
  }
}

struct KeywordCase {
  std::string text;
  std::string keyword;
  bool found;
};

TEST(TextTest, KeywordSearchSeesEveryCaseAndTheSpecialLetters) {
  const KeywordCase cases[] = {
      {"@DataBase", "DATABASE", true},
      {"  pointid,east", "POINTID", true},
      {"POINT ID", "POINTID", false},
      {"", "FIX", false},
      {"FI", "FIX", false},
      {"claß", "CLASS", true},
      {"claſſ", "CLASS", true},
      {"fıx", "FIX", true},
      {"F\xC4X", "FIX", false},  // a lone lead byte is no I
      {"FÍX", "FIX", false},
      {"ßfix", "SFIX", true},  // starts on the second S of ß
      {"xß", "XS", true},      // ends on the first S of ß
      {"xßy", "XSY", false},
      {"ßſ", "SSS", true},
      {"ıß", "IS", true},
      {"i s", "IS", false},
      {"abcdefgTHEMinfo", "THEMINFO", true},  // crosses an eight-byte boundary
      {"abcdefghijklmnopqrstuvwxyzFiX", "FIX", true},
      {"abcdefghijklmnopFIXqrstuv", "FIX", true},  // right after a sixteen-byte block
      {"p1", "P1", true},
      {"P_1", "P1", false},
  };
  for (const KeywordCase& c : cases) {
    EXPECT_EQ(ContainsKeyword(c.text, c.keyword), c.found) << c.text << " / " << c.keyword;
  }
}

TEST(TextTest, KeywordSearchAgreesWithSearchingTheUpperCasedText) {
  // Letters of the keywords, ß ı ſ whole and as lone bytes, and other characters.
  const std::vector<std::string> pieces = {
      "a", "s", "S", "i", "I", "f", "F", "x",    "X",    "c",    "L",    "A",    " ",
      "1", "_", "é", "€", "ß", "ı", "ſ", "\xC3", "\xC4", "\xC5", "\x9F", "\xB1", "\xBF"};
  const std::vector<std::string> keywords = {"FIX", "CLASS", "S",    "I",   "SS", "SIS",
                                             "ISA", "XS",    "SFIX", "A1_", "SSS"};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n) {
      text += pieces[pick(random)];
    }
    const std::string upper = UpperCaseKeyword(text);
    for (const std::string& keyword : keywords) {
      ASSERT_EQ(ContainsKeyword(text, keyword), upper.find(keyword) != std::string::npos)
          << text << " / " << keyword;
    }
  }
}

}  // namespace
}  // namespace trevalo
