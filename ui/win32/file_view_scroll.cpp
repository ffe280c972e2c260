#include "ui/win32/file_view_scroll.h"

#include <algorithm>

namespace trevalo::win {

namespace {

constexpr int WheelDelta = 120;  // WHEEL_DELTA
constexpr std::size_t CursorContext = 4;

}  // namespace

int ColumnLeft(std::size_t column, TColumnPixels pixels) {
  const std::size_t room = static_cast<std::size_t>(MaxContentWidth - pixels.margin);
  const std::size_t width = static_cast<std::size_t>(pixels.width);
  if (column > room / width) return MaxContentWidth;
  return pixels.margin + static_cast<int>(column * width);
}

int ContentWidth(std::size_t columns, TColumnPixels pixels) {
  const int left = ColumnLeft(columns, pixels);
  return left >= MaxContentWidth - pixels.margin - 1 ? MaxContentWidth : left + 1 + pixels.margin;
}

TColumnSpan ColumnsInSight(int scroll, int viewWidth, TColumnPixels pixels) {
  const long long left = static_cast<long long>(scroll) - pixels.margin;
  const long long right = left + std::max(viewWidth, 0);
  const long long first = std::max(left, 0LL) / pixels.width;
  const long long last = right <= 0 ? 0 : (right + pixels.width - 1) / pixels.width;
  return {static_cast<std::size_t>(first), static_cast<std::size_t>(std::max(first, last))};
}

int FollowCursor(int scroll, std::size_t column, int viewWidth, TColumnPixels pixels) {
  const long long cursor = ColumnLeft(column, pixels);
  const long long context =
      std::min<long long>(static_cast<long long>(CursorContext) * pixels.width, viewWidth / 4);
  long long next = scroll;
  if (cursor - scroll < pixels.margin) {
    next = cursor - pixels.margin - static_cast<long long>(CursorContext) * pixels.width;
  } else if (cursor + 1 - scroll > viewWidth) {
    next = cursor + 1 - viewWidth + context;
  }
  return static_cast<int>(std::clamp<long long>(next, 0, MaxContentWidth));
}

int WheelPixels(int delta, int columnsPerNotch, TColumnPixels pixels, int& rest) {
  // `rest` counts in units of a notch's WheelDelta-th part of a column, so no turn is lost to
  // rounding.
  const long long units =
      static_cast<long long>(rest) + static_cast<long long>(delta) * std::max(columnsPerNotch, 1);
  const long long columns = units / WheelDelta;
  rest = static_cast<int>(units - columns * WheelDelta);
  return static_cast<int>(
      std::clamp<long long>(columns * pixels.width, -MaxContentWidth, MaxContentWidth));
}

}  // namespace trevalo::win
