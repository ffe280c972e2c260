// The texts that a parse leaves for the user: the report of a completed pass, the reports and
// messages of the three ways of not finding the table, and the row-cap message.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/column_map.h"
#include "engine/point_list_rules.h"

namespace trevalo {

// What the user is told when the table cannot be located: `report` goes to the report,
// `message` is shown.
struct TLocateFailure {
  std::string report;
  std::string message;
};

// No line contains DATABASE; `lineCount` is the number of loaded lines.
TLocateFailure NoDatabaseFailure(std::size_t lineCount);

// No line after the DATABASE row (at index `databaseRow`) contains POINTID before a further
// DATABASE line.
TLocateFailure NoNameRowFailure(std::size_t databaseRow);

// The name row (index `nameRowIndex`, text `nameRow` as loaded) lacks `missingName`. The report
// quotes the first 120 bytes of the row, cut there even inside a character.
TLocateFailure MissingNameFailure(std::size_t nameRowIndex, std::string_view nameRow,
                                  std::string_view missingName);

// The rows examined and why the rejected ones were rejected; each row adds to one counter at
// most, besides `viewed`.
struct TRowCounts {
  std::size_t viewed = 0;
  std::size_t noPointId = 0;
  std::size_t skippedFix = 0;
  std::size_t skippedMeas = 0;
  std::size_t emptyField = 0;
  std::size_t shortRow = 0;
  std::size_t nonNumeric = 0;
};

// Everything the report of a completed pass tells.
struct TPassSummary {
  TClassSelection classes;
  std::size_t databaseRow = 0;
  std::size_t nameRow = 0;
  TFieldIndex fieldIndex{};
  TRowCounts counts;
  std::optional<std::string_view> firstExaminedRow;  // as loaded; none when no row was examined
};

// The eight report lines of a completed pass, joined with CR LF, no break after the last. The
// first examined row is quoted in its first 300 bytes (cut even inside a character), and its
// fields (SplitCsvLine) are listed as "[0]='A1' | [1]='100.5' | [2]=''", a list that is cut at
// 1000 bytes, before a character that would not fit, and followed by "…", so that a row of a
// million fields cannot fill the message box; both are empty when no row was examined.
std::string ComposeParseReport(const TPassSummary& summary);

// The message shown when more than MaxDataRows rows were acceptable.
std::string RowCapMessage();

// The message shown when the cut of point IDs to PointIdCharacters characters made the IDs of
// `lines` data lines equal (MergedIdLines).
std::string MergedIdsMessage(std::size_t lines);

}  // namespace trevalo
