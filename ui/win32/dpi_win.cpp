/*
 * Answers DPI questions with the per-DPI functions of user32.dll where they exist, else with
 * system-wide values. Each lookup is kept in a function-local static, so it happens once, at the
 * first call, even when it finds nothing.
 */
#include "ui/win32/dpi_win.h"

namespace trevalo::win {

namespace {

template <typename Function>
Function User32Function(const char* name) {
  // Null when user32.dll lacks the function, so callers test the pointer before using it.
  return reinterpret_cast<Function>(
      reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), name)));
}

UINT SystemDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi > 0 ? static_cast<UINT>(dpi) : 96;
}

}  // namespace

UINT WindowDpi(HWND window) {
  using TGetDpiForWindow = UINT(WINAPI*)(HWND);
  static const auto getDpiForWindow = User32Function<TGetDpiForWindow>("GetDpiForWindow");
  const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
  // GetDpiForWindow gives 0 for an invalid window, which also ends in the system's DPI.
  return dpi != 0 ? dpi : SystemDpi();
}

RECT FrameAroundClient(RECT client, DWORD style, DWORD exStyle, UINT dpi) {
  using TAdjust = BOOL(WINAPI*)(RECT*, DWORD, BOOL, DWORD, UINT);
  static const auto adjust = User32Function<TAdjust>("AdjustWindowRectExForDpi");
  // FALSE counts no menu bar into the frame.
  if (!adjust || !adjust(&client, style, FALSE, exStyle, dpi)) {
    AdjustWindowRectEx(&client, style, FALSE, exStyle);
  }
  return client;
}

int SystemMetric(int index, UINT dpi) {
  using TMetric = int(WINAPI*)(int, UINT);
  static const auto metric = User32Function<TMetric>("GetSystemMetricsForDpi");
  return metric ? metric(index, dpi) : GetSystemMetrics(index);
}

LOGFONTW MessageFont(UINT dpi) {
  NONCLIENTMETRICSW metrics{};
  metrics.cbSize = sizeof metrics;
  if (!SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0)) {
    LOGFONTW font{};
    // Eight points, 72 to the inch: -11 at 96 DPI. The minus sign asks for character height
    // instead of cell height.
    font.lfHeight = -MulDiv(8, static_cast<int>(dpi), 72);
    lstrcpynW(font.lfFaceName, L"Tahoma", LF_FACESIZE);
    return font;
  }
  // The system gives it for its own DPI.
  metrics.lfMessageFont.lfHeight =
      MulDiv(metrics.lfMessageFont.lfHeight, static_cast<int>(dpi), static_cast<int>(SystemDpi()));
  return metrics.lfMessageFont;
}

}  // namespace trevalo::win
