// The status line of the Win32 window (Label1): an owner-drawn static whose window text stays
// the whole text, drawn on one line with the middle of the file's path given up to "…" when the
// whole text does not fit, so the count stays in sight; while it is shortened, the whole text
// shows as a tooltip. The view keeps the text's parts (TWideStatusText) for the drawing.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

#include "workflow/status_text.h"

namespace trevalo::win {

// TStatusText in UTF-16.
struct TWideStatusText {
  std::wstring head;
  std::wstring path;
  std::wstring note;

  std::wstring Whole() const { return head + path + note; }
};

TWideStatusText WideStatusText(const TStatusText& text);

// What the status line draws of `text` in `room` pixels, `width` measuring a text: the whole
// text when it fits; else its head and note whole and as much of the start and the end of its
// path as fits around "…" (the path only "…" when not even a character fits); a text without a
// path as it is.
std::wstring ElidedStatusText(const TWideStatusText& text, int room,
                              const std::function<int(std::wstring_view)>& width);

// What the label shows of `text` at its width in its font.
std::wstring ShownStatusText(HWND label, const TWideStatusText& text);

// Draws the label showing `text` for WM_DRAWITEM, on one line.
void DrawStatusLine(const DRAWITEMSTRUCT& item, const TWideStatusText& text);

// Makes the label's tooltip, owned by `owner`, the label's parent.
HWND MakeStatusTip(HWND owner, HWND label);

// Gives the tooltip the whole `text` while the label shows it shortened, else nothing.
void UpdateStatusTip(HWND tip, HWND label, const TWideStatusText& text);

// The tooltip's present text.
std::wstring StatusTipText(HWND tip, HWND label);

}  // namespace trevalo::win
