/*
 * Keeps the window's parts in one constant table and derives the layout's input from it, so a
 * place or height is changed in one row only.
 */
#include "ui/main_window_design.h"

#include <algorithm>
#include <vector>

namespace trevalo {

namespace {

using enum TControlKind;

// The last two values are enabled and checked: the save buttons and btnNext start disabled, and
// only chkExportMEAS starts checked.
constexpr TPartDesign Design[] = {
    {idLabel1, "Label1", statusLine, "  Файл не выбран", TDock::top, 0, 0, 0, 22, true, false},
    {idMemo1, "Memo1", fileView, "", TDock::none, 0, 22, 967, 570, true, false},
    {idPanel1, "Panel1", panel, "", TDock::bottom, 0, 0, 0, 44, true, false},
    {idBtnOpen, "btnOpen", button, "Открыть файл...", TDock::panel, 8, 16, 130, 25, true, false},
    {idBtnSaveTxt, "btnSaveTxt", button, "Сохранить в *.txt", TDock::panel, 144, 16, 130, 25, false,
     false},
    {idBtnSaveCsv, "btnSaveCsv", button, "Сохранить в *.csv", TDock::panel, 280, 16, 130, 25, false,
     false},
    {idBtnNext, "btnNext", button, "Другой файл...", TDock::panel, 416, 16, 130, 25, false, false},
    {idBtnAbout, "btnAbout", button, "About", TDock::panel, 888, 16, 75, 25, true, false},
    {idChkExportMEAS, "chkExportMEAS", checkBox, "Экспорт MEAS", TDock::panel, 592, 22, 97, 19,
     true, true},
    {idChkExportFIX, "chkExportFIX", checkBox, "Экспорт FIX", TDock::panel, 704, 22, 82, 19, true,
     false},
};

// `id` must be in Design, as the search result is dereferenced directly.
const TPartDesign& PartOf(TControlId id) {
  return *std::find_if(std::begin(Design), std::end(Design),
                       [id](const TPartDesign& part) { return part.id == id; });
}

}  // namespace

std::span<const TPartDesign> MainWindowParts() {
  return Design;
}

const TMainWindowDesign& LayoutDesign() {
  static const std::vector<TRect> panelParts = [] {
    std::vector<TRect> parts;
    for (const TPartDesign& part : Design) {
      // The order matters: a part's index here is also its index in LayOutMainWindow's
      // neededWidths and resulting panelParts, from btnOpen at 0 to chkExportFIX at 6.
      if (part.dock == TDock::panel) {
        parts.push_back(RectAt(part.left, part.top, part.width, part.height));
      }
    }
    return parts;
  }();
  static const TPartDesign& memo = PartOf(idMemo1);
  // Memo1 ends at 22 + 570 = 592, 8 pixels below the panel's top at 628 - 44 = 584;
  // LayOutMainWindow keeps this overlap as its reach.
  static const TMainWindowDesign design{DesignClientWidth, DesignClientHeight,
                                        RectAt(memo.left, memo.top, memo.width, memo.height),
                                        PartOf(idPanel1).height, panelParts};
  return design;
}

}  // namespace trevalo
