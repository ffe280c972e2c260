// The preview's designed size, which both views give it: the Designer form holds only the main
// window, so the preview's size is written here once.
#pragma once

namespace trevalo {

// The preview's client area, without the frame, in pixels at 96 DPI.
inline constexpr int PreviewClientWidth = 720;
inline constexpr int PreviewClientHeight = 480;

}  // namespace trevalo
