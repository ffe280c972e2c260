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
  for (const TextCase& c : cases)
    EXPECT_EQ(TrimBlanks(c.text), c.expected) << c.text;
}

TEST(TextTest, UpperCasingMapsAsciiAndTheThreeSpecialLettersOnly) {
  const TextCase cases[] = {
      {"azAZ09_{`", "AZAZ09_{`"},
      {"cla\xC3\x9F", "CLASS"},                  // ß
      {"f\xC4\xB1x", "FIX"},                     // dotless ı
      {"\xC5\xBF", "S"},                         // long s
      {"\xC3\xA9\xC3\xA4", "\xC3\xA9\xC3\xA4"},  // é ä stay
      {"\xD1\x8E", "\xD1\x8E"},                  // Cyrillic ю stays
      {"\xE2\x82\xAC", "\xE2\x82\xAC"},          // €
      {"\xC3", "\xC3"},                          // lead byte at the end
      {"\xC3"
       "a",
       "\xC3"
       "A"},                             // lead byte without its continuation
      {"\x9F\xB1\xBF", "\x9F\xB1\xBF"},  // stray continuation bytes
      {"\xC4\xC4\xB1", "\xC4I"},
  };
  for (const TextCase& c : cases)
    EXPECT_EQ(UpperCaseKeyword(c.text), c.expected) << c.text;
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
      {"cla\xC3\x9F", "CLASS", true},
      {"cla\xC5\xBF\xC5\xBF", "CLASS", true},
      {"f\xC4\xB1x", "FIX", true},
      {"F\xC4X", "FIX", false},      // a lone lead byte is no I
      {"F\xC3\x8DX", "FIX", false},  // Í is not I
      {"\xC3\x9F"
       "fix",
       "SFIX", true},             // starts on the second S of ß
      {"x\xC3\x9F", "XS", true},  // ends on the first S of ß
      {"x\xC3\x9F"
       "y",
       "XSY", false},
      {"\xC3\x9F\xC5\xBF", "SSS", true},
      {"\xC4\xB1\xC3\x9F", "IS", true},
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
  const std::vector<std::string> pieces = {
      "a",    "s",    "S",    "i",    "I",    "f",        "F",        "x",           "X", "c",
      "L",    "A",    " ",    "1",    "_",    "\xC3\x9F", "\xC4\xB1", "\xC5\xBF",  // ß ı ſ
      "\xC3", "\xC4", "\xC5", "\x9F", "\xB1", "\xBF",     "\xC3\xA9", "\xE2\x82\xAC"};
  const std::vector<std::string> keywords = {"FIX", "CLASS", "S",    "I",   "SS", "SIS",
                                             "ISA", "XS",    "SFIX", "A1_", "SSS"};
  std::mt19937 random(20240611);
  std::uniform_int_distribution<std::size_t> pick(0, pieces.size() - 1);
  std::uniform_int_distribution<int> length(0, 40);
  for (int round = 0; round < 20000; ++round) {
    std::string text;
    for (int n = length(random); n > 0; --n)
      text += pieces[pick(random)];
    const std::string upper = UpperCaseKeyword(text);
    for (const std::string& keyword : keywords) {
      ASSERT_EQ(ContainsKeyword(text, keyword), upper.find(keyword) != std::string::npos)
          << text << " / " << keyword;
    }
  }
}

}  // namespace
}  // namespace trevalo
