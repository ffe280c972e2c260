// Keeping a top-level window, frame included, inside the screen's work area (ui/screen_place.h),
// and moving rectangles between Qt and the views' shared rules.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "ui/screen_rect.h"

namespace trevalo {

inline TRect ToRect(const QRect& rect) {
  return RectAt(rect.x(), rect.y(), rect.width(), rect.height());
}

inline QRect ToQRect(const TRect& rect) {
  return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// How far the window's frame reaches beyond its client area on each side; none while the window
// manager has not framed it yet, or where there is none.
QMargins FrameMargins(const QWidget& window);

// Places `window` with its frame's top-left corner at `designed` and its client area at the size
// it has now, the whole frame pulled inside its screen's work area and shrunk to it where it is
// larger (PlaceInside): now, counting the client area alone; again at the first show; and again
// when the frame's size first becomes known, which under a window manager happens only after the
// show, when it has framed the window. From then on the place and the size are the user's. Call
// once, before the first show.
void KeepInsideWorkArea(QWidget& window, QPoint designed);

}  // namespace trevalo
