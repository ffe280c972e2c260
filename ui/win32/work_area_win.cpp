/*
 * Asks Windows for the usable desktop area of the monitor nearest a window.
 */
#include "ui/win32/work_area_win.h"

namespace trevalo::win {

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  // GetMonitorInfoW fails unless the size is set first.
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

}  // namespace trevalo::win
