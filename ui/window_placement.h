// Keeping a top-level window, frame included, inside the screen's work area.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>

namespace trevalo {

// The place for a frame of `frame` size that wants to stand at `designed`: pulled back just far
// enough that the frame lies inside `workArea`; a frame larger than the work area is put at its
// top-left corner.
QPoint PlaceInside(QPoint designed, QSize frame, QRect workArea);

// Places `window` at `designed` (the frame's top-left corner) inside its screen's work area now,
// and again each time the size of its frame becomes known or changes before the user has moved
// it: at the first show, and when a window manager has put its frame around it, which happens
// after the show. The window keeps its size. Call once, before the first show; the watch ends
// with the window.
void KeepInsideWorkArea(QWidget& window, QPoint designed);

}  // namespace trevalo
