/*
 * Turns the parts of the main window's design into window classes and styles. The table is built
 * from MainWindowParts on first use and then kept unchanged until the program ends, so the spans
 * and references handed out stay valid.
 */
#include "ui/win32/design_win.h"

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace trevalo::win {

namespace {

// Memo1: an owner-data list of the loaded lines, read-only by nature, one column without header,
// several lines selectable, the selection kept visible without focus.
constexpr DWORD FileViewStyle =
    WS_TABSTOP | WS_VSCROLL | LVS_REPORT | LVS_OWNERDATA | LVS_NOCOLUMNHEADER | LVS_SHOWSELALWAYS;

TControlDesign Win32Design(const TPartDesign& part) {
  switch (part.kind) {
    case TControlKind::statusLine:
      // SS_OWNERDRAW leaves the painting to the parent through WM_DRAWITEM; without SS_NOTIFY the
      // parent would hear of no clicks.
      return {part, L"STATIC", SS_OWNERDRAW | SS_NOTIFY};
    case TControlKind::fileView:
      return {part, WC_LISTVIEWW, FileViewStyle};
    case TControlKind::panel:
      return {part, PanelClass, 0};
    case TControlKind::button:
      return {part, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON};
    case TControlKind::checkBox:
      return {part, L"BUTTON", WS_TABSTOP | BS_AUTOCHECKBOX};
  }
  // A kind without a case of its own becomes plain static text.
  return {part, L"STATIC", 0};
}

const std::vector<TControlDesign>& Design() {
  static const std::vector<TControlDesign> design = [] {
    std::vector<TControlDesign> parts;
    for (const TPartDesign& part : MainWindowParts())
      parts.push_back(Win32Design(part));
    return parts;
  }();
  return design;
}

}  // namespace

std::span<const TControlDesign> MainWindowDesign() {
  return Design();
}

const TControlDesign& DesignOf(TControlId id) {
  // `id` must belong to a part of MainWindowParts, as the result is dereferenced directly.
  return *std::find_if(Design().begin(), Design().end(),
                       [id](const TControlDesign& part) { return part.id == id; });
}

}  // namespace trevalo::win
