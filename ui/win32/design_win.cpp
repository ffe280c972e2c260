#include "ui/win32/design_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace trevalo::win {

namespace {

constexpr DWORD Button = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD CheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;

// Memo1: an owner-data list of the loaded lines, read-only by nature, one column without header,
// several lines selectable, the selection kept visible without focus.
constexpr DWORD FileView =
    WS_TABSTOP | WS_VSCROLL | LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

constexpr TControlDesign Design[] = {
    {idLabel1, L"STATIC", "  Файл не выбран", SS_OWNERDRAW | SS_NOTIFY, TDock::top, 0, 0, 0, 22,
     true, false},
    {idMemo1, WC_LISTVIEWW, "", FileView, TDock::none, 0, 22, 967, 570, true, false},
    {idPanel1, PanelClass, "", 0, TDock::bottom, 0, 0, 0, 44, true, false},
    {idBtnOpen, L"BUTTON", "Открыть файл...", Button, TDock::panel, 8, 16, 130, 25, true, false},
    {idBtnSaveTxt, L"BUTTON", "Сохранить в *.txt", Button, TDock::panel, 144, 16, 130, 25, false,
     false},
    {idBtnSaveCsv, L"BUTTON", "Сохранить в *.csv", Button, TDock::panel, 280, 16, 130, 25, false,
     false},
    {idBtnNext, L"BUTTON", "Другой файл...", Button, TDock::panel, 416, 16, 130, 25, false, false},
    {idBtnAbout, L"BUTTON", "About", Button, TDock::panel, 888, 16, 75, 25, true, false},
    {idChkExportMEAS, L"BUTTON", "Экспорт MEAS", CheckBox, TDock::panel, 592, 22, 97, 19, true,
     true},
    {idChkExportFIX, L"BUTTON", "Экспорт FIX", CheckBox, TDock::panel, 704, 22, 82, 19, true,
     false},
};

}  // namespace

std::span<const TControlDesign> MainWindowDesign() {
  return Design;
}

const TControlDesign& DesignOf(TControlId id) {
  return *std::find_if(std::begin(Design), std::end(Design),
                       [id](const TControlDesign& part) { return part.id == id; });
}

const TMainWindowDesign& LayoutDesign() {
  static const std::vector<TRect> panelParts = [] {
    std::vector<TRect> parts;
    for (const TControlDesign& part : Design) {
      if (part.dock == TDock::panel) {
        parts.push_back(RectAt(part.left, part.top, part.width, part.height));
      }
    }
    return parts;
  }();
  static const TControlDesign& memo = DesignOf(idMemo1);
  static const TMainWindowDesign design{DesignClientWidth, DesignClientHeight,
                                        RectAt(memo.left, memo.top, memo.width, memo.height),
                                        DesignOf(idPanel1).height, panelParts};
  return design;
}

}  // namespace trevalo::win
