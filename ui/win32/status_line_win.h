// The status line of the Win32 window (Label1): an owner-drawn static whose text stays exactly
// as set, drawn on one line with the middle of the file's path given up to "…" when the whole
// text does not fit, so the count stays in sight; while it is shortened, the whole text shows
// as a tooltip.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>

namespace trevalo::win {

// What the status line draws of the UTF-8 `text` in `room` pixels, `width` measuring a text: the
// whole text when it fits; else, for a text of the form of SplitStatusText, its head and note
// whole and as much of the start and the end of its path as fits around "…" (the path only "…"
// when not even a character fits); any other text as it is.
std::wstring ElidedStatusText(std::string_view text, int room,
                              const std::function<int(std::wstring_view)>& width);

// What the label shows at its width in its font.
std::wstring ShownStatusText(HWND label);

// Draws the label for WM_DRAWITEM, on one line.
void DrawStatusLine(const DRAWITEMSTRUCT& item);

// Makes the label's tooltip, owned by `owner`, the label's parent.
HWND MakeStatusTip(HWND owner, HWND label);

// Gives the tooltip the label's whole text while the label shows it shortened, else nothing.
void UpdateStatusTip(HWND tip, HWND label);

// The tooltip's present text.
std::wstring StatusTipText(HWND tip, HWND label);

}  // namespace trevalo::win
