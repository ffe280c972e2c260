#include "ui/win32/design_win.h"

#include <commctrl.h>

namespace trevalo::win {

namespace {

constexpr DWORD kButton = WS_TABSTOP | BS_PUSHBUTTON;
constexpr DWORD kCheckBox = WS_TABSTOP | BS_AUTOCHECKBOX;

// Memo1: an owner-data list of the loaded lines, read-only by nature, one column without header,
// several lines selectable, the selection kept visible without focus.
constexpr DWORD kFileView =
    WS_TABSTOP | WS_VSCROLL | LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

constexpr TControlDesign kDesign[] = {
    {idLabel1, L"STATIC", "  Файл не выбран", SS_LEFT | SS_NOPREFIX, TDock::top, 0, 0, 0, 22, true,
     false},
    {idMemo1, WC_LISTVIEWW, "", kFileView, TDock::none, 0, 22, 967, 570, true, false},
    {idPanel1, kPanelClass, "", 0, TDock::bottom, 0, 0, 0, 44, true, false},
    {idBtnOpen, L"BUTTON", "Открыть файл...", kButton, TDock::panel, 8, 16, 130, 25, true, false},
    {idBtnSaveTxt, L"BUTTON", "Сохранить в *.txt", kButton, TDock::panel, 144, 16, 130, 25, false,
     false},
    {idBtnSaveCsv, L"BUTTON", "Сохранить в *.csv", kButton, TDock::panel, 280, 16, 130, 25, false,
     false},
    {idBtnNext, L"BUTTON", "Другой файл...", kButton, TDock::panel, 416, 16, 130, 25, false, false},
    {idBtnAbout, L"BUTTON", "About", kButton, TDock::panel, 888, 16, 75, 25, true, false},
    {idChkExportMEAS, L"BUTTON", "Экспорт MEAS", kCheckBox, TDock::panel, 592, 22, 97, 19, true,
     true},
    {idChkExportFIX, L"BUTTON", "Экспорт FIX", kCheckBox, TDock::panel, 704, 22, 82, 19, true,
     false},
};

}  // namespace

std::span<const TControlDesign> MainWindowDesign() {
  return kDesign;
}

}  // namespace trevalo::win
