// Locating the point table in loaded lines and converting its rows into the TXT and CSV lists.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/regional.h"

namespace trevalo {

// The largest number of data lines one parse produces.
inline constexpr int MaxDataRows = 10000;

// Which point classes go into the lists (the two check boxes of the window).
struct TClassSelection {
  bool meas = true;
  bool fix = false;
};

struct TParseResult {
  // After a completed pass: line 0 is the count line n, lines 1..n the data lines. Both empty
  // when the table could not be located.
  std::vector<std::string> txtLines;
  std::vector<std::string> csvLines;
  // The report: lines separated by CR LF, no break after the last; or a location failure text.
  std::string report;
  // Messages the caller shows, in order: a location failure message or the row-cap message.
  std::vector<std::string> messages;
};

// Finds the DATABASE row and the column-name row, maps POINTID, EAST, NORTH, ELEVATION and
// CLASS to fields of the name row, and converts the rows after it up to a THEMINFO line:
// at most MaxDataRows data lines, "ID north east height" with '.' in TXT and
// "ID;north;east;height" with the regional decimal separator in CSV, three decimals each.
// Pure: reads only its arguments. A large table is converted on every core of the machine, in
// stretches of lines joined in file order (ParseTableInParts); the result is always that of one
// pass over the rows.
TParseResult ParseTable(TLineList lines, TClassSelection classes, TRegionalSettings regional);

// ParseTable with the rows after the name row cut into `parts` stretches of about equal numbers
// of lines (fewer when there are fewer rows), each converted on a thread of its own. Lists,
// counters, report, messages and the row cap are exactly those of one pass (parts = 1): a
// stretch's rows count only when no THEMINFO line or capped row comes before them. An error
// in any stretch (memory running out) is thrown here, after every thread has ended.
TParseResult ParseTableInParts(TLineList lines, TClassSelection classes, TRegionalSettings regional,
                               std::size_t parts);

}  // namespace trevalo
