// The main window's design for the Win32 window: one table of its parts with their control ids,
// window classes, captions, places at 96 DPI and states at start, and the scaling to a DPI. It
// is the Qt view's Designer form (ui/qt/Unit1.ui) written for Win32; a test holds the two equal.
#pragma once

#include <windows.h>

#include <span>

#include "ui/main_window_layout.h"
#include "ui/preview_design.h"

namespace trevalo::win {

// Control ids; the tests and the driver of the end-to-end run find the parts by them.
enum TControlId : int {
  idLabel1 = 1001,
  idMemo1,
  idPanel1,
  idBtnOpen,
  idBtnSaveTxt,
  idBtnSaveCsv,
  idBtnNext,
  idBtnAbout,
  idChkExportMEAS,
  idChkExportFIX,
};

// Where a part sits: at its place, along the top or bottom edge of the client area at full width,
// or inside Panel1 at its place relative to the panel.
enum class TDock { none, top, bottom, panel };

struct TControlDesign {
  TControlId id;
  const wchar_t* windowClass;
  const char* caption;  // UTF-8
  DWORD style;          // besides WS_CHILD | WS_VISIBLE
  TDock dock;
  int left, top, width, height;  // pixels at 96 DPI; a docked part uses only its height
  bool enabled;
  bool checked;
};

// The window class of Panel1 (registered by the view).
inline constexpr wchar_t PanelClass[] = L"TrevaloPanel";

// The parts in creation order, which is also the keyboard focus order of those that take focus:
// Memo1, then in the panel btnOpen, btnSaveTxt, btnSaveCsv, btnNext, btnAbout, chkExportMEAS,
// chkExportFIX.
std::span<const TControlDesign> MainWindowDesign();

// The design of one part.
const TControlDesign& DesignOf(TControlId id);

// The design as the layout of both views takes it (ui/main_window_layout.h): its panel parts are
// those of MainWindowDesign with TDock::panel, in that order.
const TMainWindowDesign& LayoutDesign();

inline constexpr int DesignDpi = 96;
inline constexpr int DesignLeft = 444;  // the frame's place on the screen
inline constexpr int DesignTop = 182;
inline constexpr int DesignClientWidth = 967;
inline constexpr int DesignClientHeight = 628;
// The file view's room left of column 0, in pixels at 96 DPI.
inline constexpr int FileViewMargin = 3;
inline constexpr char DesignTitle[] = "Trevalo";
inline constexpr wchar_t MainClass[] = L"TrevaloForm1";
inline constexpr wchar_t PreviewClass[] = L"TrevaloPreview";

// A design size in pixels at `dpi`.
inline int Scale(int designPixels, UINT dpi) {
  return MulDiv(designPixels, dpi, DesignDpi);
}

}  // namespace trevalo::win
