#include "engine/column_map.h"

#include <algorithm>
#include <string>

#include "engine/field_text.h"
#include "engine/text.h"

namespace trevalo {

namespace {

constexpr std::size_t NoField = static_cast<std::size_t>(-1);

// True when the keyword-upper-cased field is exactly `name`. Upper-casing at most halves a
// text's length, so only short fields need an upper-cased copy.
bool IsExactly(std::string_view field, std::string_view name) {
  return field.size() <= 2 * name.size() && UpperCaseKeyword(field) == name;
}

// Gives each column still without a field the lowest field that `matches` its name.
template <typename Match>
void MapPass(const TFieldList& fields, TFieldIndex& index, Match matches) {
  for (std::size_t j = 0; j < fields.kept(); ++j) {
    if (std::find(index.begin(), index.end(), NoField) == index.end()) return;
    const std::string_view field = TrimBlanks(fields[j]);
    for (std::size_t k = 0; k < ColumnNames.size(); ++k) {
      if (index[k] == NoField && matches(field, ColumnNames[k])) index[k] = j;
    }
  }
}

}  // namespace

std::optional<TFieldIndex> MapColumns(std::string_view nameRow) {
  TFieldList fields;
  SplitCsvLine(nameRow, fields);
  TFieldIndex index;
  index.fill(NoField);
  // An exact name anywhere in the row beats a longer field that merely contains it.
  MapPass(fields, index, IsExactly);
  MapPass(fields, index, ContainsKeyword);
  if (std::find(index.begin(), index.end(), NoField) != index.end()) return std::nullopt;
  return index;
}

std::string_view MissingColumnName(std::string_view nameRow) {
  for (const std::string_view name : ColumnNames) {
    if (!ContainsKeyword(nameRow, name)) return name;
  }
  return {};
}

}  // namespace trevalo
