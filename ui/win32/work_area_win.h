// Where the Win32 view's windows go on the screen: inside the work area of their monitor.
#pragma once

#include <windows.h>

namespace trevalo::win {

// The work area (the screen without the task bar) of the monitor the window is on, or nearest.
RECT WorkAreaOf(HWND window);

// A frame of `width` x `height` at `left`, `top`, shrunk and moved so that it lies inside `area`.
RECT PlaceInside(int left, int top, int width, int height, const RECT& area);

// A frame of `width` x `height` centred in `area`, and inside it.
RECT CentredIn(int width, int height, const RECT& area);

}  // namespace trevalo::win
