/*
 * Checks how field texts become doubles, down to the last bit. Tables of texts and expected values
 * run through TryParseCoordinate, which takes a point or a comma as the decimal mark and skips
 * grouping marks, and through TryReadNumber, which is told its decimal mark and is stricter about
 * what stands between digits. Both suites hand the outcome to ExpectReads, where one reserved
 * value stands for a text that must be refused. A last test compares TryReadNumber with
 * std::from_chars on random texts short enough to need no cut.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/field_text.h"

namespace trevalo {
namespace {

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
// No case can expect this very number as a result, because ExpectReads would take it for a demand
// to fail.
constexpr double NotANumber = -12345.0;  // marks a text that must not read

struct NumberCase {
  std::string text;
  double expected;  // NotANumber when the text must fail
};

// Compares bit for bit, so that -0 differs from 0; any NaN matches a NaN.
void ExpectReads(bool ok, double value, const NumberCase& c) {
  // This test comes first and is false for an expected NaN, which equals nothing, so NaN cases go
  // on to their own branch below.
  if (c.expected == NotANumber) {
    EXPECT_FALSE(ok) << c.text;
  } else if (!ok) {
    // A refusal needs its own branch: the callers start the value at 0, so a refused text that
    // should read as 0.0 would otherwise pass.
    ADD_FAILURE() << "does not read: " << c.text;
  } else if (std::isnan(c.expected)) {
    // The sign and payload bits of a NaN may differ between equally valid results, so only its
    // being a NaN is checked.
    EXPECT_TRUE(std::isnan(value)) << c.text;
  } else {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(c.expected))
        << c.text << " read as " << value;
  }
}

struct CoordinateCase {
  // Passed to TryParseCoordinate as its second argument, apart from the text, so the same text can
  // be tried under several separators.
  char thousands;
  NumberCase number;
};

class TryParseCoordinateTest : public testing::TestWithParam<CoordinateCase> {};

TEST_P(TryParseCoordinateTest, ReadsWithPointOrComma) {
  const CoordinateCase& c = GetParam();
  double value = 0;
  const bool ok = TryParseCoordinate(c.number.text, c.thousands, value);
  ExpectReads(ok, value, c.number);
}

// Spaces and apostrophes are dropped wherever they stand, so "' -1 2,5 '" reads as -12.5, but a
// tab is dropped only at the ends. One decimal mark is allowed, whichever it is, hence "1.234,5"
// fails. A mantissa without digits reads as zero when a mark or an exponent follows, as in "." and
// "E5", while "-" and the empty text fail. After trimming, 255 bytes still read and 256 do not.
// The literal with the leading NUL is written in two pieces because "\01" would be a single octal
// escape.
INSTANTIATE_TEST_SUITE_P(
    Space, TryParseCoordinateTest,
    testing::Values(
        CoordinateCase{' ', {"6543210.123", 6543210.123}},
        CoordinateCase{' ', {"6543210,123", 6543210.123}},
        CoordinateCase{' ', {"6 543 210,123", 6543210.123}},
        CoordinateCase{' ', {"1'234.5", 1234.5}}, CoordinateCase{' ', {"+12.5", 12.5}},
        CoordinateCase{' ', {"\t12.5\t", 12.5}}, CoordinateCase{' ', {"-0", -0.0}},
        CoordinateCase{' ', {".5", 0.5}}, CoordinateCase{' ', {"5.", 5}},
        CoordinateCase{' ', {".", 0.0}}, CoordinateCase{' ', {",", 0.0}},
        CoordinateCase{' ', {"E5", 0.0}}, CoordinateCase{' ', {"-.", -0.0}},
        CoordinateCase{' ', {"1e3", 1000}}, CoordinateCase{' ', {"1,5E3", 1500}},
        CoordinateCase{' ', {"1E+", 1}}, CoordinateCase{' ', {"1E", NotANumber}},
        CoordinateCase{' ', {"-", NotANumber}}, CoordinateCase{' ', {"", NotANumber}},
        CoordinateCase{' ', {"+-1", NotANumber}}, CoordinateCase{' ', {"1.2.3", NotANumber}},
        CoordinateCase{' ', {"1.234,5", NotANumber}}, CoordinateCase{' ', {"1,2,3", NotANumber}},
        CoordinateCase{' ', {"12a", NotANumber}}, CoordinateCase{' ', {"0x1A", NotANumber}},
        CoordinateCase{' ', {"1\t2", NotANumber}}, CoordinateCase{' ', {"inf", Inf}},
        CoordinateCase{' ', {"-INF", -Inf}}, CoordinateCase{' ', {"NaN", NaN}},
        CoordinateCase{' ', {"infinity", NotANumber}}, CoordinateCase{' ', {"1e400", Inf}},
        CoordinateCase{' ', {"1e-400", 0.0}},
        CoordinateCase{' ', {std::string(256, '7'), NotANumber}},
        CoordinateCase{' ', {std::string(255, '0'), 0.0}},
        // Grouping marks and blanks around a short number do not count towards the 255 bytes.
        CoordinateCase{' ', {std::string(300, ' ') + "1'2" + std::string(300, '\''), 12}},
        CoordinateCase{' ', {std::string("1.5\0xyz", 7), 1.5}},  // a NUL ends the text
        CoordinateCase{' ',
                       {std::string("\0"
                                    "1",
                                    2),
                        NotANumber}},
        CoordinateCase{' ', {"' -1 2,5 '", -12.5}}));

// Naming the comma as separator does not make it a grouping mark: "1,5" is still 1.5, and
// "1,234.5" fails on its two marks. Spaces are dropped here too. With a tab as separator even the
// trailing tab of "15\t" makes the text fail, though the table above trims tabs.
INSTANTIATE_TEST_SUITE_P(
    CommaOrPoint, TryParseCoordinateTest,
    testing::Values(CoordinateCase{',', {"1,5", 1.5}}, CoordinateCase{',', {"1,234.5", NotANumber}},
                    CoordinateCase{',', {"1 234.5", 1234.5}},
                    CoordinateCase{'.', {"1234.5", 1234.5}},
                    CoordinateCase{'.', {"1234,5", 1234.5}},
                    CoordinateCase{'.', {"1.234,5", NotANumber}},
                    CoordinateCase{'\t', {"1\t5", NotANumber}},  // a blank separator still counts
                    CoordinateCase{'\t', {"15\t", NotANumber}}));

class TryReadNumberTest : public testing::TestWithParam<NumberCase> {};

TEST_P(TryReadNumberTest, ReadsWithPoint) {
  double value = 0;
  // The decimal mark is a point for the whole suite, so a comma in a text below must make it fail.
  const bool ok = TryReadNumber(GetParam().text, '.', ',', value);
  ExpectReads(ok, value, GetParam());
}

// Blanks are allowed only around the number. In "2.0000000000000002225" the first nineteen digits
// end in 222 and a lone 5 follows; 2 is even, so they stay and the result is 2.0. Any further
// nonzero digit, as in "...22250001", raises them to 223, past the midpoint, and gives the next
// double. The text ending in "62500001" lies just above the exact midpoint, yet is cut to 222 and
// reads as 2.0, where a correctly rounding conversion would go up.
INSTANTIATE_TEST_SUITE_P(
    Rules, TryReadNumberTest,
    testing::Values(
        NumberCase{" 12.5 ", 12.5}, NumberCase{"1 2", NotANumber}, NumberCase{"1'2", NotANumber},
        NumberCase{"1,2", NotANumber}, NumberCase{"0.005", 0.005}, NumberCase{"-0.000e7", -0.0},
        NumberCase{"0e99999", 0.0}, NumberCase{"+nan", NaN}, NumberCase{"-Inf", -Inf},
        NumberCase{"in", NotANumber}, NumberCase{"1e+5", 1e5}, NumberCase{"1E-5", 1e-5},
        NumberCase{"1e5.", NotANumber}, NumberCase{"1e-", 1}, NumberCase{"1e+-5", NotANumber},
        NumberCase{"1 e5", NotANumber},
        // The nineteen-digit cut, with its round-half-even on the twentieth digit. Between
        // 2.000000000000000222 and ...223 lies the midpoint between 2 and the next double.
        NumberCase{"2.0000000000000002225", 2.0},
        NumberCase{"2.00000000000000022250001", 2.0000000000000004},
        NumberCase{"2.0000000000000002226", 2.0000000000000004},
        NumberCase{"2.0000000000000002224999", 2.0},
        NumberCase{"2.000000000000000222044604925031308084726333618164062500001", 2.0},
        NumberCase{"200000000000000022250000e-23", 2.0},
        NumberCase{"0.0020000000000000002225e3", 2.0},
        // Between 1.000000000000000111 and ...112 lies the midpoint after 1: odd goes up.
        NumberCase{"1.0000000000000001115", 1.0000000000000002},
        NumberCase{"99999999999999999995", 1e20}, NumberCase{"99999999999999999994", 1e20},
        // Overflow and underflow, also with exponents far beyond any integer type.
        NumberCase{"1.7976931348623157e308", std::numeric_limits<double>::max()},
        NumberCase{"1.7976931348623159e308", Inf}, NumberCase{"-1e400", -Inf},
        NumberCase{"-1e-400", -0.0},
        NumberCase{"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        NumberCase{"2.4703282292062328e-324", std::numeric_limits<double>::denorm_min()},
        NumberCase{"2.4703282292062327e-324", 0.0},
        NumberCase{"1e" + std::string(199, '0') + "1", 10},
        NumberCase{"1e" + std::string(200, '9'), Inf},
        NumberCase{"-1e-" + std::string(200, '9'), -0.0},
        NumberCase{"0." + std::string(200, '0') + "1e201", 1},
        NumberCase{"1" + std::string(240, '0') + "e-240", 1}));

TEST(NumberReaderTest, CommaReadingRefusesPoints) {
  double value = 0;
  EXPECT_TRUE(TryReadNumber("1,5", ',', ' ', value));
  EXPECT_EQ(value, 1.5);
  EXPECT_FALSE(TryReadNumber("1,5.", ',', ' ', value));
  EXPECT_FALSE(TryReadNumber("1,5,", ',', ' ', value));  // only the first comma becomes a point
  EXPECT_TRUE(TryReadNumber("1,5", ',', ',', value));    // the same separator is no grouping
}

// Texts of at most 19 significant digits need no cut, so the reader must give exactly what a
// correctly rounding conversion of the same text gives.
TEST(NumberReaderTest, AgreesWithFromCharsUpToNineteenDigits) {
  // The fixed seed repeats the same texts on every run with one standard library; another library
  // may draw different ones, since the distributions are not specified exactly.
  std::mt19937_64 random(7);
  std::uniform_int_distribution<int> digitCount(1, 19);
  std::uniform_int_distribution<int> digit(0, 9);
  // The range is wide enough to underflow at one end and, with a long mantissa, to overflow at the
  // other.
  std::uniform_int_distribution<int> exponent(-330, 300);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int round = 0; round < 200000; ++round) {
    std::string digits;
    for (int n = digitCount(random); n > 0; --n)
      digits += static_cast<char>('0' + digit(random));
    // Both ends are allowed, so texts such as ".5" and "5." occur as well.
    const std::size_t point = std::uniform_int_distribution<std::size_t>(0, digits.size())(random);
    // Only a minus is ever added, because std::from_chars refuses a leading plus.
    std::string text = coin(random) ? "-" : "";
    text += digits.substr(0, point) + "." + digits.substr(point);
    if (coin(random)) text += "e" + std::to_string(exponent(random));

    double expected = 0;
    const std::from_chars_result result =
        std::from_chars(text.data(), text.data() + text.size(), expected);
    // On a range error std::from_chars leaves its output unchanged, so there is no expected value
    // to compare with.
    if (result.ec != std::errc()) continue;  // out of range: covered by the table above
    double value = 0;
    ASSERT_TRUE(TryReadNumber(text, '.', ',', value)) << text;
    // Comparing bits also catches a lost minus on a zero such as "-0.".
    ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(expected)) << text;
  }
}

}  // namespace
}  // namespace trevalo
