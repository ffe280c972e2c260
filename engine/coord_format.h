// Fixed-precision coordinate formatting, independent of the process locale.
#pragma once

#include <string>
#include <string_view>

namespace trevalo {

// FormatFixed(value, 3, separator).
std::string FormatCoord3(double value, char separator);

// The value with exactly `decimals` (>= 1) decimals after `separator`: FormatPlainDecimals with
// decimals + 4, then rounded to `decimals` on its digits, an exact tie going to the even digit.
// A negative value keeps its '-' even when it rounds to zero ("-0.000"); zero of either sign
// gives "0.000". NaN gives "Nan", infinities "Inf" and "-Inf". Magnitudes of 1e17 and more
// follow the same digit rules (1e20 gives "100000000000000000000.000").
std::string FormatFixed(double value, int decimals, char separator);

// The value in plain notation with `n` decimals and '.': the exact value rounded to 17
// significant digits (ties to even), then to n decimals half up on the magnitude. Zero of
// either sign gives "0." and n zeros; any other negative value keeps its '-'.
std::string FormatPlainDecimals(double value, int n);

// A text of decimal digits plus one ("0999" gives "1000", "999" gives "1000", "" gives "1").
std::string IncrementDigits(std::string_view digits);

}  // namespace trevalo
