// The file view of the Win32 window (Memo1): the design's owner-data list view of the loaded
// lines, taken over so that every line can be read to the last byte it shows:
// - the view draws each line itself, only its columns in sight, in the fixed-pitch font with
//   every character in a column of its own; tabs stop at multiples of 8 columns from the line's
//   start (engine/line_columns.h, as in the Qt view);
// - its one column is as wide as the widest line, so the list view shows a horizontal scroll bar
//   while some line is wider than the view; the lines of a large file are measured while the
//   window is idle, after it is shown, and the current line at once. Where a line is wider than
//   the list view's positions can count in pixels, its one column is as wide as the view and a
//   step for every column it may scroll (file_view_scroll.h), so every line's end is in reach;
// - a cursor (the system caret, while the view has the focus) stands in a column of the focused
//   line: Left and Right move it by one character, Home and End to the line's start and end
//   (Ctrl+Home and Ctrl+End go to the first and last line), a click puts it under the mouse, and
//   Up and Down keep its column where the line is long enough; the view scrolls sideways to keep
//   it in sight;
// - Shift with the wheel, and a horizontal wheel, scroll sideways; the scroll bar's arrows move
//   by a column, its empty part by a view's width;
// - Ctrl+A selects every line; Ctrl+C copies the selected lines whole, in file order, joined by
//   CR LF.
#pragma once

#include <windows.h>

#include <commctrl.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "engine/line_columns.h"
#include "engine/loaded_lines.h"
#include "ui/file_view_lines.h"
#include "ui/win32/file_view_scroll.h"
#include "workflow/dialogs.h"

namespace trevalo::win {

class TWin32FileView {
 public:
  // Takes over the list view `list` until the view or the list goes. An error while copying is
  // shown through `errors`.
  TWin32FileView(HWND list, TDialogs& errors);
  ~TWin32FileView();
  TWin32FileView(const TWin32FileView&) = delete;
  TWin32FileView& operator=(const TWin32FileView&) = delete;

  // Shows these lines (none for a null pointer) from their start, the cursor in column 0, and
  // keeps them alive while it shows them.
  void SetLines(std::shared_ptr<const TLoadedLines> lines);
  // The font the list was given (WM_SETFONT), and the margin left of column 0 in pixels.
  void SetFont(HFONT font, int margin);
  // The width the one column fills at least: the list's inside beside its vertical scroll bar.
  void SetViewWidth(int width);
  // A notification of the list to its parent (WM_NOTIFY); what the parent returns.
  LRESULT OnNotify(const NMHDR& header);

  // The selected lines as Ctrl+C puts them on the clipboard.
  std::wstring SelectedText() const;
  // The cursor's column in the focused line (0 without one), and its pixels of the content.
  std::size_t CursorColumn() const;
  TColumnPixels Pixels() const { return pixels_; }
  // How far the view is scrolled sideways: the content's pixel at its left edge.
  TContentX SidewaysScroll() const;
  // How many of the content's pixels a step of the list view's sideways position stands for.
  int SidewaysStep() const { return step_; }

 private:
  static LRESULT CALLBACK ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                   UINT_PTR id, DWORD_PTR self);
  LRESULT HandleListRedrawingMoves(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT HandleList(UINT message, WPARAM wParam, LPARAM lParam);

  bool OnKey(WPARAM key);
  // A request of the horizontal scroll bar (WM_HSCROLL); false for those the list handles.
  bool OnSidewaysBar(WORD request);
  void OnClick(POINT point);
  void OnFocus(bool focused);
  LRESULT OnCustomDraw(NMLVCUSTOMDRAW& draw);
  void DrawLine(HDC context, int item);
  void FillItemText(LVITEMW& item);
  void MeasureStep();
  void SelectAllLines();
  void CopySelectedLines();

  // The item's shown line, and the place before `column` in it (ui/file_view_lines.h).
  std::string_view Shown(int item) const { return lines_.Shown(static_cast<std::size_t>(item)); }
  TLinePlace PlaceBefore(int item, std::size_t column) const {
    return lines_.PlaceOfColumn(static_cast<std::size_t>(item), column);
  }
  // Whether `item` is one of the lines.
  bool IsLine(int item) const {
    return item >= 0 && static_cast<std::size_t>(item) < lines_.Count();
  }
  int FocusedItem() const;
  RECT ItemBounds(int item) const;
  int ViewWidth() const;
  void MoveCursorTo(std::size_t column);
  void KeepCursorInSight();
  // The list view's own sideways position, in its steps.
  int ListPosition() const;
  void ScrollSideways(TContentX pixels);
  void PlaceCaret();
  void FitColumn();

  HWND list_;
  TDialogs& errors_;
  TFileViewLines lines_;
  HFONT font_ = nullptr;
  TColumnPixels pixels_{1, 0};
  int step_ = 1;
  int textHeight_ = 0;
  int viewWidth_ = 0;
  std::size_t column_ = 0;  // where the cursor was put; shown at the end of a shorter line
  int wheelRest_ = 0;
  bool caret_ = false;
  bool handling_ = false;  // a message of the list is being handled
};

}  // namespace trevalo::win
