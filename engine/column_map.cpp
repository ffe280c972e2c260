#include "engine/column_map.h"

#include <string>
#include <vector>

#include "engine/field_text.h"
#include "engine/text.h"

namespace trevalo {

namespace {

constexpr std::size_t NoField = static_cast<std::size_t>(-1);

}  // namespace

std::optional<TFieldIndex> MapColumns(std::string_view nameRow) {
  std::vector<std::string> keys;
  for (const std::string& field : SplitCsvLine(nameRow)) {
    keys.push_back(UpperCaseKeyword(TrimBlanks(field)));
  }

  TFieldIndex index;
  index.fill(NoField);
  for (std::size_t k = 0; k < ColumnNames.size(); ++k) {
    for (std::size_t j = 0; j < keys.size(); ++j) {
      if (keys[j] == ColumnNames[k]) {
        index[k] = j;
        break;
      }
    }
  }
  // An exact name anywhere in the row beats a longer field that merely contains it.
  for (std::size_t k = 0; k < ColumnNames.size(); ++k) {
    if (index[k] != NoField) continue;
    for (std::size_t j = 0; j < keys.size(); ++j) {
      if (keys[j].find(ColumnNames[k]) != std::string::npos) {
        index[k] = j;
        break;
      }
    }
    if (index[k] == NoField) return std::nullopt;
  }
  return index;
}

std::string_view MissingColumnName(std::string_view nameRow) {
  for (const std::string_view name : ColumnNames) {
    if (!ContainsKeyword(nameRow, name)) return name;
  }
  return {};
}

}  // namespace trevalo
