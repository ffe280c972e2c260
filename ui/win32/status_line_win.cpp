/*
 * Fits a status text of head, path and note onto one line and keeps its tooltip in step.
 * ShownStatusText measures with the label's own font and passes that to ElidedStatusText, which
 * searches for the longest shortened path that fits. Drawing and tooltip both go through
 * ShownStatusText, so they agree on whether the text is shortened. UpdateStatusTip has to be
 * called again when the text, the font or the label's width changes.
 */
#include "ui/win32/status_line_win.h"

#include <commctrl.h>

#include <stdexcept>
#include <vector>

#include "platform/system_error_text.h"
#include "platform/wide_text_win.h"
#include "ui/win32/child_tool_win.h"

namespace trevalo::win {

namespace {

constexpr wchar_t Ellipsis[] = L"…";

bool IsLowSurrogate(wchar_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The path with all but `kept` of its units given up in the middle to "…": the start keeps the
// odd one; neither side splits a surrogate pair.
std::wstring PathKeeping(const std::wstring& path, std::size_t kept) {
  // With 5 of the 15 units of "C:\dir\file.txt" kept, front is 3 and back is 2, which gives
  // "C:\…xt".
  std::size_t front = (kept + 1) / 2;
  std::size_t back = kept / 2;
  // A low surrogate just after the cut means its high half would end the front alone, so that half
  // goes too.
  if (front > 0 && front < path.size() && IsLowSurrogate(path[front])) --front;
  if (back > 0 && IsLowSurrogate(path[path.size() - back])) --back;
  return path.substr(0, front) + Ellipsis + path.substr(path.size() - back);
}

// Measures texts in the label's font on its device context for as long as it lives.
class TLabelMeasure {
 public:
  explicit TLabelMeasure(HWND label) : label_(label), context_(GetDC(label)) {
    previous_ =
        SelectObject(context_, reinterpret_cast<HGDIOBJ>(SendMessageW(label, WM_GETFONT, 0, 0)));
  }
  ~TLabelMeasure() {
    SelectObject(context_, previous_);
    ReleaseDC(label_, context_);
  }
  // A copy would release the same device context twice.
  TLabelMeasure(const TLabelMeasure&) = delete;
  TLabelMeasure& operator=(const TLabelMeasure&) = delete;

  int operator()(std::wstring_view text) const {
    SIZE size{};
    GetTextExtentPoint32W(context_, text.data(), static_cast<int>(text.size()), &size);
    return size.cx;
  }

 private:
  HWND label_;
  HDC context_;
  HGDIOBJ previous_;
};

int Room(HWND label) {
  RECT client;
  GetClientRect(label, &client);
  return client.right;
}

}  // namespace

TWideStatusText WideStatusText(const TStatusText& text) {
  return {WideFromUtf8(text.head), WideFromUtf8(text.path), WideFromUtf8(text.note)};
}

std::wstring ElidedStatusText(const TWideStatusText& text, int room,
                              const std::function<int(std::wstring_view)>& width) {
  std::wstring whole = text.Whole();
  if (text.path.empty() || width(whole) <= room) return whole;
  const std::wstring& path = text.path;
  // Negative when head and note alone overfill the room; no kept length then fits and the path
  // becomes just "…".
  const int pathRoom = room - width(text.head) - width(text.note);
  // The most units of the path that fit around "…"; a shorter path is never wider.
  std::size_t fits = 0;
  std::size_t tooMany = path.size();
  // Halves the gap between a length taken to fit and one too long. The full length starts as too
  // long because the whole text has already failed; 0 is accepted untested. For 10 units and "…",
  // each 1 pixel wide, in 6 pixels it tries 5 (fits), then 7 and 6 (too wide), and ends with 5.
  while (fits + 1 < tooMany) {
    const std::size_t kept = fits + (tooMany - fits) / 2;
    if (width(PathKeeping(path, kept)) <= pathRoom) {
      fits = kept;
    } else {
      tooMany = kept;
    }
  }
  return text.head + PathKeeping(path, fits) + text.note;
}

std::wstring ShownStatusText(HWND label, const TWideStatusText& text) {
  const TLabelMeasure measure(label);
  // std::function needs a copyable target, so the measure goes in by reference.
  return ElidedStatusText(text, Room(label), std::cref(measure));
}

void DrawStatusLine(const DRAWITEMSTRUCT& item, const TWideStatusText& text) {
  const std::wstring shown = ShownStatusText(item.hwndItem, text);
  HDC context = item.hDC;
  // Filled first, since the text is then drawn with a transparent background.
  FillRect(context, &item.rcItem, GetSysColorBrush(COLOR_BTNFACE));
  const HGDIOBJ previous = SelectObject(
      context, reinterpret_cast<HGDIOBJ>(SendMessageW(item.hwndItem, WM_GETFONT, 0, 0)));
  SetBkMode(context, TRANSPARENT);
  SetTextColor(context, GetSysColor(COLOR_BTNTEXT));
  RECT area = item.rcItem;
  DrawTextW(context, shown.c_str(), static_cast<int>(shown.size()), &area,
            DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
  SelectObject(context, previous);
}

HWND MakeStatusTip(HWND owner, HWND label) {
  HWND tip = CreateWindowExW(0, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP,
                             CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, owner,
                             nullptr, GetModuleHandleW(nullptr), nullptr);
  if (!tip) throw std::runtime_error(SystemErrorText(GetLastError()));
  TOOLINFOW tool = ChildWindowTool(label);
  wchar_t none[] = L"";
  tool.lpszText = none;
  SendMessageW(tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  // A path is long: the tip wraps it within about half a screen instead of running off it.
  SendMessageW(tip, TTM_SETMAXTIPWIDTH, 0, GetSystemMetrics(SM_CXSCREEN) / 2);
  return tip;
}

void UpdateStatusTip(HWND tip, HWND label, const TWideStatusText& text) {
  if (!tip) return;
  std::wstring whole = text.Whole();
  // An empty text keeps the tip from popping up.
  std::wstring tipText = ShownStatusText(label, text) == whole ? std::wstring() : whole;
  TOOLINFOW tool = ChildWindowTool(label);
  tool.lpszText = tipText.data();
  SendMessageW(tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

std::wstring StatusTipText(HWND tip, HWND label) {
  // The label's window text is the whole text, so its length bounds the tip's; the zero fill
  // leaves an empty string if nothing is copied.
  std::vector<wchar_t> text(static_cast<std::size_t>(GetWindowTextLengthW(label)) + 2, L'\0');
  TOOLINFOW tool = ChildWindowTool(label);
  tool.lpszText = text.data();
  SendMessageW(tip, TTM_GETTEXTW, text.size(), reinterpret_cast<LPARAM>(&tool));
  return text.data();
}

}  // namespace trevalo::win
