#include "ui/win32/shown_line.h"

#include <algorithm>

#include "engine/line_columns.h"
#include "engine/utf8.h"

namespace trevalo::win {

std::string_view ShownPart(std::string_view line) {
  return line.substr(0, Utf8CutPoint(line, MaxShownBytes));
}

std::size_t WidestShownColumns(const TLoadedLines& lines) {
  std::size_t widest = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view shown = ShownPart(lines[i]);
    // Without a tab a line has no more columns than bytes: most lines need no walk.
    if (shown.size() <= widest && shown.find('\t') == std::string_view::npos) continue;
    widest = std::max(widest, LineColumns(shown));
  }
  return widest;
}

}  // namespace trevalo::win
