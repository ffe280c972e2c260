// The main window's design (ui/main_window_design.h) as the Win32 window makes it: the window
// class and style of each part, and the scaling to a DPI.
#pragma once

#include <windows.h>

#include <span>

#include "ui/main_window_design.h"
#include "ui/preview_design.h"

namespace trevalo::win {

// A part of the design with the window class and style it is made with.
struct TControlDesign : TPartDesign {
  const wchar_t* windowClass;
  DWORD style;  // besides WS_CHILD | WS_VISIBLE
};

// The window class of Panel1 (registered by the view).
inline constexpr wchar_t PanelClass[] = L"TrevaloPanel";

// The parts of MainWindowParts, in its order (creation order, the keyboard focus order).
std::span<const TControlDesign> MainWindowDesign();

// The design of one part.
const TControlDesign& DesignOf(TControlId id);

// The file view's room left of column 0, in pixels at 96 DPI.
inline constexpr int FileViewMargin = 3;
inline constexpr wchar_t MainClass[] = L"TrevaloForm1";
inline constexpr wchar_t PreviewClass[] = L"TrevaloPreview";

// A design size in pixels at `dpi`.
inline int Scale(int designPixels, UINT dpi) {
  return MulDiv(designPixels, dpi, DesignDpi);
}

}  // namespace trevalo::win
