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

// Places `window` with its frame's top-left corner at `designed`, pulled inside its screen's
// work area (PlaceInside): now, counting the client area alone; again at the first show; and
// again when the frame's size first becomes known, which under a window manager happens only
// after the show, when it has framed the window. From then on the place is the user's. The
// window keeps its size. Call once, before the first show.
void KeepInsideWorkArea(QWidget& window, QPoint designed);

}  // namespace trevalo
