// Locating the point table in loaded lines and converting its rows into the TXT and CSV lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/point_list_rules.h"
#include "engine/regional.h"

namespace trevalo {

struct TParseResult {
  // After a completed pass: line 0 is the count line n, lines 1..n the data lines. Both empty
  // when the table could not be located.
  std::vector<std::string> txtLines;
  std::vector<std::string> csvLines;
  // The report: lines separated by CR LF, no break after the last; or a location failure text.
  std::string report;
  // Messages the caller shows, in order: a location failure message; or after a completed pass
  // the row-cap message and then the merged-ID message, each when it applies.
  std::vector<std::string> messages;
  // True when the row cap ended the table (step 4 below): acceptable rows were left out.
  bool rowCapReached = false;
};

// Converts the point table of `lines` into the TXT and CSV lists. A keyword is found when it
// occurs anywhere in the keyword-upper-cased line (ContainsKeyword), also inside a longer word.
//
// Locating the table, or a TLocateFailure (engine/parse_report.h) whose report and message are
// the result, with both lists empty:
// - the DATABASE row is the first line holding DATABASE (else NoDatabaseFailure);
// - the name row is the first line after it holding POINTID; a line holding DATABASE before it
//   ends the search, even when it holds POINTID too (else NoNameRowFailure);
// - MapColumns maps the five columns to fields of the name row (else MissingNameFailure with
//   MissingColumnName).
//
// The rows: the lines after the name row, in order, each examined as loaded:
// 1. A line holding THEMINFO ends the table: it and every line after it stay unexamined. Without
//    one the rows run to the last line.
// 2. A line that TrimBlanks leaves empty is skipped and counted nowhere.
// 3. Every other line counts in `viewed` and is split with SplitCsvLine. It is rejected for the
//    first of these reasons that holds, adding 1 to that counter of TRowCounts only:
//    a. `shortRow`: it has no more fields than the largest of the five field indices;
//    b. `noPointId`: its POINTID field is empty;
//    c. `skippedFix` / `skippedMeas`: its class is not selected; the row is a FIX point when
//       its CLASS field holds FIX, else a MEAS point (an empty CLASS field included);
//    d. `emptyField`: its EAST, NORTH or ELEVATION field is empty;
//    e. `nonNumeric`: TryParseCoordinate, with the regional thousands separator, fails on the
//       EAST, the NORTH or the ELEVATION field (once for the row, however many fail).
// 4. The cap: an acceptable row when MaxDataRows data lines are made already ends the table. It
//    counts in `viewed` and nowhere else, makes no line, and adds RowCapMessage() to the
//    messages. So exactly MaxDataRows acceptable rows give no message.
// 5. An acceptable row makes one data line in each list, in the order of the rows. The point ID
//    is the POINTID field's first PointIdCharacters characters (Utf8CharactersLength): TXT
//    "ID north east height" with '.', CSV "ID;north;east;height" with the regional decimal
//    separator, each coordinate through FormatCoord3. Nothing is quoted or escaped.
// Line 0 of both lists is then the number of data lines in decimal (AppendDecimal). When the cut
// of step 5 made point IDs equal (MergedIdLines, engine/merged_ids.h, of the lists' IDs and
// whether each was cut), MergedIdsMessage of that number follows the row-cap message. The
// report is ComposeParseReport of the counters and of the first examined row, accepted or not:
// its first 300 bytes (cut even inside a character) and the "[i]='field'" list of its fields
// (shown in its first 1000 bytes, cut at a whole character, and "…" when longer).
//
// Pure: reads only its arguments. The steps are those of LocateTable (engine/locate_table.h),
// the row loop ConvertRows (engine/point_rows.h) and the report (engine/parse_report.h). A large
// table is converted on every core of the machine, in stretches of lines joined in file order
// (PartsFor and ConvertRowsInParts, engine/parse_in_parts.h); the result is always that of one
// pass over the rows.
TParseResult ParseTable(TLineList lines, TClassSelection classes, TRegionalSettings regional);

// ParseTable with the rows after the name row cut into `parts` stretches (ConvertRowsInParts).
// Lists, counters, report, messages and the row cap are exactly those of one pass (parts = 1).
// An error in any stretch (memory running out) is thrown here, after every thread has ended.
TParseResult ParseTableInParts(TLineList lines, TClassSelection classes, TRegionalSettings regional,
                               std::size_t parts);

}  // namespace trevalo
