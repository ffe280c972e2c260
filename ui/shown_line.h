// Which part of a loaded line the file views show, and how wide the widest of them is. The line
// itself is never changed: copying takes it whole.
#pragma once

#include <cstddef>
#include <string_view>

#include "engine/loaded_lines.h"

namespace trevalo {

// The most bytes of a line that the file view shows and scrolls through; the rest only reaches
// the clipboard. High enough for any real table row, low enough that a file without line breaks
// stays quick to measure.
inline constexpr std::size_t MaxShownBytes = std::size_t{16} << 20;

// The line's first MaxShownBytes bytes, cut before a character that would not fit
// (Utf8CutPoint), so a line of stray bytes is cut where it reaches the limit.
std::string_view ShownPart(std::string_view line);

// The most columns (engine/line_columns.h) of a file's shown lines, measured a step at a time, so
// that a large file is shown before all of its lines are measured.
class TWidestLine {
 public:
  // How many bytes of lines one step measures at most (a few milliseconds); a file of at most
  // this many is measured whole when it is set.
  static constexpr std::size_t StepBytes = std::size_t{4} << 20;

  // Starts over with these lines (none for null), which must outlive the measuring, and
  // measures the first step.
  void Reset(const TLoadedLines* lines);
  // The most columns of the lines measured so far, and of every line passed to Include.
  std::size_t Columns() const { return widest_; }
  // True while some line is not measured yet.
  bool Measuring() const { return lines_ && measured_ < lines_->size(); }
  // Measures the next lines, about StepBytes of them (at least one); true when the widest grew.
  bool Step();
  // Counts a line of this many columns now, measured or not; true when the widest grew.
  bool Include(std::size_t columns);

 private:
  const TLoadedLines* lines_ = nullptr;
  std::size_t measured_ = 0;  // lines [0, measured_) are counted
  std::size_t widest_ = 0;
};

}  // namespace trevalo
