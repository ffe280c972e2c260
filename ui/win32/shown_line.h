// Which part of a loaded line the file view shows. The line itself is never changed: copying
// takes it whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/loaded_lines.h"

namespace trevalo::win {

// The most bytes of a line that the file view shows and scrolls through; the rest only reaches
// the clipboard. High enough for any real table row, low enough that a file without line breaks
// stays quick to measure.
inline constexpr std::size_t MaxShownBytes = std::size_t{16} << 20;

// The line's first MaxShownBytes bytes, cut before a character that would not fit
// (Utf8CutPoint), so a line of stray bytes is cut where it reaches the limit.
std::string_view ShownPart(std::string_view line);

// The most columns (engine/line_columns.h) of any line's shown part; 0 without lines.
std::size_t WidestShownColumns(const TLoadedLines& lines);

}  // namespace trevalo::win
