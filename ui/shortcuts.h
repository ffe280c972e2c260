// The main window's keyboard shortcuts and the tooltips of its buttons, which name them: one
// table for both views. A shortcut presses a button as a click does, and only an enabled one;
// the captions stay as designed.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace trevalo {

// The push buttons of the main window's panel.
enum class TPanelButton { btnOpen, btnSaveTxt, btnSaveCsv, btnNext, btnAbout };

struct TShortcut {
  char key;               // the letter, upper case, pressed with Ctrl (and no Alt)
  bool shift;             // with Shift too
  std::string_view keys;  // as a tooltip names it, and as Qt's QKeySequence reads it
  // The buttons it presses, in order of preference: the first one that is enabled.
  std::array<TPanelButton, 2> buttons;
};

// Ctrl+O: «Другой файл...» once a file is loaded, else «Открыть файл...»; Ctrl+S: «Сохранить в
// *.txt»; Ctrl+Shift+S: «Сохранить в *.csv».
std::span<const TShortcut> Shortcuts();

// The shortcut of Ctrl (with Shift when `shift`) and `key` (a letter, either case); none when it
// is not one.
const TShortcut* ShortcutOf(char key, bool shift);

// The button the shortcut presses when `isEnabled(button)` tells which are enabled; none when
// none of its buttons is.
template <typename IsEnabled>
std::optional<TPanelButton> ButtonToPress(const TShortcut& shortcut, IsEnabled isEnabled) {
  for (const TPanelButton button : shortcut.buttons) {
    if (isEnabled(button)) return button;
  }
  return {};
}

// The button's tooltip, UTF-8: what it does, then its shortcut in parentheses; empty for a
// button without a shortcut.
std::string ToolTipOf(TPanelButton button);

}  // namespace trevalo
