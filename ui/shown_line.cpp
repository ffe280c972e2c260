#include "ui/shown_line.h"

#include <algorithm>

#include "engine/line_columns.h"
#include "engine/utf8.h"

namespace trevalo {

std::string_view ShownPart(std::string_view line) {
  return line.substr(0, Utf8CutPoint(line, MaxShownBytes));
}

void TWidestLine::Reset(const TLoadedLines* lines) {
  lines_ = lines;
  measured_ = 0;
  widest_ = 0;
  Step();
}

bool TWidestLine::Step() {
  const std::size_t before = widest_;
  for (std::size_t bytes = 0; Measuring() && bytes < StepBytes; ++measured_) {
    const std::string_view shown = ShownPart((*lines_)[measured_]);
    // No byte takes more than TabColumns columns (a tab), so a line this short is not wider.
    if (shown.size() * TabColumns > widest_) widest_ = std::max(widest_, LineColumns(shown));
    bytes += shown.size() + 1;
  }
  return widest_ > before;
}

bool TWidestLine::Include(std::size_t columns) {
  if (columns <= widest_) return false;
  widest_ = columns;
  return true;
}

}  // namespace trevalo
