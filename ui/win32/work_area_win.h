// Where the Win32 view's windows go on the screen: inside the work area of their monitor, by the
// rules both views share (ui/screen_place.h).
#pragma once

#include <windows.h>

#include "ui/screen_rect.h"

namespace trevalo::win {

// The work area (the screen without the task bar) of the monitor the window is on, or nearest.
RECT WorkAreaOf(HWND window);

inline TRect ToRect(const RECT& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

inline RECT ToWinRect(const TRect& rect) {
  return {rect.left, rect.top, rect.right, rect.bottom};
}

}  // namespace trevalo::win
