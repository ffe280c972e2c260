#include "ui/win32/file_view_scroll.h"

#include <algorithm>

namespace trevalo::win {

namespace {

constexpr int WheelDelta = 120;  // WHEEL_DELTA
constexpr std::size_t CursorContext = 4;

}  // namespace

TContentX ColumnLeft(std::size_t column, TColumnPixels pixels) {
  // Lines are cut at 16 MiB, so no column comes near the end of 64 bits.
  return pixels.margin + static_cast<TContentX>(column) * pixels.width;
}

TContentX ContentWidth(std::size_t columns, TColumnPixels pixels) {
  return ColumnLeft(columns, pixels) + 1 + pixels.margin;
}

TListSideways ListSideways(std::size_t columns, TColumnPixels pixels, int leastWidth,
                           int viewWidth) {
  const TContentX content = ContentWidth(columns, pixels);
  if (content <= MaxPixelCountedWidth) {
    return {static_cast<int>(std::max<TContentX>(content, leastWidth)), 1};
  }
  // Steps of a column: the last one shows the content's end at the view's right edge.
  const TContentX steps = (content - viewWidth + pixels.width - 1) / pixels.width;
  return {static_cast<int>(std::min<TContentX>(viewWidth + steps, INT_MAX)), pixels.width};
}

TColumnSpan ColumnsInSight(TContentX viewLeft, int viewWidth, TColumnPixels pixels) {
  const TContentX left = viewLeft - pixels.margin;
  const TContentX right = left + std::max(viewWidth, 0);
  const TContentX first = std::max<TContentX>(left, 0) / pixels.width;
  const TContentX last = right <= 0 ? 0 : (right + pixels.width - 1) / pixels.width;
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, last))};
}

TContentX FollowCursor(TContentX viewLeft, std::size_t column, int viewWidth,
                       TColumnPixels pixels) {
  const TContentX cursor = ColumnLeft(column, pixels);
  const TContentX context =
      std::min<TContentX>(static_cast<TContentX>(CursorContext) * pixels.width, viewWidth / 4);
  TContentX next = viewLeft;
  if (cursor - viewLeft < pixels.margin) {
    next = cursor - pixels.margin - static_cast<TContentX>(CursorContext) * pixels.width;
  } else if (cursor + 1 - viewLeft > viewWidth) {
    next = cursor + 1 - viewWidth + context;
  }
  return std::max<TContentX>(next, 0);
}

TContentX WheelPixels(int delta, int columnsPerNotch, TColumnPixels pixels, int& rest) {
  // `rest` counts in units of a notch's WheelDelta-th part of a column, so no turn is lost to
  // rounding.
  const TContentX units =
      static_cast<TContentX>(rest) + static_cast<TContentX>(delta) * std::max(columnsPerNotch, 1);
  const TContentX columns = units / WheelDelta;
  rest = static_cast<int>(units - columns * WheelDelta);
  return columns * pixels.width;
}

}  // namespace trevalo::win
