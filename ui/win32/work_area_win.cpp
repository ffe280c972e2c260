#include "ui/win32/work_area_win.h"

#include <algorithm>

namespace trevalo::win {

RECT WorkAreaOf(HWND window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof monitor;
  GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
  return monitor.rcWork;
}

RECT PlaceInside(int left, int top, int width, int height, const RECT& area) {
  width = std::min<int>(width, area.right - area.left);
  height = std::min<int>(height, area.bottom - area.top);
  left = std::max<int>(area.left, std::min<int>(left, area.right - width));
  top = std::max<int>(area.top, std::min<int>(top, area.bottom - height));
  return {left, top, left + width, top + height};
}

RECT CentredIn(int width, int height, const RECT& area) {
  return PlaceInside(area.left + (area.right - area.left - width) / 2,
                     area.top + (area.bottom - area.top - height) / 2, width, height, area);
}

}  // namespace trevalo::win
