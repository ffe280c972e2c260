/*
 * Runs a frame window whose one child, a read-only edit control, shows a list of text lines. Show
 * joins the lines, hands them to the edit and records how many there are and how long the longest
 * is; Clear zeroes both counts. FitScrollBars turns these counts, the font and the DPI into a
 * choice of scroll bars, so it has to run after a change to the text, font, DPI or size.
 */
#include "ui/win32/preview_win.h"

#include <algorithm>

#include "platform/wide_text_win.h"
#include "ui/screen_place.h"
#include "ui/win32/design_win.h"
#include "ui/win32/dpi_win.h"
#include "ui/win32/view_fonts_win.h"
#include "ui/win32/work_area_win.h"

namespace trevalo::win {

namespace {

// Without WS_VISIBLE the window stays hidden until Show; the frame size is worked out from this
// same style.
constexpr DWORD PreviewStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
// ES_AUTOHSCROLL keeps the edit from wrapping, so each line takes one row, as FitScrollBars counts
// on.
constexpr DWORD PreviewTextStyle = WS_CHILD | WS_VISIBLE | WS_HSCROLL | WS_VSCROLL | ES_MULTILINE |
                                   ES_READONLY | ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_NOHIDESEL;

}  // namespace

TWin32Preview::TWin32Preview(HWND owner, UINT dpi, HFONT font, TDialogs& errors, const RECT& panel)
    : TBaseWindow(errors), font_(font), dpi_(dpi) {
  const RECT client{0, 0, Scale(PreviewClientWidth, dpi_), Scale(PreviewClientHeight, dpi_)};
  const RECT frame = FrameAroundClient(client, PreviewStyle, 0, dpi_);
  const TRect place = PreviewPlace(frame.right - frame.left, frame.bottom - frame.top,
                                   ToRect(WorkAreaOf(owner)), ToRect(panel));
  Create(PreviewClass, 0, L"", PreviewStyle, ToWinRect(place), owner);
  try {
    text_ = CreateOrThrow(WS_EX_CLIENTEDGE, L"EDIT", L"", PreviewTextStyle, {}, Window(), nullptr,
                          nullptr);
    win::SetFont(text_, font_);
    SendMessageW(text_, EM_SETLIMITTEXT, 0, 0);  // no limit below the system's
    DragAcceptFiles(Window(), TRUE);
    Layout();
  } catch (...) {
    // The destructor does not run for an object whose constructor threw, so the window is
    // destroyed here.
    DestroyWindow(Window());
    throw;
  }
}

TWin32Preview::~TWin32Preview() {
  if (Window()) DestroyWindow(Window());
}

LRESULT TWin32Preview::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
  const HWND window = Window();
  switch (message) {
    case WM_SIZE:
      Layout();
      return 0;
    case WM_SETFOCUS:
      if (text_) SetFocus(text_);
      return 0;
    case WM_CTLCOLORSTATIC:  // read-only, yet drawn as text to read, not as a disabled field
      SetBkColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOW));
      SetTextColor(reinterpret_cast<HDC>(wParam), GetSysColor(COLOR_WINDOWTEXT));
      return reinterpret_cast<LRESULT>(GetSysColorBrush(COLOR_WINDOW));
    case WM_DROPFILES:  // a file dropped here opens as one dropped on the main window
      return SendMessageW(GetWindow(window, GW_OWNER), WM_DROPFILES, wParam, lParam);
    case WM_CLOSE:  // closing only hides it; it lives as long as the main window
      ShowWindow(window, SW_HIDE);
      return 0;
    case WM_SETCURSOR:
      // The edit's default handling asks its parent first, so the wait cursor covers the text too.
      if (!busy_) break;
      SetCursor(LoadCursorW(nullptr, IDC_WAIT));
      return TRUE;
    case WM_NCDESTROY:
      // The child is already destroyed by now; a null handle keeps Layout and WM_SETFOCUS from
      // using it.
      text_ = nullptr;
      break;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void TWin32Preview::Show(const std::string& title, const std::vector<std::string>& lines) {
  SetWindowTextW(Window(), WideFromUtf8(title).c_str());
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) text += "\r\n";
    text += lines[i];
  }
  const std::wstring wide = WideFromUtf8(text);
  SetWindowTextW(text_, wide.c_str());
  lines_ = lines.size();
  widest_ = 0;
  // Finds the longest line in UTF-16 units. For "ab\r\ncde", 7 units long, the first pass ends at
  // 2 and gives 2, the next runs from 4 to 7 and gives 3, and start becomes 9, which ends the
  // loop.
  for (std::size_t start = 0; start <= wide.size();) {
    const std::size_t end = std::min(wide.find(L"\r\n", start), wide.size());
    widest_ = std::max(widest_, end - start);
    start = end + 2;
  }
  FitScrollBars();
  ShowWindow(Window(), IsIconic(Window()) ? SW_RESTORE : SW_SHOW);
  SetForegroundWindow(Window());
  BringWindowToTop(Window());
}

void TWin32Preview::Clear(const std::string& title) {
  SetWindowTextW(Window(), WideFromUtf8(title).c_str());
  SetWindowTextW(text_, L"");
  lines_ = 0;
  widest_ = 0;
  FitScrollBars();
}

void TWin32Preview::SetFont(HFONT font, UINT dpi) {
  font_ = font;
  dpi_ = dpi;
  win::SetFont(text_, font_);
  FitScrollBars();
}

void TWin32Preview::Layout() {
  // Sizing messages can arrive while the window is being created, before there is an edit.
  if (!text_) return;
  RECT client;
  GetClientRect(Window(), &client);
  SetWindowPos(text_, nullptr, 0, 0, client.right, client.bottom, SWP_NOZORDER | SWP_NOACTIVATE);
  FitScrollBars();
}

void TWin32Preview::FitScrollBars() {
  // Its lines are of one fixed-pitch font.
  HDC context = GetDC(text_);
  const HGDIOBJ previous = SelectObject(context, font_);
  TEXTMETRICW metrics{};
  GetTextMetricsW(context, &metrics);
  SelectObject(context, previous);
  ReleaseDC(text_, context);

  RECT frame;
  // The outer rectangle is taken because the client area shrinks with whichever bars are shown at
  // the moment.
  GetWindowRect(text_, &frame);
  const LRESULT margins = SendMessageW(text_, EM_GETMARGINS, 0, 0);
  const int edges = 2 * SystemMetric(SM_CXEDGE, dpi_);
  const int width = frame.right - frame.left - edges - LOWORD(margins) - HIWORD(margins);
  const int height = frame.bottom - frame.top - edges;
  const long long textWidth = static_cast<long long>(widest_) * metrics.tmAveCharWidth;
  const long long textHeight = static_cast<long long>(lines_) * metrics.tmHeight;
  bool vertical = false;
  bool horizontal = false;
  for (int pass = 0; pass < 2; ++pass) {  // each bar takes room from the other direction
    // A text 390 high and 800 wide in a room 400 high and 700 wide, with bars of 17, first gets
    // only the horizontal bar; the second pass finds 390 > 383 and adds the vertical one.
    vertical = textHeight > height - (horizontal ? SystemMetric(SM_CYHSCROLL, dpi_) : 0);
    horizontal = textWidth > width - (vertical ? SystemMetric(SM_CXVSCROLL, dpi_) : 0);
  }
  ShowScrollBar(text_, SB_VERT, vertical);
  ShowScrollBar(text_, SB_HORZ, horizontal);
}

}  // namespace trevalo::win
