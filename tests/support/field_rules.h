// The cleaning and splitting rules of fields read byte by byte as they are written, with none of
// the splitter's shortcuts: the reference that the splitter is held to by the tests and the fuzz
// target.
#pragma once

#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text.h"

namespace trevalo::testing_support {

// CleanField as its three steps read: trim, remove the marks standing in the text in one pass
// from its start, trim again. No mark's first byte (", C2, E2) can continue a character, so a
// mark's bytes found at a place the pass reaches are that character.
inline std::string CleanFieldByItsSteps(std::string_view text) {
  const std::string_view marks[] = {"\"", "‘", "’", "“", "”", "«", "»"};
  const std::string_view kept = TrimBlanks(text);
  std::string rest;
  for (std::size_t i = 0; i < kept.size();) {
    const auto mark = std::find_if(std::begin(marks), std::end(marks), [&](std::string_view m) {
      return kept.substr(i).starts_with(m);
    });
    if (mark == std::end(marks)) rest += kept[i];
    i += mark == std::end(marks) ? 1 : mark->size();
  }
  return std::string(TrimBlanks(rest));
}

// SplitCsvLine as its table reads: a quote outside quotes opens them, a comma outside quotes
// ends a field, a doubled quote inside quotes is one quote, a single one closes them; every
// field, the last included, is cleaned.
inline std::vector<std::string> SplitByTheRules(std::string_view line) {
  std::vector<std::string> fields;
  std::string field;
  bool inQuotes = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (!inQuotes && c == '"') {
      inQuotes = true;
    } else if (!inQuotes && c == ',') {
      fields.push_back(CleanFieldByItsSteps(field));
      field.clear();
    } else if (inQuotes && c == '"' && i + 1 < line.size() && line[i + 1] == '"') {
      field += '"';
      ++i;
    } else if (inQuotes && c == '"') {
      inQuotes = false;
    } else {
      field += c;
    }
  }
  fields.push_back(CleanFieldByItsSteps(field));
  return fields;
}

}  // namespace trevalo::testing_support
