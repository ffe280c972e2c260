// Places of one long line remembered as they are found, so that a view that scrolls along a line
// of megabytes never walks it from its start again.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "engine/line_columns.h"

namespace trevalo {

// The line's place at every MarkColumns-th column (engine/line_columns.h), found once, the first
// time a column at or beyond it is asked for; the place of any column is then found by a walk of
// at most MarkColumns columns. The line must outlive the object.
class TLinePlaces {
 public:
  static constexpr std::size_t MarkColumns = 4096;

  explicit TLinePlaces(std::string_view line) : line_(line) {}

  // As PlaceOfColumn(line, column).
  TLinePlace PlaceOfColumn(std::size_t column);
  // As LineColumns(line).
  std::size_t Columns() { return PlaceOfColumn(static_cast<std::size_t>(-1)).column; }

 private:
  std::string_view line_;
  // marks_[i] is PlaceOfColumn(line_, i * MarkColumns); the last one may be the line's end.
  std::vector<TLinePlace> marks_{TLinePlace{}};
};

}  // namespace trevalo
