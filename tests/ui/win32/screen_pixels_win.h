// What the screen shows of an area, read back as pixels, for the driver's checks of what the
// user sees: another program's window can only be read from the screen.
#pragma once

#include <windows.h>

#include <cstdint>
#include <vector>

namespace trevalo::testing_support {

struct TScreenPixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, row by row from the top

  std::uint32_t At(int x, int y) const {
    return pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                  static_cast<std::size_t>(x)];
  }
};

// The pixel a system colour (COLORREF, 0x00BBGGRR) is read back as.
inline std::uint32_t PixelOf(COLORREF colour) {
  return (static_cast<std::uint32_t>(GetRValue(colour)) << 16) |
         (static_cast<std::uint32_t>(GetGValue(colour)) << 8) | GetBValue(colour);
}

// The screen's pixels in `area`, in screen coordinates; empty for an empty area.
inline TScreenPixels ReadScreen(RECT area) {
  TScreenPixels read;
  read.width = std::max<int>(area.right - area.left, 0);
  read.height = std::max<int>(area.bottom - area.top, 0);
  if (read.width == 0 || read.height == 0) return {};
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = read.width;
  format.bmiHeader.biHeight = -read.height;  // top-down
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  HDC screen = GetDC(nullptr);
  HDC copy = CreateCompatibleDC(screen);
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(copy, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(copy, bitmap);
  BitBlt(copy, 0, 0, read.width, read.height, screen, area.left, area.top, SRCCOPY);
  GdiFlush();
  const auto* first = static_cast<const std::uint32_t*>(bits);
  read.pixels.assign(first, first + static_cast<std::size_t>(read.width) * read.height);
  for (std::uint32_t& pixel : read.pixels)
    pixel &= 0x00FFFFFF;
  SelectObject(copy, previous);
  DeleteObject(bitmap);
  DeleteDC(copy);
  ReleaseDC(nullptr, screen);
  return read;
}

}  // namespace trevalo::testing_support
