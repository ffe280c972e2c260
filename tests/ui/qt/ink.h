// What a widget has drawn, read from its pixels: where text ("ink") stands on a plain background.
#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

namespace trevalo::testing_support {

// The rightmost x of `area` (in the widget's coordinates) whose pixels are not all the colour of
// the area's top-left pixel; -1 when the area is plain.
inline int RightmostInk(QWidget& widget, const QRect& area) {
  const QImage shot = widget.grab().toImage();
  const QRect inside = area.intersected(shot.rect());
  if (inside.isEmpty()) return -1;
  const QColor background = shot.pixelColor(inside.topLeft());
  for (int x = inside.right(); x >= inside.left(); --x) {
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
      if (shot.pixelColor(x, y) != background) return x;
    }
  }
  return -1;
}

// True when something is drawn in `area`.
inline bool HasInk(QWidget& widget, const QRect& area) {
  return RightmostInk(widget, area) >= 0;
}

}  // namespace trevalo::testing_support
