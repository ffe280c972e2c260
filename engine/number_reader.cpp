// The number reader behind TryReadNumber and TryParseCoordinate.
#include "engine/number_reader.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <system_error>

#include "engine/text.h"

namespace trevalo {

namespace {

constexpr std::size_t MaxNumberBytes = 255;
constexpr int KeptDigits = 19;
// Exponent digits stop counting here, so any run of them stays in range; a larger exponent
// could not change the result.
constexpr std::int64_t ExponentCap = 1'000'000'000;
// Beyond this decimal exponent every mantissa of at most 20 digits overflows or underflows, so
// clamping to it leaves the result unchanged and keeps the text for from_chars short.
constexpr std::int64_t ExponentClamp = 500;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool EqualsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  if (text.size() != lowerWord.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] + 32) : text[i];
    if (c != lowerWord[i]) return false;
  }
  return true;
}

// The nearest double to mantissa * 10^exponent (mantissa >= 1), saturating to infinity or zero.
double NearestDouble(std::uint64_t mantissa, std::int64_t exponent) {
  if (exponent > ExponentClamp) exponent = ExponentClamp;
  if (exponent < -ExponentClamp) exponent = -ExponentClamp;
  char text[48];  // up to 20 mantissa digits, 'e', a sign and 3 exponent digits
  char* end = std::to_chars(text, text + 24, mantissa).ptr;
  const std::int64_t magnitude = exponent + (end - text) - 1;  // decimal exponent of the value
  *end++ = 'e';
  end = std::to_chars(end, text + sizeof text, exponent).ptr;
  double value = 0;
  const std::from_chars_result result = std::from_chars(text, end, value);
  if (result.ec == std::errc::result_out_of_range) {
    return magnitude >= 0 ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

// Reads a whole trimmed text: [sign] ("inf" | "nan" in any case | mantissa [exponent]).
bool ReadTrimmed(std::string_view s, double& value) {
  if (s.empty()) return false;
  std::size_t i = 0;
  const bool negative = s[0] == '-';
  if (s[0] == '+' || s[0] == '-') {
    if (++i == s.size()) return false;
  }
  const std::string_view rest = s.substr(i);
  if (EqualsIgnoringCase(rest, "inf")) {
    value = negative ? -std::numeric_limits<double>::infinity()
                     : std::numeric_limits<double>::infinity();
    return true;
  }
  if (EqualsIgnoringCase(rest, "nan")) {
    value = std::numeric_limits<double>::quiet_NaN();
    return true;
  }
  if (!(rest[0] == '.' || IsDigit(rest[0]) || rest[0] == 'E' || rest[0] == 'e')) return false;

  // Mantissa: the first 19 significant digits make `kept`; `scale` is the power of ten that
  // goes with it, `next` the first digit dropped (-1 when none) and `sticky` whether any later
  // dropped digit is non-zero.
  std::uint64_t kept = 0;
  int keptCount = 0;
  std::int64_t scale = 0;
  int next = -1;
  bool sticky = false;
  bool fraction = false;
  for (; i < s.size(); ++i) {
    if (s[i] == '.' && !fraction) {
      fraction = true;
      continue;
    }
    if (!IsDigit(s[i])) break;
    const int digit = s[i] - '0';
    if (keptCount == 0 && digit == 0) {
      if (fraction) --scale;
    } else if (keptCount < KeptDigits) {
      kept = kept * 10 + static_cast<std::uint64_t>(digit);
      ++keptCount;
      if (fraction) --scale;
    } else {
      if (next < 0) {
        next = digit;
      } else if (digit != 0) {
        sticky = true;
      }
      if (!fraction) ++scale;
    }
  }

  std::int64_t exponent = 0;
  if (i < s.size()) {
    if (s[i] != 'E' && s[i] != 'e') return false;
    if (++i == s.size()) return false;
    const bool exponentNegative = s[i] == '-';
    if (s[i] == '+' || s[i] == '-') ++i;
    for (; i < s.size(); ++i) {
      if (!IsDigit(s[i])) return false;
      if (exponent < ExponentCap) exponent = exponent * 10 + (s[i] - '0');
    }
    if (exponentNegative) exponent = -exponent;
  }

  if (keptCount == 0) {
    value = negative ? -0.0 : 0.0;
    return true;
  }
  if (next > 5 || (next == 5 && (sticky || kept % 2 == 1))) ++kept;  // at most 10^19: fits
  const double magnitude = NearestDouble(kept, scale + exponent);
  value = negative ? -magnitude : magnitude;
  return true;
}

// Both readers, after the cut at a first NUL. With `dropGrouping`, spaces and apostrophes are
// read as if removed from the text beforehand.
bool ReadNumber(std::string_view text, bool dropGrouping, char decimalSeparator,
                char thousandsSeparator, double& value) {
  const auto dropped = [&](char c) { return dropGrouping && (c == ' ' || c == '\''); };
  if (thousandsSeparator != decimalSeparator && !dropped(thousandsSeparator) &&
      text.find(thousandsSeparator) != std::string_view::npos) {
    return false;
  }
  if (decimalSeparator != '.' && text.find('.') != std::string_view::npos) return false;

  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && (IsBlankByte(text[begin]) || dropped(text[begin])))
    ++begin;
  while (end > begin && (IsBlankByte(text[end - 1]) || dropped(text[end - 1])))
    --end;

  char trimmed[MaxNumberBytes];
  std::size_t length = 0;
  bool separatorReplaced = false;
  for (std::size_t i = begin; i < end; ++i) {
    char c = text[i];
    if (dropped(c)) continue;
    if (length == MaxNumberBytes) return false;
    if (c == decimalSeparator && !separatorReplaced) {
      c = '.';
      separatorReplaced = true;
    }
    trimmed[length++] = c;
  }
  return ReadTrimmed(std::string_view(trimmed, length), value);
}

std::string_view BeforeFirstNul(std::string_view text) {
  return text.substr(0, text.find('\0'));
}

}  // namespace

bool TryReadNumber(std::string_view text, char decimalSeparator, char thousandsSeparator,
                   double& value) {
  return ReadNumber(BeforeFirstNul(text), false, decimalSeparator, thousandsSeparator, value);
}

bool TryParseCoordinate(std::string_view text, char thousandsSeparator, double& value) {
  const std::string_view counted = BeforeFirstNul(text);
  return ReadNumber(counted, true, '.', thousandsSeparator, value) ||
         ReadNumber(counted, true, ',', thousandsSeparator, value);
}

}  // namespace trevalo
