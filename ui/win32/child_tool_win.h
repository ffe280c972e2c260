// The tooltip tool of a child window: the tooltip control follows the window's own mouse
// messages, so the window needs no code of its own to show its tip.
#pragma once

#include <windows.h>

#include <commctrl.h>

namespace trevalo::win {

inline TOOLINFOW ChildWindowTool(HWND child) {
  TOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
  tool.hwnd = GetParent(child);
  tool.uId = reinterpret_cast<UINT_PTR>(child);
  return tool;
}

}  // namespace trevalo::win
