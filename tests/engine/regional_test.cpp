#include "engine/regional.h"

#include <gtest/gtest.h>

#include <string>

namespace trevalo {
namespace {

struct ReduceCase {
  std::string setting;
  char expected;
};

class ReduceSeparatorTest : public testing::TestWithParam<ReduceCase> {};

TEST_P(ReduceSeparatorTest, ReducesToOneByte) {
  const ReduceCase& c = GetParam();
  EXPECT_EQ(ReduceSeparatorSetting(c.setting, '#'), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, ReduceSeparatorTest,
    testing::Values(
        ReduceCase{"", '#'}, ReduceCase{".", '.'}, ReduceCase{",", ','}, ReduceCase{"'", '\''},
        ReduceCase{" ", ' '}, ReduceCase{"\xC2\xA0", ' '},         // U+00A0
        ReduceCase{"\xE2\x80\x82", ' '},                           // U+2002
        ReduceCase{"\xE2\x80\x83", ' '},                           // U+2003
        ReduceCase{"\xE2\x80\x89", ' '},                           // U+2009
        ReduceCase{"\xE2\x80\xAF", ' '},                           // U+202F
        ReduceCase{"\xC2\xB7", '.'},                               // U+00B7
        ReduceCase{"\xD9\xAB", ','},                               // U+066B
        ReduceCase{"\xCB\x99", '\''},                              // U+02D9
        ReduceCase{"\xD9\xAC", '\''},                              // U+066C
        ReduceCase{"\xE2\x8E\x96", '\''},                          // U+2396
        ReduceCase{"\xE2\x80\x94", '-'},                           // U+2014
        ReduceCase{"\xE2\x80\x99", '#'},                           // U+2019 is no listed character
        ReduceCase{"\xD0\xB1", '#'},                               // Cyrillic letter
        ReduceCase{"\xC2\xA0.", '.'},                              // spaces before the character go
        ReduceCase{" \xE2\x80\xAF,", ','}, ReduceCase{".,", '.'},  // the first character counts
        ReduceCase{"\xC2\xB7 ", '.'}, ReduceCase{" \xC2\xA0", ' '},    // all spaces: the last one
        ReduceCase{"\xE2\x80\x89 ", ' '}, ReduceCase{"\xFF", '#'},     // not UTF-8
        ReduceCase{"\xC2", '#'},                                       // truncated
        ReduceCase{"\xC0\xAE", '#'},                                   // overlong '.'
        ReduceCase{"\xE2\x80", '#'}, ReduceCase{"\xED\xA0\x80", '#'},  // surrogate
        ReduceCase{"\x80.", '#'},  // stray continuation byte first
        ReduceCase{",\xFF", ','}));

// The strict reduction gives the same byte, or none where the rule falls back for lack of a
// character it knows.
TEST(ReduceKnownSeparatorTest, GivesNoneWhereOnlyTheFallbackWouldCome) {
  for (const std::string setting : {"", "\xE2\x80\x99", "\xD0\xB1", "\xFF", "\xC2", "\xC0\xAE",
                                    "\x80.", ",\xFF", "\xF0\x9F\x98\x80"}) {
    EXPECT_EQ(ReduceKnownSeparator(setting), std::nullopt) << testing::PrintToString(setting);
  }
  for (const std::string setting : {".", "#", " ", "\xC2\xA0", "\xC2\xB7 ", "\xE2\x80\x94", "0"})
    EXPECT_EQ(ReduceKnownSeparator(setting), ReduceSeparatorSetting(setting, '\x01')) << setting;
}

}  // namespace
}  // namespace trevalo
