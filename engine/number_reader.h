// Whether a field's text is a number, and which: locale-free, the separators come in as values.
#pragma once

#include <string_view>

namespace trevalo {

// Reads a number whose decimal separator is `decimalSeparator` ('.' or ','):
// only the bytes before a first NUL count; fails when `thousandsSeparator` differs from the
// decimal separator and occurs anywhere, or when the decimal separator is not '.' and a '.'
// occurs; the first decimal separator becomes '.'; the text is trimmed; more than 255 bytes
// fail. Then: [sign] ("Inf" | "Nan" in any case | digits [. digits] [(E|e) [sign] digits]),
// where every run of digits may be empty and "E" must be followed by at least one byte.
// A mantissa without a non-zero digit is zero (negative zero after '-'). Otherwise the first
// 19 significant digits are kept, rounded half-even on the rest, and the decimal is converted
// to the nearest double; overflow gives infinity, underflow zero, both with the sign and both
// success. On failure `value` is unspecified.
bool TryReadNumber(std::string_view text, char decimalSeparator, char thousandsSeparator,
                   double& value);

// Removes every space (0x20) and apostrophe (0x27), then tries TryReadNumber with '.', then
// with ','. True when either reads; `value` then holds the number.
bool TryParseCoordinate(std::string_view text, char thousandsSeparator, double& value);

}  // namespace trevalo
