// The DPI functions of Windows 10, looked up at run time so that the program still starts on
// older systems, where every window has the system's DPI.
#pragma once

#include <windows.h>

namespace trevalo::win {

// The DPI of the monitor the window is on (GetDpiForWindow), else the system's.
UINT WindowDpi(HWND window);

// The window rectangle around `client` for a window of these styles at `dpi`.
RECT FrameAroundClient(RECT client, DWORD style, DWORD exStyle, UINT dpi);

// GetSystemMetricsForDpi, else GetSystemMetrics.
int SystemMetric(int index, UINT dpi);

// The system's message font for `dpi`.
LOGFONTW MessageFont(UINT dpi);

}  // namespace trevalo::win
