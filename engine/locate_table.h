// Where the point table of loaded lines begins: the DATABASE row, the name row after it and the
// field of each column in that row.
#pragma once

#include <cstddef>
#include <variant>

#include "engine/column_map.h"
#include "engine/loaded_lines.h"
#include "engine/parse_report.h"

namespace trevalo {

struct TTableStart {
  std::size_t databaseRow = 0;  // line index
  std::size_t nameRow = 0;      // line index, after databaseRow
  TFieldIndex fieldIndex{};     // MapColumns of the name row
};

// The table's start, found as ParseTable (engine/parse_table.h) states it; or the failure of
// the first step that finds nothing: NoDatabaseFailure, NoNameRowFailure, or MissingNameFailure
// with MissingColumnName. A keyword counts anywhere in the keyword-upper-cased line
// (ContainsKeyword).
std::variant<TTableStart, TLocateFailure> LocateTable(const TLineList& lines);

}  // namespace trevalo
