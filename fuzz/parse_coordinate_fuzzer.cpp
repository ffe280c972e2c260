// TryParseCoordinate on any text and any thousands separator: it reads nothing outside the
// text, accepts only number-like bytes, refuses more than 255 bytes, and on a plain number of at
// most 19 significant digits gives exactly what std::from_chars gives for the same text.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/field_text.h"
#include "engine/text.h"
#include "fuzz/fuzz_check.h"

namespace {

using trevalo::fuzz::Require;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The text as the reader sees it: spaces and apostrophes removed, cut at the first NUL, trimmed.
std::string Normalised(std::string_view text) {
  std::string kept;
  for (const char c : text) {
    if (c != ' ' && c != '\'') kept += c;
  }
  kept.resize(std::min(kept.find('\0'), kept.size()));
  return std::string(trevalo::TrimBlanks(kept));
}

// [sign] digits [separator digits] [(e|E) [sign] 1 to 4 digits], at least one mantissa digit
// and at most 19 significant ones, written the way std::from_chars reads it ('.', no '+').
// Empty when the text is not of that form.
std::string PlainForm(std::string_view text) {
  std::string plain;
  std::size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    if (text[i] == '-') plain += '-';
    ++i;
  }
  int digits = 0;
  int significant = 0;
  bool separator = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (IsDigit(c)) {
      ++digits;
      if (significant > 0 || c != '0') ++significant;
      plain += c;
    } else if ((c == '.' || c == ',') && !separator) {
      separator = true;
      plain += '.';
    } else {
      break;
    }
  }
  if (digits == 0 || significant > 19) return {};
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    plain += 'e';
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) plain += text[i++];
    const std::size_t first = i;
    while (i < text.size() && IsDigit(text[i]))
      plain += text[i++];
    if (i == first || i - first > 4) return {};
  }
  return i == text.size() ? plain : std::string();
}

bool SameDouble(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte picks the thousands separator, the rest is the text.
  constexpr char Thousands[] = {',', '.', ' ', '\'', '_'};
  const char thousands = Thousands[data[0] % sizeof Thousands];
  // An exact-size heap copy, so that a read past the end is caught.
  const std::size_t length = size - 1;
  const std::unique_ptr<char[]> exact(new char[length]);
  std::memcpy(exact.get(), data + 1, length);
  const std::string_view text(exact.get(), length);

  double value = 0;
  const bool read = trevalo::TryParseCoordinate(text, thousands, value);
  const std::string normalised = Normalised(text);
  if (!read) return 0;

  Require(normalised.size() <= 255, "a text of more than 255 bytes is not a number");
  Require(normalised.find_first_not_of("0123456789+-.,eEiInNfFaA") == std::string::npos,
          "only digits, signs, separators, exponents, Inf and Nan read as a number");

  const std::string plain = PlainForm(normalised);
  if (plain.empty()) return 0;
  double expected = 0;
  const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), expected);
  Require(end == plain.data() + plain.size() || error != std::errc(),
          "from_chars reads the whole plain text");
  if (error == std::errc::result_out_of_range) {
    Require(value == 0 || std::isinf(value), "a number out of range reads as zero or infinity");
    Require(std::signbit(value) == (plain.front() == '-'), "an out-of-range number keeps its sign");
    return 0;
  }
  Require(error == std::errc(), "from_chars reads every plain text");
  Require(SameDouble(value, expected), "a plain number reads as std::from_chars reads it");
  return 0;
}
