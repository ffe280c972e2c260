#include "engine/coord_format.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <system_error>

namespace trevalo {

namespace {

// A positive value rounded to 17 significant digits: 0.digits × 10^point.
struct TSignificant {
  std::string digits;  // exactly 17, the first one not '0'
  int point;
};

// to_chars in scientific form with 16 decimals rounds the exact value to 17 significant digits,
// ties to even, whatever the process locale.
TSignificant SeventeenDigits(double magnitude) {
  char buffer[32];  // "d.dddddddddddddddde-ddd" is at most 23 bytes
  const std::to_chars_result written =
      std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 16);
  const std::string_view text(buffer, static_cast<std::size_t>(written.ptr - buffer));
  const std::size_t e = text.find('e');

  TSignificant result{std::string(1, text[0]), 0};
  result.digits.append(text.substr(2, e - 2));

  std::size_t exponentStart = e + 1;
  const bool negativeExponent = text[exponentStart] == '-';
  if (text[exponentStart] == '+' || negativeExponent) ++exponentStart;
  int exponent = 0;
  std::from_chars(text.data() + exponentStart, text.data() + text.size(), exponent);
  result.point = (negativeExponent ? -exponent : exponent) + 1;
  return result;
}

// Non-finite values have no digits; they are written the same at every stage.
std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "Nan";
  return std::signbit(value) ? "-Inf" : "Inf";
}

// True when every byte is '0'; true for the empty text.
bool AllZeros(std::string_view text) {
  return text.find_first_not_of('0') == std::string_view::npos;
}

bool IsOddDigit(char digit) {
  return (digit - '0') % 2 == 1;
}

}  // namespace

std::string FormatCoord3(double value, char separator) {
  return FormatFixed(value, 3, separator);
}

std::string FormatFixed(double value, int decimals, char separator) {
  if (decimals < 1 || decimals > INT_MAX - 4) {
    throw std::invalid_argument("FormatFixed: decimals out of range");
  }
  if (!std::isfinite(value)) return NonFiniteText(value);

  const std::string plain = FormatPlainDecimals(value, decimals + 4);
  const bool negative = plain.front() == '-';
  const std::string_view unsignedPlain = std::string_view(plain).substr(negative ? 1 : 0);
  const std::size_t dot = unsignedPlain.find('.');
  const std::string_view integer = unsignedPlain.substr(0, dot);
  const std::string_view fraction = unsignedPlain.substr(dot + 1);

  const std::size_t d = static_cast<std::size_t>(decimals);
  const char firstDropped = fraction[d];
  const bool roundUp =
      firstDropped > '5' ||
      (firstDropped == '5' && (!AllZeros(fraction.substr(d + 1)) || IsOddDigit(fraction[d - 1])));

  std::string result = negative ? "-" : "";
  if (roundUp) {
    std::string kept(integer);
    kept.append(fraction.substr(0, d));
    const std::string incremented = IncrementDigits(kept);
    const std::size_t integerLength = incremented.size() - d;
    result.append(incremented, 0, integerLength);
    result += separator;
    result.append(incremented, integerLength, d);
  } else {
    result.append(integer);
    result += separator;
    result.append(fraction.substr(0, d));
  }
  return result;
}

std::string FormatPlainDecimals(double value, int n) {
  if (n < 0) throw std::invalid_argument("FormatPlainDecimals: negative decimals");
  if (!std::isfinite(value)) return NonFiniteText(value);
  const std::size_t decimals = static_cast<std::size_t>(n);
  if (value == 0) return "0." + std::string(decimals, '0');

  const TSignificant s = SeventeenDigits(std::fabs(value));
  // How many leading digits of s have a place value of at least one unit of the n-th decimal.
  const long long keep = static_cast<long long>(s.point) + n;
  const long long available = static_cast<long long>(s.digits.size());

  std::string units;  // the rounded magnitude counted in units of the n-th decimal
  if (keep >= available) {
    units = s.digits;
    units.append(static_cast<std::size_t>(keep - available), '0');
  } else if (keep < 0) {
    units = "0";  // below a tenth of a unit: less than half of one
  } else {
    const std::size_t k = static_cast<std::size_t>(keep);
    units = s.digits.substr(0, k);
    if (s.digits[k] >= '5') units = IncrementDigits(units);
    if (units.empty()) units = "0";
  }
  if (units.size() <= decimals) units.insert(0, decimals + 1 - units.size(), '0');

  const std::size_t integerLength = units.size() - decimals;
  std::string result = std::signbit(value) ? "-" : "";
  result.append(units, 0, integerLength);
  result += '.';
  result.append(units, integerLength, decimals);
  return result;
}

std::string IncrementDigits(std::string_view digits) {
  std::string result(digits);
  for (std::size_t i = result.size(); i > 0; --i) {
    if (result[i - 1] != '9') {
      ++result[i - 1];
      return result;
    }
    result[i - 1] = '0';
  }
  result.insert(result.begin(), '1');
  return result;
}

}  // namespace trevalo
