// Sideways scrolling of the file view, in pixels of its content: column c of every line begins
// at margin + c * width, and the view shows the content from its left edge on. The columns
// themselves are engine/line_columns.h's; this is only where they stand in pixels, counted in
// 64 bits, since a 16 MiB line of tabs has 128 Mi columns, more pixels than an int holds.
#pragma once

#include <climits>
#include <cstddef>

namespace trevalo::win {

struct TColumnPixels {
  int width;   // of one column, the fixed-pitch font's advance; at least 1
  int margin;  // left of column 0
};

// A place in the content, in pixels from its left edge.
using TContentX = long long;

// The left edge of `column` in the content.
TContentX ColumnLeft(std::size_t column, TColumnPixels pixels);

// The width of content whose widest line has `columns` columns: the margin on both sides and
// one pixel for the cursor after the last column.
TContentX ContentWidth(std::size_t columns, TColumnPixels pixels);

// The widest content whose pixels the list view's own positions (int) count one by one, with
// room to spare; wider content is counted a column at a time.
inline constexpr int MaxPixelCountedWidth = INT_MAX / 4;

// What the list view, which knows only its one column's width and its own sideways position in
// ints, is told of content `columns` wide: that width, at least `leastWidth`, and how many of the
// content's pixels one step of its position stands for. A step is a pixel while the content is
// at most MaxPixelCountedWidth wide; else a column, so that the end of every line stays in
// reach: the width is then the view's, `viewWidth` now, and one step for each column the view
// may scroll, the last showing the content's end at the view's right edge.
struct TListSideways {
  int width;
  int step;
};
TListSideways ListSideways(std::size_t columns, TColumnPixels pixels, int leastWidth,
                           int viewWidth);

// The columns [first, last) that a view `viewWidth` pixels wide, with its left edge at
// `viewLeft`, must draw: every column that meets its pixels, in part or whole.
struct TColumnSpan {
  std::size_t first;
  std::size_t last;
};
TColumnSpan ColumnsInSight(TContentX viewLeft, int viewWidth, TColumnPixels pixels);

// The view's left edge that keeps a cursor before `column` in sight: `viewLeft` itself while it
// is; else moved just far enough that it is, with four more columns in sight beyond it (at most
// a quarter of the view ahead), as a text editor does. Never below 0; the caller keeps it below
// the end.
TContentX FollowCursor(TContentX viewLeft, std::size_t column, int viewWidth, TColumnPixels pixels);

// The pixels to scroll sideways for a wheel's `delta` (WHEEL_DELTA a notch; a positive one
// scrolls towards the lines' ends), `columnsPerNotch` columns a notch. What is less than a column
// stays in `rest` for the next turn, so a wheel of fine steps scrolls as far as whole notches.
TContentX WheelPixels(int delta, int columnsPerNotch, TColumnPixels pixels, int& rest);

}  // namespace trevalo::win
