// The rows of the point table made into data lines: the row loop of ParseTable
// (engine/parse_table.h, steps 1 to 5 of the rows), over any stretch of the lines.
#pragma once

#include <atomic>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "engine/loaded_lines.h"
#include "engine/locate_table.h"
#include "engine/parse_report.h"
#include "engine/point_list_rules.h"
#include "engine/regional.h"

namespace trevalo {

// The point ID of a data line: its first `length` bytes, and whether the cut to
// PointIdCharacters characters shortened the row's POINTID field.
struct TIdOfLine {
  std::size_t length = 0;
  bool cut = false;
};

// What the row loop gave for a stretch of rows.
struct TRowsResult {
  TRowCounts counts;
  std::vector<std::string> txtLines;  // data lines only, no count line
  std::vector<std::string> csvLines;
  std::vector<TIdOfLine> ids;                // of the data lines, in their order
  std::optional<std::size_t> firstExamined;  // line index of the first examined row
  bool endedAtThemInfo = false;
  bool capReached = false;  // a row was acceptable beyond the room
};

// The line before which every stretch may stop: the first THEMINFO line or the row that met the
// cap, as far as any stretch has found one yet. Rows at or after it can no longer count. Shared
// by the threads that convert the stretches of one table.
class TStopLine {
 public:
  explicit TStopLine(std::size_t end) : line_(end) {}
  std::size_t get() const { return line_.load(std::memory_order_relaxed); }
  void LowerTo(std::size_t line) {
    std::size_t now = get();
    while (line < now && !line_.compare_exchange_weak(now, line, std::memory_order_relaxed)) {
    }
  }

 private:
  std::atomic<std::size_t> line_;
};

// The row loop over lines [first, last) of a table that starts at `table`: accepts at most
// `room` rows and stops at a THEMINFO line or at an acceptable row beyond `room`, exactly as one
// pass over the whole table would from `first` on. With a `stop` line it lowers that line where
// it stops, and gives up early, with a result that must not be used, once the line falls inside
// the stretch.
TRowsResult ConvertRows(const TLineList& lines, std::size_t first, std::size_t last,
                        const TTableStart& table, TClassSelection classes,
                        TRegionalSettings regional, std::size_t room, TStopLine* stop = nullptr);

}  // namespace trevalo
