// FormatFixed and FormatCoord3 on any double: for finite values below 1e17 the text has the
// asked number of decimals after the separator, reads back close to the value, and carries a
// '-' exactly when the value is negative and not zero. Other values have their fixed texts.
#include <fuzzer/FuzzedDataProvider.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/coord_format.h"
#include "fuzz/fuzz_check.h"

namespace {

using trevalo::fuzz::Require;

bool IsDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// Checks a fixed text of a finite value below 1e17 and returns the number it reads back as.
double CheckFixedText(std::string_view text, double value, int decimals, char separator) {
  const bool negative = !text.empty() && text.front() == '-';
  Require(negative == (value < 0), "only a negative non-zero value is written with a '-'");
  const std::string_view unsigned_text = text.substr(negative ? 1 : 0);
  const std::size_t dot = unsigned_text.rfind(separator);
  Require(dot != std::string_view::npos, "the text holds the separator");
  const std::string_view whole = unsigned_text.substr(0, dot);
  const std::string_view fraction = unsigned_text.substr(dot + 1);
  Require(IsDigits(whole) && (whole == "0" || whole.front() != '0'),
          "the integer part is digits without leading zeros");
  Require(IsDigits(fraction) && fraction.size() == static_cast<std::size_t>(decimals),
          "the text has exactly the asked number of decimals");

  std::string plain(text);
  plain[(negative ? 1 : 0) + dot] = '.';
  double back = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), back);
  Require(error == std::errc() && end == plain.data() + plain.size(), "the text reads back");
  return back;
}

void CheckFinite(double value, int decimals, char separator) {
  const std::string text = trevalo::FormatFixed(value, decimals, separator);
  const double back = CheckFixedText(text, value, decimals, separator);
  // Half a unit of the last decimal and a little more for the two-stage rounding; beyond 1e11
  // the double's own spacing is coarser than that and adds to both the value and the read-back.
  const double spacing =
      std::nextafter(std::fabs(value), std::numeric_limits<double>::infinity()) - std::fabs(value);
  const double tolerance = 0.51 * std::pow(10.0, -decimals) + 2 * spacing;
  Require(std::fabs(back - value) <= tolerance, "the text reads back within half a last decimal");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider input(data, size);
  const char separator = input.PickValueInArray({'.', ','});
  const int decimals = input.ConsumeIntegralInRange(1, 9);
  // Raw bits, so that NaNs, infinities, negative zero and subnormals come up as well.
  const double value = std::bit_cast<double>(input.ConsumeIntegral<std::uint64_t>());

  const std::string coord = trevalo::FormatCoord3(value, separator);
  Require(coord == trevalo::FormatFixed(value, 3, separator), "FormatCoord3 is FormatFixed with 3");

  if (std::isnan(value)) {
    Require(coord == "Nan", "a NaN is written Nan");
  } else if (std::isinf(value)) {
    Require(coord == (value > 0 ? "Inf" : "-Inf"), "an infinity is written Inf or -Inf");
  } else if (std::fabs(value) < 1e17) {
    CheckFinite(value, 3, separator);
    CheckFinite(value, decimals, separator);
  } else {
    CheckFixedText(coord, value, 3, separator);
  }
  return 0;
}
