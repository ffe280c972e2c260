// Mapping the five point-table columns to the comma-separated fields of the column-name row.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace trevalo {

// The five columns, always gone through in this order.
inline constexpr std::array<std::string_view, 5> ColumnNames = {"POINTID", "EAST", "NORTH",
                                                                "ELEVATION", "CLASS"};

// Positions in ColumnNames and in TFieldIndex.
enum TColumn : std::size_t { ColPointId, ColEast, ColNorth, ColElevation, ColClass };

// For each column of ColumnNames, the 0-based index of the name-row field that holds its name.
using TFieldIndex = std::array<std::size_t, ColumnNames.size()>;

// Splits `nameRow` with SplitCsvLine and maps every column to the lowest field whose trimmed,
// keyword-upper-cased text equals its name; a column left over goes to the lowest field whose
// text contains its name. One field may serve several columns. Empty when some column has no
// field at all.
std::optional<TFieldIndex> MapColumns(std::string_view nameRow);

// The first name of ColumnNames that the keyword-upper-cased `nameRow` does not contain; empty
// when it contains all five (which never happens for a row that MapColumns could not map).
std::string_view MissingColumnName(std::string_view nameRow);

}  // namespace trevalo
