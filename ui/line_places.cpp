/*
 * Extends the marks only as far as the asked column needs.
 */
#include "ui/line_places.h"

#include <algorithm>

namespace trevalo {

TLinePlace TLinePlaces::PlaceOfColumn(std::size_t column) {
  const std::size_t mark = column / MarkColumns;
  // Column 10000 needs mark 2 (column 8192), leaving 1808 columns to walk.
  while (marks_.size() <= mark && marks_.back().byte < line_.size()) {
    marks_.push_back(trevalo::PlaceOfColumn(line_, marks_.size() * MarkColumns, marks_.back()));
  }
  return trevalo::PlaceOfColumn(line_, column, marks_[std::min(mark, marks_.size() - 1)]);
}

}  // namespace trevalo
