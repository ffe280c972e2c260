// The user's regional number settings, reduced to one byte each, passed around as a value.
#pragma once

#include <optional>
#include <string_view>

namespace trevalo {

struct TRegionalSettings {
  char decimalSeparator = '.';    // used only in the CSV lines
  char thousandsSeparator = ',';  // used only by the number reader
};

// Reduces a regional setting (UTF-8, any length) to one byte:
// - empty setting: `fallback`;
// - several characters: the first that is not one of the spaces U+0020, U+00A0, U+2002, U+2003,
//   U+2009, U+202F is taken, or the last one when all are such spaces;
// - an ASCII character is used unchanged; U+00A0, U+2002, U+2003, U+2009, U+202F give ' ';
//   U+00B7 gives '.'; U+066B gives ','; U+02D9, U+066C, U+2396 give '\''; U+2014 gives '-';
// - any other character, and a byte sequence that is not valid UTF-8, gives `fallback`.
char ReduceSeparatorSetting(std::string_view setting, char fallback);

// The byte ReduceSeparatorSetting gives for a setting that it reduces by its rule, or none when
// it would give the fallback only because the setting is empty, is not valid UTF-8 (anywhere in
// it) or its chosen character is none of those the rule names.
std::optional<char> ReduceKnownSeparator(std::string_view setting);

}  // namespace trevalo
