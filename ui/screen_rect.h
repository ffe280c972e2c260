// A rectangle of pixels on the screen or in a window, as both views measure their windows: the
// left and top edges inside, the right and bottom edges just outside (as a Win32 RECT).
#pragma once

namespace trevalo {

struct TRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  friend bool operator==(const TRect&, const TRect&) = default;
};

// The rectangle of this size with its top-left corner at `left`, `top`.
inline TRect RectAt(int left, int top, int width, int height) {
  return {left, top, left + width, top + height};
}

// A size of the design, in pixels at 96 DPI, in pixels at `dpi`, rounded to the nearest pixel
// (a half away from zero), as Windows' MulDiv rounds it.
inline int ScaleToDpi(int designPixels, int dpi) {
  const long long scaled = static_cast<long long>(designPixels) * dpi;
  return static_cast<int>(scaled >= 0 ? (scaled + 48) / 96 : -((-scaled + 48) / 96));
}

}  // namespace trevalo
