// The Win32 file view's cursor and sideways scrolling: the keys and clicks that move the cursor,
// the caret that shows it, and the horizontal scroll bar.
#include "ui/win32/file_view_win.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace trevalo::win {

int TWin32FileView::FocusedItem() const {
  const int item = ListView_GetNextItem(list_, -1, LVNI_FOCUSED);
  return IsLine(item) ? item : -1;
}

RECT TWin32FileView::ItemBounds(int item) const {
  RECT bounds{};
  ListView_GetItemRect(list_, item, &bounds, LVIR_BOUNDS);
  return bounds;
}

int TWin32FileView::ViewWidth() const {
  RECT client;
  GetClientRect(list_, &client);
  return client.right;
}

int TWin32FileView::ListPosition() const {
  // Column 0 begins at the items' left edge, which lies left of the view by the position.
  if (lines_.Count() == 0) return 0;
  return -ItemBounds(0).left;
}

TContentX TWin32FileView::SidewaysScroll() const {
  return static_cast<TContentX>(ListPosition()) * step_;
}

std::size_t TWin32FileView::CursorColumn() const {
  const int item = FocusedItem();
  return item < 0 ? 0 : PlaceBefore(item, column_).column;
}

void TWin32FileView::MoveCursorTo(std::size_t column) {
  column_ = column;
  KeepCursorInSight();
  PlaceCaret();
}

void TWin32FileView::KeepCursorInSight() {
  const int item = FocusedItem();
  if (item < 0) return;
  // The current line may not be measured yet: the scroll bar must reach its end now.
  if (lines_.IncludeRow(static_cast<std::size_t>(item))) FitColumn();
  const TContentX left = SidewaysScroll();
  ScrollSideways(FollowCursor(left, CursorColumn(), ViewWidth(), pixels_) - left);
}

void TWin32FileView::ScrollSideways(TContentX pixels) {
  const int position = ListPosition();
  const int end = std::max(ListView_GetColumnWidth(list_, 0) - ViewWidth(), 0);
  // Whole steps, rounded onwards, so that a cursor the view follows comes wholly into sight.
  const TContentX target = SidewaysScroll() + pixels;
  const TContentX steps = pixels >= 0 ? (target + step_ - 1) / step_ : target / step_;
  const int next = static_cast<int>(std::clamp<TContentX>(steps, 0, end));
  if (next != position) {
    ListView_Scroll(list_, next - position, 0);
    if (step_ > 1) InvalidateRect(list_, nullptr, FALSE);
  }
  PlaceCaret();
}

void TWin32FileView::PlaceCaret() {
  if (!caret_) return;
  const int item = FocusedItem();
  if (item < 0) {
    SetCaretPos(-pixels_.width - 8, -textHeight_ - 8);  // out of sight
    return;
  }
  const RECT bounds = ItemBounds(item);
  const TContentX x = ColumnLeft(CursorColumn(), pixels_) - SidewaysScroll();
  const int top = bounds.top + (bounds.bottom - bounds.top - textHeight_) / 2;
  SetCaretPos(static_cast<int>(std::clamp<long long>(x, INT_MIN / 2, INT_MAX / 2)), top);
}

bool TWin32FileView::OnKey(WPARAM key) {
  const bool control = GetKeyState(VK_CONTROL) < 0;
  const bool alongLine =
      key == VK_LEFT || key == VK_RIGHT || ((key == VK_HOME || key == VK_END) && !control);
  if (!alongLine || lines_.Count() == 0) return false;
  int item = FocusedItem();
  if (item < 0) {  // the cursor goes into the first line in sight
    item = std::max(ListView_GetTopIndex(list_), 0);
    ListView_SetItemState(list_, item, LVIS_FOCUSED, LVIS_FOCUSED);
  }
  const std::size_t column = CursorColumn();
  const std::string_view shown = Shown(item);
  switch (key) {
    case VK_LEFT:
      // The character before the cursor is the one that covers the column just before it.
      if (column > 0) MoveCursorTo(PlaceBefore(item, column - 1).column);
      break;
    case VK_RIGHT:
      MoveCursorTo(NextPlace(shown, PlaceBefore(item, column)).column);
      break;
    case VK_HOME:
      MoveCursorTo(0);
      break;
    default:
      MoveCursorTo(PlaceBefore(item, SIZE_MAX).column);
      break;
  }
  return true;
}

bool TWin32FileView::OnSidewaysBar(WORD request) {
  switch (request) {
    case SB_LINELEFT:  // the arrows move a column, as in a text view
    case SB_LINERIGHT:
      ScrollSideways(request == SB_LINELEFT ? -pixels_.width : pixels_.width);
      return true;
    case SB_PAGELEFT:
    case SB_PAGERIGHT:
      ScrollSideways(request == SB_PAGELEFT ? -ViewWidth() : ViewWidth());
      return true;
    case SB_THUMBTRACK:  // the thumb's place is read in full: the message holds only 16 bits
    case SB_THUMBPOSITION: {
      SCROLLINFO bar{};
      bar.cbSize = sizeof bar;
      bar.fMask = SIF_TRACKPOS;
      GetScrollInfo(list_, SB_HORZ, &bar);
      ScrollSideways(static_cast<TContentX>(bar.nTrackPos - ListPosition()) * step_);
      return true;
    }
  }
  return false;
}

void TWin32FileView::OnClick(POINT point) {
  LVHITTESTINFO hit{};
  hit.pt = point;
  const int item = ListView_HitTest(list_, &hit);
  if (item < 0 || item != FocusedItem()) return;
  const TContentX x = point.x + SidewaysScroll() - pixels_.margin;
  const TContentX column = std::max<TContentX>(0, (x + pixels_.width / 2) / pixels_.width);
  MoveCursorTo(PlaceBefore(item, static_cast<std::size_t>(column)).column);
}

void TWin32FileView::OnFocus(bool focused) {
  if (focused && !caret_) {
    UINT width = 1;
    SystemParametersInfoW(SPI_GETCARETWIDTH, 0, &width, 0);
    caret_ = CreateCaret(list_, nullptr, static_cast<int>(std::max<UINT>(width, 1)),
                         std::max(textHeight_, 1)) != FALSE;
    PlaceCaret();
    if (caret_) ShowCaret(list_);
  } else if (!focused && caret_) {
    DestroyCaret();
    caret_ = false;
  }
  // The focused line's frame comes and goes with the focus.
  if (const int item = FocusedItem(); item >= 0) ListView_RedrawItems(list_, item, item);
}

}  // namespace trevalo::win
