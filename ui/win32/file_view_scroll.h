// Sideways scrolling of the file view, in pixels of its content: column c of every line begins
// at margin + c * width, and the view shows the content from its scroll position on. The
// columns themselves are engine/line_columns.h's; this is only where they stand in pixels.
#pragma once

#include <climits>
#include <cstddef>

namespace trevalo::win {

struct TColumnPixels {
  int width;   // of one column, the fixed-pitch font's advance; at least 1
  int margin;  // left of column 0
};

// The widest content: pixel positions stay far inside int, though a line of tabs could reach
// past it; its columns beyond are out of reach.
inline constexpr int MaxContentWidth = INT_MAX / 4;

// The left edge of `column` in the content, at most MaxContentWidth.
int ColumnLeft(std::size_t column, TColumnPixels pixels);

// The width of content whose widest line has `columns` columns: the margin on both sides and
// one pixel for the cursor after the last column; at most MaxContentWidth.
int ContentWidth(std::size_t columns, TColumnPixels pixels);

// The columns [first, last) that a view `viewWidth` pixels wide, scrolled to `scroll`, must
// draw: every column that meets its pixels, in part or whole.
struct TColumnSpan {
  std::size_t first;
  std::size_t last;
};
TColumnSpan ColumnsInSight(int scroll, int viewWidth, TColumnPixels pixels);

// The scroll position that keeps a cursor before `column` in sight: `scroll` itself while it is;
// else moved just far enough that it is, with four more columns in sight beyond it (at most a
// quarter of the view ahead), as a text editor does. Never below 0; the caller keeps it below
// the end.
int FollowCursor(int scroll, std::size_t column, int viewWidth, TColumnPixels pixels);

// The pixels to scroll sideways for a wheel's `delta` (WHEEL_DELTA a notch; a positive one
// scrolls towards the lines' ends), `columnsPerNotch` columns a notch. What is less than a column
// stays in `rest` for the next turn, so a wheel of fine steps scrolls as far as whole notches.
int WheelPixels(int delta, int columnsPerNotch, TColumnPixels pixels, int& rest);

}  // namespace trevalo::win
