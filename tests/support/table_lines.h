// Tables given as lines, parsed as a loaded file's lines are, for the tests of the parse.
#pragma once

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/parse_table.h"

namespace trevalo::testing_support {

using Lines = std::vector<std::string>;

// MeasOnly is what Parse takes when a test names no selection.
inline constexpr TClassSelection MeasOnly{.meas = true, .fix = false};
inline constexpr TClassSelection FixOnly{.meas = false, .fix = true};
inline constexpr TClassSelection Both{.meas = true, .fix = true};

inline TParseResult Parse(const Lines& lines, TClassSelection classes = MeasOnly,
                          TRegionalSettings regional = {}) {
  // The views point into the strings of `lines` without copying them; a braced list passed
  // straight to Parse lives only until the end of the caller's full expression.
  const std::vector<std::string_view> views(lines.begin(), lines.end());
  return ParseTable(views, classes, regional);
}

// The report's line of the rejected rows' counters.
inline std::string Rejections(int noId, int fix, int meas, int empty, int shortRows,
                              int nonNumeric) {
  // All six counts are ints, so swapped arguments still compile. Rejections(1, 2, 3, 0, 0, 0)
  // reports 1 row without PointID, 2 FIX and 3 MEAS.
  std::ostringstream text;
  text << "Отбраковано: без PointID — " << noId << ", пропущено FIX (не выбран) — " << fix
       << ", пропущено MEAS (не выбран) — " << meas << ", пустые поля — " << empty
       << ", короткие строки — " << shortRows << ", нечисловые значения — " << nonNumeric << ".";
  return text.str();
}

inline const std::string NameRow = "PointID,East,North,Elevation,Class";

// One row is MEAS and one FIX, so the selections above can be told apart. The column names stand
// inside POINTS(...), unlike in NameRow.
inline const Lines SixLines = {"HEADER",
                               "DATABASE",
                               "POINTS(PointNo, PointID, East, North, Elevation, Code, CLASS)",
                               "1, A1, 1000.5, 2000.25, 100.125, X, MEAS;",
                               "2, F1, 1500, 2500, 150, X, FIX;",
                               "THEMINFO"};

}  // namespace trevalo::testing_support
