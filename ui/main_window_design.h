// The main window's design, as the Qt view's Designer form (ui/qt/Unit1.ui) draws it: one table
// of its parts with their names, kinds, captions, places at 96 DPI and states at start, in the
// keyboard focus order. The Win32 view builds its window from it; a test holds it equal to the
// form, so that a change of either shows on every system.
#pragma once

#include <span>

#include "ui/main_window_layout.h"

namespace trevalo {

// The parts' ids; the Win32 view's control ids, by which its tests and the driver of the
// end-to-end run find them.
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

enum class TControlKind { statusLine, fileView, panel, button, checkBox };

// The file view, the buttons and the check boxes take the keyboard focus; the status line and
// the panel do not.
constexpr bool TakesFocus(TControlKind kind) {
  return kind == TControlKind::fileView || kind == TControlKind::button ||
         kind == TControlKind::checkBox;
}

// Where a part sits: at its place, along the top or bottom edge of the client area at full width,
// or inside Panel1 at its place relative to the panel.
enum class TDock { none, top, bottom, panel };

struct TPartDesign {
  TControlId id;
  const char* name;  // the form's name of the widget
  TControlKind kind;
  const char* caption;  // UTF-8
  TDock dock;
  int left, top, width, height;  // pixels at 96 DPI; a docked part uses only its height
  bool enabled;
  bool checked;
};

// The parts in creation order, which is also the keyboard focus order of those that take focus:
// Memo1, then in the panel btnOpen, btnSaveTxt, btnSaveCsv, btnNext, btnAbout, chkExportMEAS,
// chkExportFIX.
std::span<const TPartDesign> MainWindowParts();

// The design as the layout of both views takes it (ui/main_window_layout.h): its panel parts are
// those of MainWindowParts with TDock::panel, in that order.
const TMainWindowDesign& LayoutDesign();

inline constexpr int DesignDpi = 96;
inline constexpr int DesignLeft = 444;  // the frame's place on the screen
inline constexpr int DesignTop = 182;
inline constexpr int DesignClientWidth = 967;
inline constexpr int DesignClientHeight = 628;
inline constexpr char DesignTitle[] = "Trevalo";

}  // namespace trevalo
