// The tooltips of the Win32 window's buttons, which name their shortcuts (ui/shortcuts.h).
#pragma once

#include <windows.h>

#include <span>
#include <string>

#include "ui/shortcuts.h"

namespace trevalo::win {

struct TTippedButton {
  HWND button;
  TPanelButton name;
};

// Makes a tooltip window owned by `owner` that shows each button's ToolTipOf while the mouse
// rests on it (none for a button without a tip). The owner destroys it with itself.
HWND MakeButtonTips(HWND owner, std::span<const TTippedButton> buttons);

// The tip the tooltip holds for the button; empty for none.
std::wstring ButtonTipText(HWND tips, HWND button);

}  // namespace trevalo::win
