// The Win32 view's fonts, each held by an owner that deletes it: the system's message font for
// the buttons and check boxes, the status line's 13-pixel face and the fixed-pitch face of the
// file view and the preview.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace trevalo::win {

struct TDeleteFont {
  void operator()(HFONT font) const { DeleteObject(font); }
};
// A font the holder owns. A control only borrows it: give the control another one (or destroy
// the control) before the owner goes.
using TFont = std::unique_ptr<std::remove_pointer_t<HFONT>, TDeleteFont>;

struct TViewFonts {
  TFont ui;     // buttons and check boxes
  TFont label;  // the status line, Label1
  TFont fixed;  // the file view, Memo1, and the preview's text
};

// The view's fonts for `dpi`, all three or, when one cannot be made, an exception and none: the
// ones made before it are deleted again.
TViewFonts MakeViewFonts(UINT dpi);

// WM_SETFONT with a redraw, for a window that exists.
void SetFont(HWND window, HFONT font);

}  // namespace trevalo::win
