/*
 * Two forward scans, the second starting just below the row the first one found, pick the rows,
 * and the name row's text is then mapped to fields; each step needs the result before it, so the
 * first miss returns.
 */
#include "engine/locate_table.h"

#include <optional>
#include <string_view>

#include "engine/text.h"

namespace trevalo {

std::variant<TTableStart, TLocateFailure> LocateTable(const TLineList& lines) {
  const std::size_t lineCount = lines.size();
  std::optional<std::size_t> databaseRow;
  for (std::size_t i = 0; i < lineCount && !databaseRow; ++i) {
    if (ContainsKeyword(lines[i], "DATABASE")) databaseRow = i;
  }
  if (!databaseRow) return NoDatabaseFailure(lineCount);

  std::optional<std::size_t> nameRow;
  for (std::size_t i = *databaseRow + 1; i < lineCount && !nameRow; ++i) {
    // A second DATABASE line means the first one did not start a point table.
    if (ContainsKeyword(lines[i], "DATABASE")) break;
    // Tested after DATABASE, so a line with both words ends the search: with DATABASE in row 3 and
    // both in row 5, the failure names row 3.
    if (ContainsKeyword(lines[i], "POINTID")) nameRow = i;
  }
  if (!nameRow) return NoNameRowFailure(*databaseRow);

  const std::string_view nameRowText = lines[*nameRow];
  const std::optional<TFieldIndex> fieldIndex = MapColumns(nameRowText);
  if (!fieldIndex) {
    return MissingNameFailure(*nameRow, nameRowText, MissingColumnName(nameRowText));
  }
  return TTableStart{*databaseRow, *nameRow, *fieldIndex};
}

}  // namespace trevalo
