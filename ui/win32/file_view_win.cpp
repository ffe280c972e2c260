#include "ui/win32/file_view_win.h"

#include <windowsx.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"
#include "workflow/guarded_call.h"

namespace trevalo::win {

namespace {

constexpr UINT_PTR SubclassId = 1;
// The timer that measures a large file's lines; the list view's own timers have small ids.
constexpr UINT_PTR MeasureTimer = 0x7477;

// Puts `text` on the clipboard as Unicode text.
void PutOnClipboard(HWND owner, const std::wstring& text) {
  const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (!memory) throw std::runtime_error(SystemErrorText(GetLastError()));
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(owner)) {
    const DWORD error = GetLastError();
    GlobalFree(memory);
    throw std::runtime_error(SystemErrorText(error));
  }
  EmptyClipboard();
  if (!SetClipboardData(CF_UNICODETEXT, memory)) {
    const DWORD error = GetLastError();
    GlobalFree(memory);
    CloseClipboard();
    throw std::runtime_error(SystemErrorText(error));
  }
  CloseClipboard();
}

bool IsHighSurrogate(wchar_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

// The advance of each UTF-16 unit when every character takes one column: the second unit of a
// surrogate pair takes none.
std::vector<INT> ColumnAdvances(const std::wstring& text, int columnWidth) {
  std::vector<INT> advances(text.size(), columnWidth);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (IsHighSurrogate(text[i])) advances[++i] = 0;
  }
  return advances;
}

int ColumnsPerWheelNotch() {
  UINT columns = 3;  // the system's default
  SystemParametersInfoW(SPI_GETWHEELSCROLLCHARS, 0, &columns, 0);
  return static_cast<int>(std::min<UINT>(std::max<UINT>(columns, 1), 1000));
}

}  // namespace

TWin32FileView::TWin32FileView(HWND list, TDialogs& errors) : list_(list), errors_(errors) {
  if (!SetWindowSubclass(list_, &TWin32FileView::ListProc, SubclassId,
                         reinterpret_cast<DWORD_PTR>(this))) {
    throw std::runtime_error("Unable to take over the file view");
  }
}

TWin32FileView::~TWin32FileView() {
  if (list_) RemoveWindowSubclass(list_, &TWin32FileView::ListProc, SubclassId);
}

// --- What the window sets -------------------------------------------------------------------

void TWin32FileView::SetLines(std::shared_ptr<const TLoadedLines> lines) {
  // No line is left selected or focused: an empty list keeps neither. Cleared line by line
  // (LVM_SETITEMSTATE for all) it would take seconds for the millions of a large file.
  ListView_SetItemCountEx(list_, 0, 0);
  ListView_SetSelectionMark(list_, -1);
  lines_.SetLines(std::move(lines));
  column_ = 0;
  const int count = static_cast<int>(std::min<std::size_t>(lines_.Count(), INT_MAX));
  ListView_SetItemCountEx(list_, count, 0);
  FitColumn();
  if (count > 0) {
    ListView_EnsureVisible(list_, 0, FALSE);
    ScrollSideways(-SidewaysScroll());
  }
  InvalidateRect(list_, nullptr, TRUE);
  PlaceCaret();
  // The rest of a large file is measured a step at a time while the window has nothing else to
  // do: timer messages come after input and painting.
  if (lines_.MeasuringWidest()) {
    SetTimer(list_, MeasureTimer, USER_TIMER_MINIMUM, nullptr);
  } else {
    KillTimer(list_, MeasureTimer);
  }
}

void TWin32FileView::MeasureStep() {
  if (lines_.MeasureWidest()) FitColumn();
  if (!lines_.MeasuringWidest()) KillTimer(list_, MeasureTimer);
}

void TWin32FileView::SetFont(HFONT font, int margin) {
  font_ = font;
  HDC context = GetDC(list_);
  const HGDIOBJ previous = SelectObject(context, font_);
  SIZE digit{};
  GetTextExtentPoint32W(context, L"0", 1, &digit);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(list_, context);
  pixels_ = {std::max<int>(digit.cx, 1), margin};
  textHeight_ = metrics.tmHeight;
  FitColumn();
  if (caret_) {  // a caret of the new height
    OnFocus(false);
    OnFocus(true);
  }
}

void TWin32FileView::SetViewWidth(int width) {
  viewWidth_ = std::max(width, 0);
  FitColumn();
}

void TWin32FileView::FitColumn() {
  // LVM_SETCOLUMNWIDTH takes only 16 bits of width; a column of a long line is far wider.
  const TContentX left = SidewaysScroll();
  const TListSideways sideways =
      ListSideways(lines_.WidestColumns(), pixels_, viewWidth_, ViewWidth());
  LVCOLUMNW column{};
  column.mask = LVCF_WIDTH;
  column.cx = sideways.width;
  ListView_SetColumn(list_, 0, &column);
  if (sideways.step != step_) {
    // The same place in sight, counted in the new steps.
    step_ = sideways.step;
    ScrollSideways(left - SidewaysScroll());
    InvalidateRect(list_, nullptr, TRUE);
  }
}

// --- The list's own messages ----------------------------------------------------------------

LRESULT CALLBACK TWin32FileView::ListProc(HWND list, UINT message, WPARAM wParam, LPARAM lParam,
                                          UINT_PTR, DWORD_PTR self) {
  auto* view = reinterpret_cast<TWin32FileView*>(self);
  if (message == WM_NCDESTROY) {
    RemoveWindowSubclass(list, &TWin32FileView::ListProc, SubclassId);
    view->list_ = nullptr;
    return DefSubclassProc(list, message, wParam, lParam);
  }
  // No exception may pass through the system's code that called us.
  LRESULT result = 0;
  RunGuarded(view->errors_,
             [&] { result = view->HandleListRedrawingMoves(message, wParam, lParam); });
  return result;
}

LRESULT TWin32FileView::HandleListRedrawingMoves(UINT message, WPARAM wParam, LPARAM lParam) {
  // Counted a column a step, the list view moves its pixels by steps, not by the columns'
  // widths: whatever moved it sideways draws the lines anew. Only the outermost message is
  // watched, as asking the list where it stands is a message too.
  if (step_ == 1 || handling_) return HandleList(message, wParam, lParam);
  handling_ = true;
  struct TDone {
    bool& handling;
    ~TDone() { handling = false; }
  } done{handling_};
  const int position = ListPosition();
  const LRESULT result = HandleList(message, wParam, lParam);
  if (list_ && ListPosition() != position) InvalidateRect(list_, nullptr, FALSE);
  return result;
}

LRESULT TWin32FileView::HandleList(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_KEYDOWN:
      if (OnKey(wParam)) return 0;
      break;
    case WM_LBUTTONDOWN: {
      const LRESULT result = DefSubclassProc(list_, message, wParam, lParam);
      OnClick({GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)});
      return result;
    }
    case WM_MOUSEWHEEL:
      if (!(GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT)) break;
      // Shift turns the wheel sideways: away from the user goes towards the lines' starts.
      ScrollSideways(WheelPixels(-GET_WHEEL_DELTA_WPARAM(wParam), ColumnsPerWheelNotch(), pixels_,
                                 wheelRest_));
      return 0;
    case WM_MOUSEHWHEEL:
      ScrollSideways(
          WheelPixels(GET_WHEEL_DELTA_WPARAM(wParam), ColumnsPerWheelNotch(), pixels_, wheelRest_));
      return 0;
    case WM_HSCROLL:
      if (OnSidewaysBar(LOWORD(wParam))) return 0;
      break;
    case WM_TIMER:
      if (wParam != MeasureTimer) break;
      MeasureStep();
      return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
      const LRESULT result = DefSubclassProc(list_, message, wParam, lParam);
      OnFocus(message == WM_SETFOCUS);
      return result;
    }
    case WM_SIZE: {
      // Counted a column a step, the end depends on the view's width: a scroll bar that comes
      // or goes changes it.
      const LRESULT result = DefSubclassProc(list_, message, wParam, lParam);
      if (step_ > 1) FitColumn();
      return result;
    }
    case WM_PAINT:
    case WM_VSCROLL: {
      // Whatever moved the lines moves the caret with them.
      const LRESULT result = DefSubclassProc(list_, message, wParam, lParam);
      PlaceCaret();
      return result;
    }
  }
  const LRESULT result = DefSubclassProc(list_, message, wParam, lParam);
  if (message == WM_HSCROLL || message == WM_MOUSEWHEEL) PlaceCaret();
  return result;
}

// --- Notifications to the parent -------------------------------------------------------------

LRESULT TWin32FileView::OnNotify(const NMHDR& header) {
  NMHDR& notification = const_cast<NMHDR&>(header);
  switch (header.code) {
    case NM_CUSTOMDRAW:
      return OnCustomDraw(reinterpret_cast<NMLVCUSTOMDRAW&>(notification));
    case LVN_GETDISPINFOW:
      FillItemText(reinterpret_cast<NMLVDISPINFOW&>(notification).item);
      return 0;
    case LVN_ITEMCHANGED: {
      const auto& change = reinterpret_cast<const NMLISTVIEW&>(header);
      const bool newFocus = (change.uChanged & LVIF_STATE) && (change.uNewState & LVIS_FOCUSED) &&
                            !(change.uOldState & LVIS_FOCUSED);
      if (newFocus) KeepCursorInSight();
      return 0;
    }
    case LVN_KEYDOWN: {
      const auto& key = reinterpret_cast<const NMLVKEYDOWN&>(header);
      if (key.wVKey == 'C' && GetKeyState(VK_CONTROL) < 0) CopySelectedLines();
      if (key.wVKey == 'A' && GetKeyState(VK_CONTROL) < 0) SelectAllLines();
      return 0;
    }
    case LVN_ODFINDITEMW:  // no search by typed letters
      return -1;
  }
  return 0;
}

LRESULT TWin32FileView::OnCustomDraw(NMLVCUSTOMDRAW& draw) {
  switch (draw.nmcd.dwDrawStage) {
    case CDDS_PREPAINT:
      return CDRF_NOTIFYITEMDRAW;
    case CDDS_ITEMPREPAINT:
      DrawLine(draw.nmcd.hdc, static_cast<int>(draw.nmcd.dwItemSpec));
      return CDRF_SKIPDEFAULT;
  }
  return CDRF_DODEFAULT;
}

void TWin32FileView::DrawLine(HDC context, int item) {
  if (!IsLine(item)) return;
  const RECT bounds = ItemBounds(item);
  // The part in sight: a row of a long line is millions of pixels wide.
  RECT seen = bounds;
  seen.left = std::max<LONG>(seen.left, 0);
  seen.right = std::min<LONG>(seen.right, ViewWidth());
  const bool selected = ListView_GetItemState(list_, item, LVIS_SELECTED) & LVIS_SELECTED;
  // The selection looks the same with and without the focus, as in the Qt view.
  FillRect(context, &seen, GetSysColorBrush(selected ? COLOR_HIGHLIGHT : COLOR_WINDOW));

  const TContentX viewLeft = SidewaysScroll();
  const TColumnSpan span = ColumnsInSight(viewLeft, ViewWidth(), pixels_);
  const std::wstring text =
      WideFromUtf8(lines_.ColumnsText(static_cast<std::size_t>(item), span.first, span.last));
  if (!text.empty()) {
    const std::vector<INT> advances = ColumnAdvances(text, pixels_.width);
    const HGDIOBJ previous = SelectObject(context, font_);
    SetBkMode(context, TRANSPARENT);
    SetTextColor(context, GetSysColor(selected ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    const int top = bounds.top + (bounds.bottom - bounds.top - textHeight_) / 2;
    ExtTextOutW(context, static_cast<int>(ColumnLeft(span.first, pixels_) - viewLeft), top,
                ETO_CLIPPED, &seen, text.c_str(), static_cast<UINT>(text.size()), advances.data());
    SelectObject(context, previous);
  }
  if (item == FocusedItem() && GetFocus() == list_) DrawFocusRect(context, &seen);
}

void TWin32FileView::FillItemText(LVITEMW& item) {
  // What the list reports of an item (to a screen reader, say): the line's first columns.
  if (!(item.mask & LVIF_TEXT) || !item.pszText || item.cchTextMax <= 0) return;
  item.pszText[0] = L'\0';
  if (!IsLine(item.iItem)) return;
  const std::size_t room = static_cast<std::size_t>(item.cchTextMax) - 1;
  std::wstring text =
      WideFromUtf8(lines_.ColumnsText(static_cast<std::size_t>(item.iItem), 0, room));
  if (text.size() > room) text.resize(room);
  if (!text.empty() && IsHighSurrogate(text.back())) text.pop_back();
  std::copy(text.begin(), text.end(), item.pszText);
  item.pszText[text.size()] = L'\0';
}

void TWin32FileView::SelectAllLines() {
  // The list selects line by line and repaints each as it goes: for the millions of lines of a
  // large file that took minutes under Wine, and takes a second or two drawn once at the end.
  SendMessageW(list_, WM_SETREDRAW, FALSE, 0);
  ListView_SetItemState(list_, -1, LVIS_SELECTED, LVIS_SELECTED);
  SendMessageW(list_, WM_SETREDRAW, TRUE, 0);
  InvalidateRect(list_, nullptr, TRUE);
}

void TWin32FileView::CopySelectedLines() {
  // A selection of a huge file may not fit in memory twice over; that must not end the program.
  RunGuarded(errors_, [this] {
    if (ListView_GetSelectedCount(list_) > 0) PutOnClipboard(GetParent(list_), SelectedText());
  });
}

std::wstring TWin32FileView::SelectedText() const {
  std::wstring text;
  bool first = true;
  for (int item = ListView_GetNextItem(list_, -1, LVNI_SELECTED); IsLine(item);
       item = ListView_GetNextItem(list_, item, LVNI_SELECTED)) {
    if (!first) text += L"\r\n";
    first = false;
    text += WideFromUtf8(lines_.Line(static_cast<std::size_t>(item)));
  }
  return text;
}

}  // namespace trevalo::win
