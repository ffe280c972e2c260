#include "engine/coord_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace trevalo {
namespace {

// The double nearest to a number text, as the program's number reader produces it.
double Read(std::string_view text) {
  double value = 0;
  const std::from_chars_result read =
      std::from_chars(text.data(), text.data() + text.size(), value);
  EXPECT_EQ(read.ptr, text.data() + text.size()) << text;
  return value;
}

// The shortest text that reads back as the value, for failure messages.
std::string Shortest(double value) {
  char buffer[64];
  const std::to_chars_result written = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, written.ptr);
}

struct CoordCase {
  std::string_view read;      // the number text the coordinate was read from
  std::string_view expected;  // with '.'; the same with ',' in its place for the other separator
};

void PrintTo(const CoordCase& c, std::ostream* os) {
  *os << c.read;
}

class FormatCoord3Test : public testing::TestWithParam<CoordCase> {};

TEST_P(FormatCoord3Test, WritesThreeDecimalsWithEitherSeparator) {
  const CoordCase& c = GetParam();
  const double value = Read(c.read);
  std::string withComma(c.expected);
  std::replace(withComma.begin(), withComma.end(), '.', ',');
  EXPECT_EQ(FormatCoord3(value, '.'), c.expected) << c.read;
  EXPECT_EQ(FormatCoord3(value, ','), withComma) << c.read;
}

INSTANTIATE_TEST_SUITE_P(TextsEndingInFive, FormatCoord3Test,
                         testing::Values(CoordCase{"2.0005", "2.000"}, CoordCase{"2.0015", "2.002"},
                                         CoordCase{"6543210.1235", "6543210.124"},
                                         CoordCase{"123456.78915", "123456.789"},
                                         CoordCase{"999.9995", "1000.000"}));

INSTANTIATE_TEST_SUITE_P(
    Edges, FormatCoord3Test,
    testing::Values(CoordCase{"0", "0.000"}, CoordCase{"-0", "0.000"}, CoordCase{"12.25", "12.250"},
                    CoordCase{"-12.25", "-12.250"}, CoordCase{"0.1", "0.100"},
                    CoordCase{"1.23456", "1.235"}, CoordCase{"2.00051", "2.001"},
                    CoordCase{"2.0025", "2.002"}, CoordCase{"1.0005", "1.000"},
                    CoordCase{"-2.0005", "-2.000"}, CoordCase{"0.0005", "0.000"},
                    CoordCase{"0.0015", "0.002"}, CoordCase{"0.99951", "1.000"},
                    CoordCase{"-0.9995", "-1.000"}, CoordCase{"9999999.9995", "10000000.000"},
                    CoordCase{"-0.0004", "-0.000"}, CoordCase{"-0.00000001", "-0.000"},
                    CoordCase{"0.0000001", "0.000"},
                    CoordCase{"123456789012.3456", "123456789012.346"},
                    CoordCase{"1e16", "10000000000000000.000"}));

// Beyond the ordinary coordinate range: no fixed form is prescribed, so these pin down ours.
INSTANTIATE_TEST_SUITE_P(Extremes, FormatCoord3Test,
                         testing::Values(CoordCase{"1e20", "100000000000000000000.000"},
                                         CoordCase{"-1e20", "-100000000000000000000.000"},
                                         CoordCase{"99999999999999999", "100000000000000000.000"},
                                         CoordCase{"5e-324", "0.000"},
                                         CoordCase{"-5e-324", "-0.000"},
                                         CoordCase{"2.2250738585072014e-308", "0.000"}));

TEST(FormatCoord3Test, NonFiniteValuesGetAWordWithoutSeparator) {
  for (const char separator : {'.', ','}) {
    EXPECT_EQ(FormatCoord3(std::numeric_limits<double>::quiet_NaN(), separator), "Nan");
    EXPECT_EQ(FormatCoord3(-std::numeric_limits<double>::quiet_NaN(), separator), "Nan");
    EXPECT_EQ(FormatCoord3(std::numeric_limits<double>::infinity(), separator), "Inf");
    EXPECT_EQ(FormatCoord3(-std::numeric_limits<double>::infinity(), separator), "-Inf");
  }
  EXPECT_EQ(FormatFixed(std::numeric_limits<double>::infinity(), 7, '.'), "Inf");
  EXPECT_EQ(FormatPlainDecimals(-std::numeric_limits<double>::infinity(), 7), "-Inf");
}

TEST(FormatCoord3Test, HugeValuesKeepTheirSeventeenDigitsThenZeros) {
  // 1e300 lies above 1.00000000000000005e300, so its 17 digits end in 1.
  EXPECT_EQ(FormatCoord3(1e300, '.'), "10000000000000001" + std::string(284, '0') + ".000");
  const std::string largest = FormatCoord3(std::numeric_limits<double>::max(), ',');
  EXPECT_EQ(largest, "17976931348623157" + std::string(292, '0') + ",000");
}

// The number text, how many decimals to keep, and the text expected.
struct DecimalsCase {
  std::string_view read;
  int decimals;
  std::string_view expected;
};

void PrintTo(const DecimalsCase& c, std::ostream* os) {
  *os << c.read << " decimals=" << c.decimals;
}

class FormatPlainDecimalsTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(FormatPlainDecimalsTest, RoundsSeventeenDigitsHalfUp) {
  const DecimalsCase& c = GetParam();
  EXPECT_EQ(FormatPlainDecimals(Read(c.read), c.decimals), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FormatPlainDecimalsTest,
    testing::Values(
        // The plain texts of those ending in five above.
        DecimalsCase{"2.0005", 7, "2.0005000"}, DecimalsCase{"2.0015", 7, "2.0015000"},
        DecimalsCase{"6543210.1235", 7, "6543210.1235000"},
        DecimalsCase{"123456.78915", 7, "123456.7891500"},
        DecimalsCase{"999.9995", 7, "999.9995000"},
        // Zero of either sign has no sign; any other negative value keeps it.
        DecimalsCase{"0", 3, "0.000"}, DecimalsCase{"-0", 7, "0.0000000"},
        DecimalsCase{"-0.00000004", 7, "-0.0000000"},
        // Half a unit of the last decimal rounds up to one unit; less rounds to zero.
        DecimalsCase{"0.00000005000001", 7, "0.0000001"},
        DecimalsCase{"0.0000000499", 7, "0.0000000"}, DecimalsCase{"0.000000001", 7, "0.0000000"},
        DecimalsCase{"0.5", 0, "1."},
        // A carry runs into the integer part and lengthens it.
        DecimalsCase{"99.99999995", 7, "100.0000000"},
        // The double of 12.34567895 is 12.34567894999999992..., whose 17 digits 12.345678950000000
        // round half up; rounding the exact value would give 12.3456789.
        DecimalsCase{"12.34567895", 7, "12.3456790"},
        // Fewer than n decimals: zeros are appended, beyond the 17 digits too.
        DecimalsCase{"0.1", 20, "0.10000000000000001000"},
        DecimalsCase{"1e16", 2, "10000000000000000.00"}, DecimalsCase{"12.25", 4, "12.2500"}));

class FormatFixedTest : public testing::TestWithParam<DecimalsCase> {};

TEST_P(FormatFixedTest, RoundsThePlainDigitsTiesToEven) {
  const DecimalsCase& c = GetParam();
  EXPECT_EQ(FormatFixed(Read(c.read), c.decimals, '.'), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    OtherDecimals, FormatFixedTest,
    testing::Values(DecimalsCase{"0.25", 1, "0.2"}, DecimalsCase{"0.35", 1, "0.4"},
                    DecimalsCase{"0.250011", 1, "0.3"}, DecimalsCase{"9.95", 1, "10.0"},
                    DecimalsCase{"-0.05", 1, "-0.0"}, DecimalsCase{"0.125", 2, "0.12"},
                    DecimalsCase{"1.23456789", 5, "1.23457"},
                    // The tie is seen only in the 5 dropped digits, not the later ones.
                    DecimalsCase{"0.500004", 1, "0.5"}, DecimalsCase{"0.5500004", 1, "0.6"},
                    DecimalsCase{"0.4500004", 1, "0.4"}));

TEST(FormatFixedTest, DecimalsOutOfRangeAreRefused) {
  EXPECT_THROW(FormatFixed(1.0, 0, '.'), std::invalid_argument);
  EXPECT_THROW(FormatFixed(1.0, -3, '.'), std::invalid_argument);
  EXPECT_THROW(FormatFixed(1.0, std::numeric_limits<int>::max(), '.'), std::invalid_argument);
  EXPECT_THROW(FormatPlainDecimals(1.0, -1), std::invalid_argument);
}

TEST(DigitTextTest, IncrementDigitsCarriesAndGrows) {
  const struct {
    std::string_view digits;
    std::string_view expected;
  } cases[] = {{"", "1"},          {"0", "1"},
               {"8", "9"},         {"9", "10"},
               {"999", "1000"},    {"0999", "1000"},
               {"12345", "12346"}, {"1909", "1910"},
               {"00", "01"},       {"99999999999999999999", "100000000000000000000"}};
  for (const auto& c : cases)
    EXPECT_EQ(IncrementDigits(c.digits), c.expected) << c.digits;
}

// An independent route to the same text: the exact decimal expansion of the double, rounded
// with plain digit arithmetic to 17 significant digits (ties to even), to `decimals` + 4 decimals
// (half up), then to `decimals` (ties to even).
class ExactDecimal {
 public:
  explicit ExactDecimal(double value) : negative_(std::signbit(value)) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(value);
    const int biased = static_cast<int>((bits >> 52) & 0x7FF);
    std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
    int exponent = -1074;
    if (biased != 0) {
      mantissa |= std::uint64_t{1} << 52;
      exponent = biased - 1075;
    }
    for (; mantissa != 0; mantissa /= 10)
      digits_.insert(digits_.begin(), char('0' + mantissa % 10));
    // m × 2^e: doubling for e >= 0; for e < 0, m × 5^-e shifted right by -e places.
    for (int i = 0; i < std::abs(exponent); ++i)
      MultiplyBy(exponent > 0 ? 2 : 5);
    integerDigits_ = static_cast<long long>(digits_.size()) + std::min(exponent, 0);
  }

  std::string Format(int decimals, char separator) {
    RoundToKeep(17, false);
    RoundToKeep(integerDigits_ + decimals + 4, true);
    RoundToKeep(integerDigits_ + decimals, false);
    PadFront(1 - integerDigits_);
    std::string integer = digits_.substr(0, static_cast<std::size_t>(integerDigits_));
    integer.erase(0, std::min(integer.find_first_not_of('0'), integer.size() - 1));
    return (negative_ ? "-" : "") + integer + separator +
           digits_.substr(static_cast<std::size_t>(integerDigits_));
  }

 private:
  void MultiplyBy(int factor) {
    int carry = 0;
    for (auto it = digits_.rbegin(); it != digits_.rend(); ++it) {
      const int product = (*it - '0') * factor + carry;
      *it = char('0' + product % 10);
      carry = product / 10;
    }
    if (carry != 0) digits_.insert(digits_.begin(), char('0' + carry));
  }

  void PadFront(long long zeros) {
    if (zeros <= 0) return;
    digits_.insert(0, static_cast<std::size_t>(zeros), '0');
    integerDigits_ += zeros;
  }

  // Keeps the first `keep` digits, rounding by the dropped ones; pads with zeros when short.
  void RoundToKeep(long long keep, bool halfUp) {
    PadFront(1 - keep);
    keep = std::max(keep, 1LL);
    const auto k = static_cast<std::size_t>(keep);
    if (k >= digits_.size()) {
      digits_.append(k - digits_.size(), '0');
      return;
    }
    const char next = digits_[k];
    const bool restZero = digits_.find_first_not_of('0', k + 1) == std::string::npos;
    const bool lastOdd = (digits_[k - 1] - '0') % 2 == 1;
    const bool up = next > '5' || (next == '5' && (halfUp || !restZero || lastOdd));
    digits_.resize(k);
    if (!up) return;
    std::size_t i = k;
    while (i > 0 && digits_[i - 1] == '9')
      digits_[--i] = '0';
    if (i > 0) {
      ++digits_[i - 1];
    } else {
      digits_.insert(digits_.begin(), '1');
      ++integerDigits_;
    }
  }

  bool negative_;
  std::string digits_;
  long long integerDigits_ = 0;  // digits of digits_ before the decimal point
};

std::string Reference(double value, int decimals, char separator) {
  if (value == 0) value = 0;  // a zero of either sign is written without one
  return ExactDecimal(value).Format(decimals, separator);
}

TEST(ReferenceTest, AgreesOnKnownRoundingsAndTheSignOfZero) {
  EXPECT_EQ(Reference(Read("6543210.1235"), 3, '.'), "6543210.124");
  EXPECT_EQ(Reference(Read("2.0005"), 3, '.'), "2.000");
  EXPECT_EQ(Reference(Read("-0.0004"), 3, ','), "-0,000");
  EXPECT_EQ(Reference(-0.0, 3, '.'), "0.000");
}

// Random digit texts; `tieAt` > 0 ends the decimals with a 5 at that place.
std::string RandomText(std::mt19937_64& random, int tieAt) {
  std::uniform_int_distribution<int> digit(0, 9);
  std::uniform_int_distribution<int> integerLength(1, 12);
  std::uniform_int_distribution<int> decimalsLength(1, 12);
  std::string text = (random() & 1) ? "-" : "";
  const int integers = integerLength(random);
  for (int i = 0; i < integers; ++i)
    text += char('0' + digit(random));
  text += '.';
  const int decimals = tieAt > 0 ? tieAt - 1 : decimalsLength(random);
  for (int i = 0; i < decimals; ++i)
    text += char('0' + digit(random));
  if (tieAt > 0) text += '5';
  return text;
}

testing::AssertionResult MatchesReference(double value, int decimals) {
  const std::string got = FormatFixed(value, decimals, ',');
  const std::string expected = Reference(value, decimals, ',');
  if (got == expected) return testing::AssertionSuccess();
  return testing::AssertionFailure() << Shortest(value) << " decimals=" << decimals << ": got "
                                     << got << ", exact route gives " << expected;
}

TEST(ReferenceTest, RandomMagnitudesMatchTheExactRoute) {
  std::mt19937_64 random(20240601);
  std::uniform_real_distribution<double> decade(-8.0, 16.0);
  std::uniform_int_distribution<int> decimals(1, 8);
  for (int i = 0; i < 100000; ++i) {
    const double magnitude = std::pow(10.0, decade(random));
    const double value = (random() & 1) ? -magnitude : magnitude;
    ASSERT_TRUE(MatchesReference(value, 3));
    ASSERT_TRUE(MatchesReference(value, decimals(random)));
  }
}

TEST(ReferenceTest, ConstructedTiesMatchTheExactRoute) {
  std::mt19937_64 random(7);
  std::uniform_int_distribution<std::int64_t> thousandths(-20'000'000'000, 20'000'000'000);
  std::uniform_int_distribution<int> tiePlace(1, 9);
  for (int i = 0; i < 100000; ++i) {
    // k/2000 is a tie at the 4th decimal for odd k, before the double's own error.
    ASSERT_TRUE(MatchesReference(static_cast<double>(thousandths(random)) / 2000.0, 3));
    ASSERT_TRUE(MatchesReference(Read(RandomText(random, 4)), 3));
    ASSERT_TRUE(MatchesReference(Read(RandomText(random, tiePlace(random))), 3));
    ASSERT_TRUE(MatchesReference(Read(RandomText(random, 0)), 3));
  }
}

TEST(ReferenceTest, RandomBitPatternsMatchTheExactRoute) {
  std::mt19937_64 random(99);
  for (int i = 0; i < 2000; ++i) {
    const double value = std::bit_cast<double>(random());
    if (std::isfinite(value)) {
      ASSERT_TRUE(MatchesReference(value, 3));
    }
  }
}

}  // namespace
}  // namespace trevalo
