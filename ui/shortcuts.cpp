/*
 * Answers key presses and tooltip requests from one constant table, so the keys a tooltip names
 * are those that ShortcutOf finds. The wording of each tooltip comes from a separate switch over
 * the buttons.
 */
#include "ui/shortcuts.h"

#include <algorithm>

namespace trevalo {

namespace {

// A shortcut with a single button repeats it to fill both places. For Ctrl+O the order matters:
// btnNext wins when both buttons are enabled.
constexpr TShortcut ShortcutTable[] = {
    {'O', false, "Ctrl+O", {TPanelButton::btnNext, TPanelButton::btnOpen}},
    {'S', false, "Ctrl+S", {TPanelButton::btnSaveTxt, TPanelButton::btnSaveTxt}},
    {'S', true, "Ctrl+Shift+S", {TPanelButton::btnSaveCsv, TPanelButton::btnSaveCsv}},
};

std::string_view WhatItDoes(TPanelButton button) {
  switch (button) {
    case TPanelButton::btnOpen:
      return "Открыть файл IDX";
    case TPanelButton::btnSaveTxt:
      return "Сохранить список в файл TXT";
    case TPanelButton::btnSaveCsv:
      return "Сохранить список в файл CSV";
    case TPanelButton::btnNext:
      return "Закрыть этот файл и открыть другой";
    case TPanelButton::btnAbout:
      break;
  }
  return {};
}

}  // namespace

std::span<const TShortcut> Shortcuts() {
  return ShortcutTable;
}

const TShortcut* ShortcutOf(char key, bool shift) {
  // The table holds capitals only, so 'o' is folded to 'O' before the search; other characters
  // pass unchanged.
  if (key >= 'a' && key <= 'z') key = static_cast<char>(key - 'a' + 'A');
  const auto found = std::find_if(
      std::begin(ShortcutTable), std::end(ShortcutTable),
      [&](const TShortcut& shortcut) { return shortcut.key == key && shortcut.shift == shift; });
  // The pointer leads into the constant table, so it stays valid and the caller must not free it.
  return found == std::end(ShortcutTable) ? nullptr : found;
}

std::string ToolTipOf(TPanelButton button) {
  for (const TShortcut& shortcut : ShortcutTable) {
    if (std::find(shortcut.buttons.begin(), shortcut.buttons.end(), button) !=
        shortcut.buttons.end()) {
      return std::string(WhatItDoes(button)) + " (" + std::string(shortcut.keys) + ")";
    }
  }
  return {};
}

}  // namespace trevalo
